// Icon recipes: a line of YAML that names glyphs, a palette and a backing becomes an SVG picture.
#pragma once

#include "Sources.h"

#include <map>

namespace bake {

struct IconBook {
  std::vector<Source> pictures;  ///< as SVG files

  struct Alias {
    std::string path;
    std::string target;  ///< the path or bare name of a picture
    std::string origin;
  };
  std::vector<Alias> aliases;

  void read(const Source& recipeFile);
};

}  // namespace bake
