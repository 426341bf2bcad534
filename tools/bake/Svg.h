// Rasterises SVG with three additions of ours: shared definitions, <glyph/> and <lettering/>.
#pragma once

#include "Image.h"
#include "Support.h"

#include <map>
#include <mutex>

namespace bake {

/// The attributes of the first element called `name` at or after an offset.
struct SvgTag {
  size_t begin = std::string::npos;
  size_t end = std::string::npos;  ///< just past the '>'
  std::map<std::string, std::string> attributes;

  SvgTag(const std::string& svg, const std::string& name, size_t from = 0);

  explicit operator bool() const { return begin != std::string::npos; }
  std::string takeText(const std::string& attribute, const std::string& fallback = "");
  float takeNumber(const std::string& attribute, float fallback);
};

class SvgPainter {
 public:
  /// `definitions` is an SVG file whose gradients and filters every picture may use.
  SvgPainter(fs::path glyphFile, const std::string& definitions);

  bool defines(const std::string& id) const { return shared.contains(id); }

  /// `svg` with the shared definitions that it uses; its pixels depend on nothing else that can change.
  std::string withDefinitions(const std::string& svg) const;

  Image paint(const std::string& svg, int width, int height) const;

 private:
  std::string expandGlyph(SvgTag& tag) const;

  fs::path glyphFile;
  std::map<std::string, std::string> shared;
  mutable std::once_flag glyphsRead;
  mutable std::map<std::string, std::string> glyphs;
};

}  // namespace bake
