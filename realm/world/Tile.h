#pragma once
// The world map as the realm's rules see it: fixed terrain, and who holds what.

#include <map>
#include <optional>
#include <vector>

#include "realm/City.h"

namespace realm {

/// A place on the map; both coordinates count from 1.
struct Spot {
  static constexpr int kMapSide = 800, kProvinceSide = 200, kProvincesPerRow = kMapSide / kProvinceSide;

  int x = 0, y = 0;

  static Spot ofId(int tileId) { return {(tileId - 1) % kMapSide + 1, (tileId - 1) / kMapSide + 1}; }
  static Spot of(const City& city) { return {city.x(), city.y()}; }
  bool isOnMap() const { return x >= 1 && x <= kMapSide && y >= 1 && y <= kMapSide; }
  int id() const { return (y - 1) * kMapSide + x; }
  int province() const { return (y - 1) / kProvinceSide * kProvincesPerRow + (x - 1) / kProvinceSide + 1; }
  /// In tiles, as the crow flies.
  double distanceTo(Spot other) const;
  bool operator==(const Spot&) const = default;
};

/// Numbered as on the wire. A camp is a city without an owner.
enum class TileKind {
  Bog = 0,
  Grassland = 10,
  Lake = 11,
  Woods = 20,
  Hills = 30,
  Mountain = 40,
  Plain = 50,
  City = 51,
  Mine = 60
};

/// A tile at the moment it was looked up. Ownership is read from the players' "cities" and "wilderness", so
/// `Player::foundCity`, `City::moveTo` and `Player::abandonCity` change the map by themselves.
struct Tile : Spot {
  TileKind kind = TileKind::Bog;
  int level = 0;         ///< 1 to 10; of a player's city, its castle's.
  int mineCategory = 0;  ///< 1 poor, 2 rich; 0 for anything but a mine.
  int ownerId = 0;       ///< 0 for none. Who works a mine is the mines' own business.
  int cityId = 0;        ///< The city that stands here, or that holds this wild.

  bool isPlayerCity() const { return kind == TileKind::City && ownerId != 0; }
  bool isCamp() const { return kind == TileKind::City && ownerId == 0; }
  bool isMine() const { return kind == TileKind::Mine; }
  /// Can be conquered.
  bool isWild() const { return kind != TileKind::Bog && kind != TileKind::City && !isMine(); }
  /// A city may move here.
  bool isFreePlain() const { return kind == TileKind::Plain && ownerId == 0; }
};

/// Refuses the request for a spot off the map.
Tile tileAt(World& world, Spot spot);
/// Much cheaper than one by one. Spots off the map are left out.
std::vector<Tile> tilesAt(World& world, const std::vector<Spot>& spots);
/// The land alone, whoever holds it: cheap enough for searching.
Tile terrainAt(World& world, Spot spot);
/// The spots of a request's "bl_0_bt_5,bl_5_bt_5". Refuses other names.
std::vector<Spot> spotsOfBlocks(std::string_view names);
/// The free plain nearest to a spot, if there is one within `reach` tiles.
std::optional<Spot> freePlainNear(World& world, Spot spot, int reach);

/// What every record of a tile that a client is sent begins with: where it is and what it is.
Json factsOf(const Tile& tile);

/// The city that stands on the tile or holds it.
std::optional<City> holderOf(World& world, const Tile& tile);
/// Takes a wild from its holder, if any, and enters it in the city's "wilderness"; returns that entry.
Json claimWild(const City& city, Spot spot);
void releaseWild(World& world, Spot spot);

/// Troop counts by type.
using Garrison = std::map<int, Amount>;
/// Who defends a camp, or a free wild or mine; nobody, on any other tile. Losses are made good within an hour.
Garrison nativesOf(World& world, const Tile& tile);
void setNatives(World& world, Spot spot, const Garrison& survivors);

/// Whatever else a feature keeps about a tile, such as a mine's stock; null at first.
Json& tileState(World& world, Spot spot, const std::string& topic);

/// The ids of the rulers that the realm plays itself. They settle when they are first asked for or the map is first
/// looked at.
std::vector<int> computerLords(World& world);

}  // namespace realm
