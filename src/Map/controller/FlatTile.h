// One object of the flat map's grid: the picture of a tile, its flag, its level mark and the badge of a monster on
// it.
#pragma once

#include <string>

#include "Map/data/TileCoord.h"
#include "core/Engine.h"

namespace engine {
class SpriteRenderer;
}

namespace vellgard {

struct TileState;

class FlatTile : public engine::Component {
  VG_CLASS(FlatTile, engine::Component)

  /// Takes the tile's name and looks.
  void setTexture(TileCoord tile, bool showsLevels);
  static std::string pictureOf(const TileState& state);
  /// The picture of the monster's badge on show, or nothing.
  std::string badge() const;

 private:
  void showLevelObj(int tileLevel, int prestige);

  Ref<engine::SpriteRenderer> land, flag, TileFlag, castar, level, prestigeLv, level_l, level_h;
  /// The badge of a monster that stands on the tile.
  Ref<engine::SpriteRenderer> boss;
};

}  // namespace vellgard
