/*
 * Answers what lies on a spot by laying two sources over each other: the fixed map, one byte a
 * tile, and the holdings gathered from the players' cities and wilderness lists. decode reads the
 * first, holdings the second, and tilesAt joins them for the other lookups. No owner is stored
 * with the tile itself, so claimWild and releaseWild change the map by editing a city's list. What
 * does belong to a tile, such as beaten natives, lives in the shared "tiles" document under topic
 * and tile id.
 */
#include "realm/world/Tile.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "realm/Content.h"
#include "realm/Feature.h"

namespace realm {
namespace {

constexpr int kCastle = 0;
constexpr int kBlockSide = 5;
constexpr std::size_t kMostBlocks = 64;
constexpr Time kRegrowth = kHour;

std::string wildKey(Spot spot) { return keyOf("t", spot.id()); }

void requireOnMap(Spot spot) { require(spot.isOnMap(), "that lies off the map", Refusal::Malformed); }

Tile decode(const std::string& map, Spot spot) {
  using enum TileKind;
  // The order is that of the map's own numbers, 0 to 7, not of the enum's values.
  constexpr std::array kKinds{Bog, Grassland, Lake, Woods, Hills, Mountain, Plain, City};
  const auto byte = static_cast<unsigned char>(map.at(spot.id() - 1));
  // The high half of the byte picks the kind and the low half is the level: 0x43 is hills of level
  // 3. At x 3, y 1 the sum is 5, so those hills become a poor mine. A high half above 7 makes at()
  // throw.
  Tile tile{spot, kKinds.at(byte >> 4), byte & 0xF};
  // Ore runs in seams: poor where one crosses hills, rich in the mountains.
  if ((spot.x + 2 * spot.y) % 5 == 0 && (tile.kind == Hills || tile.kind == Mountain)) {
    tile.mineCategory = tile.kind == Hills ? 1 : 2;
    tile.kind = Mine;
  }
  return tile;
}

struct Holding {
  City city;
  bool isSeat;
};

std::map<int, Holding> holdings(World& world) {
  std::map<int, Holding> all;
  for (const int id : world.playerIds()) {
    for (const City city : world.player(id).cities()) {
      // A city overwrites an entry for its tile, while a wild only fills a gap. The city therefore
      // wins whichever of the two is met first.
      all.insert_or_assign(Spot::of(city).id(), Holding{city, true});
      for (const Json& wild : city.seed("wilderness"))
        all.try_emplace(static_cast<int>(integer(wild, "tileId")), Holding{city, false});
    }
  }
  return all;
}

int blockOrigin(std::string_view digits) {
  // The error code is not looked at: on empty or overflowing digits from_chars leaves -1 here,
  // which the check below refuses. Trailing characters fail the comparison of the ends, and 7
  // fails as no multiple of 5.
  int origin = -1;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), origin);
  require(end == digits.end() && origin >= 0 && origin < Spot::kMapSide && origin % kBlockSide == 0, "no such block",
          Refusal::Malformed);
  return origin;
}

/// Foot at first, then archers and riders as well; a camp holds twice as many as a wild or a mine.
Garrison fullGarrison(const Tile& tile) {
  constexpr std::array<Amount, 10> kStrength{10, 25, 60, 150, 400, 1'000, 2'500, 6'000, 15'000, 40'000};
  constexpr std::array<std::pair<int, int>, 3> kTypesFromLevel{{{2, 1}, {6, 3}, {7, 5}}};
  // Map levels can run from 0 to 15, so they are clamped to the table.
  const Amount strength = kStrength[std::clamp(tile.level, 1, 10) - 1] * (tile.isCamp() ? 2 : 1);
  Garrison troops;
  // The right side is evaluated before the new entry is made, so the divisors are 1, 2 and 3. A
  // camp of level 7 has a strength of 5,000 and gets 5,000, 2,500 and 1,666 troops.
  for (const auto& [type, firstLevel] : kTypesFromLevel)
    if (tile.level >= firstLevel) troops[type] = strength / static_cast<Amount>(troops.size() + 1);
  return troops;
}

}  // namespace

double Spot::distanceTo(Spot other) const { return std::hypot(x - other.x, y - other.y); }

// Holdings are not consulted, so the owner stays 0 and a player's city shows as the land beneath
// it.
Tile terrainAt(World& world, Spot spot) {
  requireOnMap(spot);
  return decode(world.content().bytes("worldMap"), spot);
}

std::vector<Tile> tilesAt(World& world, const std::vector<Spot>& spots) {
  const std::string& map = world.content().bytes("worldMap");
  // Gathering the holdings walks every city of every player, so it is done once for the whole list
  // of spots.
  const auto held = holdings(world);
  std::vector<Tile> tiles;
  for (const Spot spot : spots) {
    // Skipped spots leave no gap, so the result can be shorter than the request and must not be
    // matched to it by index.
    if (!spot.isOnMap()) continue;
    Tile& tile = tiles.emplace_back(decode(map, spot));
    const auto found = held.find(spot.id());
    if (found == held.end()) continue;
    const auto& [city, isSeat] = found->second;
    tile.ownerId = city.player().id();
    tile.cityId = city.id();
    // A held wild keeps the kind and level of its land; only a city's own tile takes on the
    // city's.
    if (!isSeat) continue;
    tile.kind = TileKind::City;
    tile.level = std::max(1, city.buildingLevel(kCastle));
    tile.mineCategory = 0;
  }
  return tiles;
}

