#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Grounds.h"

namespace engine {

class GlyphAtlas;

/// Turns a draw list into clipped triangles, in as few draw calls as the overlaps allow: a shape joins the earliest
/// batch of its texture that is not below anything it covers.
class Batcher {
 public:
  /// In pixels of the target, with a premultiplied colour.
  struct Point {
    Vec2 position;
    Vec2 uv;
    glm::u8vec4 color;
  };
  /// What the shapes of one draw call have in common.
  struct Source {
    Texture* texture = nullptr;  ///< Null for a page of glyphs.
    int glyphPage = 0;
    Effect effect = Effect::None;
    const DrawList::CustomShape* custom = nullptr;
    bool operator==(const Source&) const = default;
  };
  struct Batch {
    Source source;
    std::vector<Point> points;  ///< Three to a triangle.
    bool minified =
        false;  ///< Whether a triangle of it is drawn so far below its texture's size that it wants mipmaps.
  };

  explicit Batcher(GlyphAtlas& glyphs) : glyphs_(glyphs) {}

  /// The list's screen is stretched to `target` pixels. The result points into the list. Given the only `parts` of the
  /// target that will be drawn, in its pixels, pictures and words that reach none of them are left out.
  std::span<const Batch> build(const DrawList& list, glm::ivec2 target, std::span<const Rect> parts = {});

 private:
  void add(const DrawList::PictureShape& shape);
  void add(const DrawList::TextShape& shape);
  void add(const DrawList::MeshShape& shape);
  void add(const DrawList::CustomShape& shape);
  void addSliced(const Rect& rect, const Picture& picture, const Insets& border, glm::u8vec4 color);
  void addGlyphs(const DrawList::TextShape& shape, Vec2 offset, float outline, const Color* color);
  void addQuad(const Affine& transform, const Rect& rect, const Rect& uv, glm::u8vec4 color);
  void addPolygon(std::span<const Point> corners);
  /// Whether a polygon, drawn from the current texture, reads it below half its size.
  bool minified(std::span<const Point> corners) const;
  Vec2 snapped(Vec2 point) const;
  /// Sends the shape gathered so far to its batch, and starts one that draws from `next`.
  void flush(const Source& next = {nullptr, 0, Effect::None, nullptr});
  std::size_t batchFor(std::size_t lowest);

  GlyphAtlas& glyphs_;
  Affine transform_;
  DrawList::Clip clip_;
  Source source_;
  std::vector<Point> shape_;
  bool shapeMinified_ = false;
  std::vector<Batch> batches_;  ///< Kept between frames for their memory; `used_` of them count.
  std::size_t used_ = 0;
  std::size_t floor_ = 0;  ///< Nothing may go below the last custom pass.
  glm::ivec2 gridSize_{};
  std::vector<std::uint32_t> topBatch_;  ///< For each cell of the screen, the last batch that paints there.
  Grounds grounds_;                      ///< What the shapes so far show, for the inks of coloured words.
};

}  // namespace engine
