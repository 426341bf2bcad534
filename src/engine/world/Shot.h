// What one camera sees in one frame. Renderers add to it; it culls, sorts and batches, and owns all that is needed to
// rasterise it later, should the frame differ from the last.
#pragma once

#include <memory>
#include <span>

#include "engine/render/Region.h"
#include "engine/world/Material.h"
#include "engine/world/Mesh.h"

namespace engine {

class Backdrop;
class Camera;
class TextRenderer;
struct Surface;

class Shot {
 public:
  struct Quad {
    Vec3 center, across, up;
    Color color;
  };

  explicit Shot(const Camera& camera);

  /// The camera's axes.
  Vec3 right() const { return {view_[0][0], view_[1][0], view_[2][0]}; }
  Vec3 up() const { return {view_[0][1], view_[1][1], view_[2][1]}; }

  void addMesh(const Shared<const Mesh>& mesh, const Mat4& place, std::span<const Shared<Material>> materials,
               int order);
  /// They are sorted as one, by the distance of `anchor`.
  void addQuads(std::span<const Quad> quads, const Picture& picture, const Material& material, Vec3 anchor, int order);
  void addText(const TextRenderer& text) { texts_.push_back(&text); }

  /// Puts the shot on the frame's draw list.
  void submit() &&;
  /// How many draw calls the shot submitted last takes.
  static std::size_t lastDrawCalls();
  /// How many of its first batches the part of a frame drawn last copied from what its camera keeps, rather than
  /// drawing them again.
  static std::size_t lastBatchesCopied();

 private:
  /// All that two things must share to be drawn in one call.
  struct Look {
    std::shared_ptr<Texture> texture;
    Blend blend;
    bool lit;
    std::shared_ptr<const Material> shaded;  ///< A copy of a material that has a shader.
    bool operator==(const Look&) const = default;
  };
  struct Item {
    Look look;
    int queue, order;
    float distance;
    Shared<const Mesh> mesh;   ///< Null for quads.
    std::size_t first, count;  ///< The part of the mesh, or a run of `quads_`.
    Mat4 place;
    Color color;
    Vec4 uvMap;                   ///< Scale in xy, offset in zw.
    std::optional<Rect> reach{};  ///< On the screen, from the top left; nothing when the camera cannot tell.
    std::uint64_t digest = 0;     ///< Of all that it draws; made by `arrange`.
  };
  /// As many as the vertex shader has places for.
  static constexpr std::size_t kMostCopies = 32;
  /// Copies of a large mesh, drawn from its own buffers, or a run of small things merged into one.
  struct Batch {
    std::size_t first, end;
    bool merged;
  };
  struct Setting {
    Mat4 viewProjection;
    Vec4 distancePlane;
    Rect viewport;
    Color background, fogColor;
    Vec2 fogRange;
  };
  friend class ShotPainter;

  friend class ShotPass;

  bool sees(const Bounds& box) const;
  /// Whether it draws anything opaque or cut out, which the depth buffer sorts.
  bool needsDepth() const;
  /// Where these points come on the screen, in pixels from the top left.
  std::optional<Rect> reachOf(std::span<const Vec3> points) const;
  std::optional<Rect> reachOf(const Bounds& box) const;
  /// Where this shot may differ from `before` on the screen; nothing when that cannot be told.
  std::optional<Region> changedSince(const Shot& before) const;
  Item itemFor(const Material& material, const Picture& picture, Vec3 anchor, int order) const;
  void arrange();
  std::uint64_t signature() const;
  void drawTexts() const;
  void rasterise(const Surface& screen) const;
  /// Every texture of the shot is still on the screen.
  void markShown() const;
  /// What a batch of this look binds, which is on the screen though a part of the frame drawn may leave it out.
  static void markShown(const Look& look);

  const Camera* camera_;  // Neither it nor the texts are used after `submit`.
  std::vector<const TextRenderer*> texts_;
  Mat4 view_;
  Setting setting_;
  bool clears_;
  std::shared_ptr<Texture> target_;
  std::vector<Item> items_;
  std::vector<Quad> quads_;
  std::vector<Batch> batches_;
  /// The digest of the first batches, as many as the place, with all that they are drawn through: the first is of
  /// none of them. Made by `arrange`.
  std::vector<std::uint64_t> layers_;
  std::shared_ptr<Backdrop> backdrop_;  ///< Null for a camera that draws into a texture.
  std::uint64_t serial_;
  /// The merged runs on the GPU, made when the shot is first rasterised and kept for the other parts of the frame.
  struct Merged;
  mutable std::shared_ptr<Merged> merged_;
};

/// Maps a mesh's uv onto the place of `picture` on its sheet: scale in xy, offset in zw.
Vec4 uvMapOf(const Picture& picture, const Material::Layer& layer);

}  // namespace engine
