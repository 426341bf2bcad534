// Turns a short text into an SVG outline in the game's typeface, with the lining figures that SVG text cannot ask for.
#pragma once

#include <string>

namespace bake {

struct Lettering {
  static constexpr int kUnitsPerEm = 1000;

  std::string pathData;  ///< starts at the origin, on the base line, y down
  float width = 0;

  explicit Lettering(const std::string& text);
};

}  // namespace bake