Tile tileAt(World& world, Spot spot) {
  // Without this check a spot off the map would give an empty list, and front() would have nothing
  // to return.
  requireOnMap(spot);
  return tilesAt(world, {spot}).front();
}

std::vector<Spot> spotsOfBlocks(std::string_view names) {
  if (names.empty()) return {};
  const auto blocks = split(names, ',');
  require(blocks.size() <= kMostBlocks, "too many blocks", Refusal::Malformed);
  std::vector<Spot> spots;
  for (const std::string_view name : blocks) {
    const auto parts = split(name, '_');
    require(parts.size() == 4 && parts[0] == "bl" && parts[2] == "bt", "no such block", Refusal::Malformed);
    const int left = blockOrigin(parts[1]), top = blockOrigin(parts[3]);
    // Origins count from 0 and spots from 1: "bl_0_bt_5" covers x 1 to 5 and y 6 to 10.
    for (int column = 1; column <= kBlockSide; ++column)
      for (int row = 1; row <= kBlockSide; ++row) spots.push_back({left + column, top + row});
  }
  return spots;
}

// The search covers a square, so with a reach of 4 a corner nearly 5.7 tiles away still counts. Of
// equally near spots the first found stays, the one with the lowest y and then the lowest x.
std::optional<Spot> freePlainNear(World& world, Spot spot, int reach) {
  std::vector<Spot> around;
  for (int y = spot.y - reach; y <= spot.y + reach; ++y)
    for (int x = spot.x - reach; x <= spot.x + reach; ++x) around.push_back({x, y});
  std::optional<Spot> nearest;
  for (const Tile& tile : tilesAt(world, around))
    if (tile.isFreePlain() && (!nearest || tile.distanceTo(spot) < nearest->distanceTo(spot))) nearest = tile;
  return nearest;
}

Json factsOf(const Tile& tile) {
  return {{"tileId", tile.id()},     {"xCoord", tile.x},
          {"yCoord", tile.y},        {"tileType", static_cast<int>(tile.kind)},
          {"tileLevel", tile.level}, {"tileCate", tile.mineCategory}};
}

std::optional<City> holderOf(World& world, const Tile& tile) {
  if (tile.ownerId == 0) return std::nullopt;
  return world.player(tile.ownerId).city(tile.cityId);
}

Json claimWild(const City& city, Spot spot) {
  const Tile tile = tileAt(city.world(), spot);
  require(tile.isWild(), "only wilds can be held");
  // The former holder must lose the wild before the new entry is written, or two cities would list
  // the same tile.
  releaseWild(city.world(), spot);
  return city.seed("wilderness")[wildKey(spot)] = {{"tileId", spot.id()},     {"xCoord", spot.x},
                                                   {"yCoord", spot.y},        {"tileType", static_cast<int>(tile.kind)},
                                                   {"tileLevel", tile.level}, {"tileProvinceId", spot.province()},
                                                   {"tileCityId", city.id()}};
}

void releaseWild(World& world, Spot spot) {
  if (const auto holder = holderOf(world, tileAt(world, spot))) holder->seed("wilderness").erase(wildKey(spot));
}

Garrison nativesOf(World& world, const Tile& tile) {
  const bool isOccupied = tile.ownerId != 0 || !at(world.shared("tiles"), keyOf("encamped.", tile.id())).empty();
  if (isOccupied || tile.kind == TileKind::Bog) return {};
  Garrison troops = fullGarrison(tile);
  const Json& beaten = at(world.shared("tiles"), keyOf("natives.", tile.id()));
  if (beaten.is_null()) return troops;
  // Troops return in proportion to the time gone: with 20 survivors of 60, half of kRegrowth
  // brings them to 40. The clamp stops the growth at full strength.
  const Time healing = std::clamp<Time>(world.now() - integer(beaten, "since"), 0, kRegrowth);
  for (auto& [type, count] : troops) {
    const Amount survivors = integer(beaten, keyOf("u", type));
    count = survivors + (count - survivors) * healing / kRegrowth;
  }
  std::erase_if(troops, [](const auto& entry) { return entry.second == 0; });
  return troops;
}

void setNatives(World& world, Spot spot, const Garrison& survivors) {
  // The whole record is replaced, so no counts from an earlier fight remain. It is written even
  // when nobody survives, because nativesOf takes a missing record for a full garrison.
  Json& beaten = tileState(world, spot, "natives") = {{"since", world.now()}};
  for (const auto& [type, count] : survivors) beaten[keyOf("u", type)] = count;
}

// nativesOf reads the same places by path, as "natives." or "encamped." and the id, so the layout
// must change in both.
Json& tileState(World& world, Spot spot, const std::string& topic) {
  return world.shared("tiles")[topic][std::to_string(spot.id())];
}

}  // namespace realm
