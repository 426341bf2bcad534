// What both maps need to know in order to draw a tile.
#pragma once

#include <string>

#include "Map/data/MapData.h"
#include "Map/data/TileCoord.h"
#include "core/Engine.h"
#include "core/HashObject.h"

namespace vellgard {

struct AllianceCityData;
class MineData;

struct TileState {
  /// From the server's record where there is one, else from the static map. The kind is -1 where neither knows.
  static TileState at(TileCoord tile);

  /// The number in "city_87", or 0.
  int skin() const;
  bool isProtected() const;
  bool hasCastar() const { return owner.child("cas").toInt() > 0; }
  /// Of the castle, taking the tile for a city.
  int prestige() const;
  /// One of `MapView::Flag`, or the order of an own city.
  int flag() const;

  TileCoord tile;
  TileInfo info;  ///< Its kind is that of a mine wherever the mines model knows one.
  Hash record;    ///< Empty until the server has sent it.
  Hash owner;     ///< The user entry of a city's owner.
  Shared<MineData> mine;
  Shared<AllianceCityData> allianceCity;
};

/// 1 to 3, by the level of a wild or a camp.
int terrainGroup(int level);
int allianceCityGroup(int level);

struct MineLook {
  int category;  ///< 1 poor, 2 rich.
  int state;     ///< 1 while it has plenty, else 2.
};
MineLook lookOf(const MineData& mine);

/// The end of a flag's picture name, such as "yellow_2".
std::string flagCloth(int flag);

}  // namespace vellgard
