#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Font;

/// The glyphs drawn so far, each at its exact pixel size, packed in rows on a few pages.
class GlyphAtlas {
 public:
  /// Sizes and outlines are rounded to this share of a pixel, and so is the pen's place along the line.
  static constexpr float kSteps = 4;

  struct Key {
    Font* font;
    std::uint32_t glyph;
    std::uint16_t sizeX, sizeY, outline, shift;  ///< In steps.
    bool operator==(const Key&) const = default;
  };
  struct Entry {
    int page = 0;
    Rect pixels;  ///< From the pen; empty when there is nothing to draw.
    Rect uv;
  };

  GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;
  ~GlyphAtlas();

  const Entry& find(const Key& key);
  /// An opaque spot on the first page, so that plain fills share a draw call with text.
  static Rect solidUv();
  /// Starts afresh when zooming has left too many sizes behind. Call it between frames.
  void trim();
  /// Binds a page as premultiplied white, sending it what is new.
  void bind(int page);

 private:
  /// Rows of a page, its whole width, top row first.
  struct Rows {
    int top = 0;
    std::vector<std::uint8_t> coverage;
  };
  /// The GPU holds a page. Only the row still being filled is kept here as well, and rows filled since the page was
  /// last bound, until they are sent.
  struct Page {
    Rows row;
    std::vector<Rows> unsent;
    int penX = 0, rowHeight = 0;
    bool stale = true;
    unsigned name = 0;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };

  void clear();
  void addPage();
  /// Starts a row below the last one of the last page.
  void nextRow();
  Entry pack(const Key& key);

  std::deque<Page> pages_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
};

}  // namespace engine
