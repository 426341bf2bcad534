// Packs every picture onto sheets, and writes the index through which the engine finds them.
#pragma once

#include "Sources.h"
#include "Svg.h"

namespace bake {

class Pictures {
 public:
  /// Takes the SVG files and icon recipes and lays them out. Nothing is painted until a sheet is made.
  Pictures(Sources& sources, const fs::path& glyphFile, const Cache& cache);

  /// The pictures whose path `wanted` accepts: the sheets they lie on and their index.
  Products products(const std::function<bool(const std::string& path)>& wanted) const;

 private:
  struct Picture {
    std::string origin;
    std::string svg;
    std::string key;
    std::string group;
    int sheetSide = 0;
    std::string border;
    std::string caption;  ///< the key of the string that the game writes over it, if any
    float designWidth = 0;
    float designHeight = 0;
    int width = 0;
    int height = 0;
    bool repeats = false;
    size_t sheet = 0;
    int x = 0;
    int y = 0;
  };

  struct Sheet {
    std::string path;
    std::vector<const Picture*> pictures;
    int width = 0;
    int height = 0;
    int margin = 0;
  };

  void add(const Source& file);
  void addAlias(const std::string& path, const std::string& target, const std::string& origin);
  void layOut();
  void pack(const std::string& group, std::vector<Picture*> members);
  Product productOf(const Sheet& sheet) const;
  Image pixelsOf(const Picture& picture) const;
  /// The average colour of the picture's middle, inside its border, as "rrggbbaa" with straight alpha: what a text
  /// drawn on it stands on.
  std::string middleOf(const Picture& picture) const;

  const Cache& cache;
  SvgPainter painter;
  std::map<std::string, Picture> pictures;      ///< by lower-case path
  std::map<std::string, const Picture*> paths;  ///< the same, and the aliases
  std::vector<Sheet> sheets;
};

}  // namespace bake
