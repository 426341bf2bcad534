#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/text/TextFormat.h"

namespace engine {

class Font;

/// A UTF-8 text shaped, wrapped and aligned in a box. Layouts are cached, so ask for one every frame.
class TextLayout {
 public:
  /// For a side of the box that sets no limit; the text then starts at that side's origin.
  static constexpr float kUnbounded = 1e9f;

  struct Glyph {
    Font* font;
    std::uint32_t index;
    float size;
    Vec2 position;  ///< On the baseline, from the top left of the box.
    std::optional<Color> color;
    std::uint32_t cluster = 0;  ///< The byte of `plainText` where the characters that it draws begin.
  };
  struct Line {
    std::size_t glyphsEnd;  ///< Its glyphs are those before this one and after the line above's.
    /// The point of the line that its alignment holds (its left end, middle or right end) at its vertical middle,
    /// from the top left of the box. Letters drawn smaller than laid out shrink towards it.
    Vec2 anchor;
    float width = 0;  ///< From where its first character begins to where its last one ends.
  };

  static std::shared_ptr<const TextLayout> of(std::string_view text, const TextFormat& format, Vec2 box);
  /// The room the text takes at its full size, wrapped at `width` if the format wraps.
  static Vec2 measure(std::string_view text, const TextFormat& format, float width = kUnbounded);
  /// Drops the layouts that have not been asked for lately. The frame loop calls it. Layouts are also let go, the
  /// least lately used first, when those kept hold more than a budget of memory.
  static void collect();
  /// What the layouts kept hold, roughly.
  static std::size_t cachedBytes();

  std::vector<Glyph> glyphs;
  std::vector<Line> lines;
  std::string plainText;  ///< The whole text, without markup.
  Rect bounds{};          ///< Of the lines, from the top left of the box.
  Rect caret{};           ///< Just after the last character read, on the side where its run is read to.
  Vec2 box{};             ///< That it was laid out in.
  int lineCount = 0;
  float size = 0;         ///< After shrinking.
  float letterWidth = 1;  ///< As its format's: its places along the lines already hold the narrower letters.
  bool clipped = false;   ///< It was meant to shrink until it fitted, and could not.
  bool cut = false;       ///< It did not fit its box, and lost its end to an ellipsis or was cut off.
};

}  // namespace engine
