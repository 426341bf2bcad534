#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/text/TextFormat.h"

struct hb_blob_t;
struct hb_font_t;
struct FT_FaceRec_;

namespace engine {

/// One installed typeface: it shapes text and draws glyphs. Fonts live for the whole run.
class Font {
 public:
  /// Distances are in multiples of the font size, y down.
  struct ShapedGlyph {
    std::uint32_t index;
    std::uint32_t cluster;  ///< Offset of its first byte in the text.
    float advance;
    Vec2 offset;
  };
  /// Coverage, top row first; `left` and `top` lead from the pen to its corner, y down.
  struct Bitmap {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> coverage;
  };

  /// The game's face in this cut. Throws when the machine has no fonts at all.
  static Font& primary(Weight weight, bool italic);
  /// This font if it has the character, else an installed one that does, else this one.
  Font& covering(char32_t character);

  Font(std::string file, int faceIndex);
  const std::string& file() const { return file_; }
  int faceIndex() const { return faceIndex_; }
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  /// Shapes the bytes from `begin` to `end` of a UTF-8 text, with lining figures of equal width. A run that begins
  /// as one shaped lately did keeps the glyphs of that beginning, wherever the shaper says that they cannot depend
  /// on what follows, and only its new end is shaped; so a list of names or numbers that differ in their last
  /// characters shapes little of each. The glyphs are the font's own until it shapes again.
  std::span<const ShapedGlyph> shape(std::string_view text, std::size_t begin, std::size_t end) const;
  /// `shift` moves the glyph right by part of a pixel; `outline` fattens it by so many pixels all round.
  Bitmap render(std::uint32_t glyph, Vec2 pixelSize, float shift, float outline);

 private:
  bool has(char32_t character) const;

  struct Memory;

  std::string file_;
  int faceIndex_;
  /// The file, mapped once for the shaper and the rasteriser alike.
  hb_blob_t* bytes_;
  hb_font_t* shaper_;
  float unitsPerEm_;
  FT_FaceRec_* face_ = nullptr;
  /// What `shape` remembers of recent runs; the shaper's state for this font.
  std::unique_ptr<Memory> memory_;
};

}  // namespace engine
