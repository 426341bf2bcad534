/// The building records of a city, and the rules on what may stand where.
#pragma once

#include "realm/Feature.h"

namespace realm::buildings {

enum Type : int {
  Castle,
  Farm,
  Sawmill,
  Quarry,
  Mine,
  Cottage,
  Arena,
  KnightsHall,
  Embassy,
  Storehouse,
  Market,
  Academy,
  RallyPoint,
  Barracks,
  Watchtower,
  Blacksmith,
  Workshop,
  Stable,
  RelayPost,
  Wall,
  Museum,
  Boat = 23,
  ReedmereMuseum,
  ReedmereStorehouse,
  HollowpeaksMuseum = 27,
  HollowpeaksStorehouse,
  AuraliteMine,
  Hospital,
};

inline constexpr int kCastleSlot = 0;
inline constexpr int kWallSlot = 1;
inline constexpr int kFirstTownSlot = 2;
inline constexpr int kFirstFieldSlot = 100;
inline constexpr int kFirstBoatSlot = 201;
inline constexpr int kFirstAuraliteSlot = 301;

struct Building {
  int type = 0;
  int level = 0;  ///< 0 until the first level is finished.
  int slot = 0;
  Amount id = 0;
};

std::optional<Building> buildingAt(City city, int slot);
void store(City city, const Building& building);
/// A finished building with a new id, free of charge.
void place(City city, int type, int level, int slot);

/// Refuses unless a new building of that type may go on that slot.
void requireSite(City city, int type, int slot);
bool isRemovable(City city, int type);
/// One level more, free of charge. Work that is running on the slot ends without a refund.
void raiseAtOnce(City city, int slot);

/// What the buildings of one type and level do, by the "e" row of the building table.
struct EffectRow {
  Amount buildings = 0;
  std::vector<std::pair<int, Amount>> effects;

  Amount total(int effect) const;
};
/// For asking about many effects at the price of one.
std::vector<EffectRow> effectRows(City city);
Amount totalEffect(const std::vector<EffectRow>& rows, int effect);
/// One effect of the building table, summed over the city.
Amount totalEffect(City city, int effect);

}  // namespace realm::buildings
