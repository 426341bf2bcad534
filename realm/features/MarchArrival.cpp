// What marches do at their targets: deliver, reinforce, plunder, conquer and mine.
#include "realm/features/Buildings.h"
#include "realm/features/Mail.h"
#include "realm/features/MarchBattle.h"
#include "realm/world/Mines.h"

namespace realm {
namespace {

enum Effect { KeepsGoods = 1, HoldsWilds = 3, KeepsGold = 19, KeepsPearl = 20, KeepsAuralite = 22 };

/// What the storehouses cannot hide.
Goods exposedStores(City city) {
  constexpr int kCellars = 14;
  const auto keeper = [](Resource resource) {
    return resource == Gold       ? KeepsGold
           : resource == Pearl    ? KeepsPearl
           : resource == Auralite ? KeepsAuralite
                                  : KeepsGoods;
  };
  const Amount percent = 100 + 10 * city.player().researchLevel(kCellars);
  Amount skins = 100;
  for (const char* table : {"citySkinVaultCapacityBuff.", "marchSkinVaultCapacityBuff."})
    skins += integer(city.player().seed(), keyOf(table, city.id()) + ".totalSkinBuffPercent");
  Goods exposed;
  for (const Resource resource : kResources) {
    const Amount hidden = buildings::totalEffect(city, keeper(resource)) * percent / 100 * skins / 100;
    exposed[resource] = std::max<Amount>(0, city.amount(resource) - hidden);
  }
  return exposed;
}

/// A camp that has been sacked takes an hour to fill its stores again.
Goods sackCamp(World& world, const Tile& camp) {
  const Goods perLevel{{Gold, 500}, {Food, 3000}, {Lumber, 2000}, {Stone, 1000}, {Iron, 1000}};
  const Time lastSacked = integer(std::exchange(tileState(world, camp, "sacked"), world.now()));
  return perLevel * (camp.level * camp.level * std::min(world.now() - lastSacked, kHour)) / kHour;
}

/// As much as the survivors can carry, the same share of everything.
Goods carryOff(const March& march, Goods stores) {
  double whole = 0;
  for (const Amount amount : stores) whole += static_cast<double>(amount);
  const auto load = static_cast<double>(March::loadOf(march.owner(), march.troops()));
  if (whole > load)
    for (Amount& amount : stores) amount = static_cast<Amount>(static_cast<double>(amount) * load / whole);
  march.setCargo(stores);
  return stores;
}

bool hasRoomForWild(City city) {
  return static_cast<Amount>(city.seed("wilderness").size()) < buildings::totalEffect(city, HoldsWilds);
}

/// Both sides learn how an attack went. The report's body grows with the report pages.
void fileAttackReport(const March& march, const Tile& tile, bool won) {
  World& world = march.home().world();
  const City home = march.home();
  const auto holder = holderOf(world, tile);
  mail::fileReport(world, {{"marchType", March::Attack},
                           {"marchTypeState", won ? 1 : 0},
                           {"side1PlayerId", march.owner().id()},
                           {"side1CityId", home.id()},
                           {"side1AllianceId", integer(march.owner().seed(), "player.allianceId")},
                           {"side1XCoord", home.x()},
                           {"side1YCoord", home.y()},
                           {"side0PlayerId", holder ? holder->player().id() : 0},
                           {"side0CityId", holder ? holder->id() : 0},
                           {"side0AllianceId", holder ? integer(holder->player().seed(), "player.allianceId") : 0},
                           {"side0TileType", static_cast<int>(tile.kind)},
                           {"side0TileLevel", tile.level},
                           {"side0XCoord", tile.x},
                           {"side0YCoord", tile.y},
                           {"might", 0},
                           {"boxContent", {{"winner", won ? 1 : 0}}}});
}

/// An ally's troops or goods reached another ruler's city: both are told what came.
void fileDeliveryReport(const March& march, City receiver) {
  const City home = march.home();
  Json units = Json::object();
  for (const auto [type, count] : march.troops()) units[keyOf("u", type)] = count;
  Json goods = Json::object();
  const Goods cargo = march.cargo();
  for (std::size_t resource = 0; resource < cargo.size(); ++resource)
    if (cargo[resource] > 0) goods[keyOf("r", static_cast<int>(resource))] = cargo[resource];
  mail::fileReport(home.world(), {{"marchType", march.type()},
                                  {"marchTypeState", 1},
                                  {"side1PlayerId", march.owner().id()},
                                  {"side1CityId", home.id()},
                                  {"side1AllianceId", integer(march.owner().seed(), "player.allianceId")},
                                  {"side1XCoord", home.x()},
                                  {"side1YCoord", home.y()},
                                  {"side0PlayerId", receiver.player().id()},
                                  {"side0CityId", receiver.id()},
                                  {"side0AllianceId", integer(receiver.player().seed(), "player.allianceId")},
                                  {"side0TileType", static_cast<int>(TileKind::City)},
                                  {"side0TileLevel", 0},
                                  {"side0XCoord", receiver.x()},
                                  {"side0YCoord", receiver.y()},
                                  {"might", 0},
                                  {"boxContent", {{"units", units}, {"resources", goods}}}});
}

void attack(const March& march, const Tile& tile) {
  World& world = march.home().world();
  const auto holder = holderOf(world, tile);
  const auto isSpared = [&](Player& ruler) { return areFriends(march.owner(), ruler); };
  // The tile may have changed hands on the way.
  const bool callsOff =
      (holder && isSpared(holder->player())) || (tile.isPlayerCity() && isProtected(holder->player())) ||
      std::ranges::any_of(March::encampedAt(world, tile), [&](const March& other) { return isSpared(other.owner()); });
  if (callsOff) return march.turnHome();
  const bool won = storm(march, tile);
  fileAttackReport(march, tile, won);
  if (!won) return march.turnHome();

  if (tile.isMine() && mines::oreLeft(world, tile) > 0)
    return march.encamp(March::Mining,
                        mines::startDigging(march.home(), tile, March::loadOf(march.owner(), march.troops())));
  if (tile.isWild() && hasRoomForWild(march.home())) {
    if (holder) holder->player().own("lostWild") = true;
    claimWild(march.home(), tile);
    return march.encamp(March::Defending);
  }
  if (tile.isCamp()) carryOff(march, sackCamp(world, tile));
  if (tile.isPlayerCity()) holder->spend(carryOff(march, exposedStores(*holder)));
  march.turnHome();
}

}  // namespace

void arrive(const March& march) {
  World& world = march.home().world();
  const Tile tile = tileAt(world, march.target());
  if (march.type() == March::Attack) return attack(march, tile);

  const auto holder = occupantOf(world, tile);
  if (!holder || holder->id() != march.number("toCityId")) return march.turnHome();
  if (march.type() == March::Reassign) return march.end(*holder);
  if (holder->player().id() != march.owner().id()) fileDeliveryReport(march, *holder);
  if (march.type() == March::Reinforce) return march.encamp(March::Defending);
  holder->gain(march.cargo());
  march.setCargo({});
  march.turnHome();
}

void breakCamp(const March& march) {
  if (march.status() == March::Mining) {
    World& world = march.home().world();
    const Tile mine = tileAt(world, march.target());
    const Amount ore = std::min(mines::stopDigging(world, mine), March::loadOf(march.owner(), march.troops()));
    march.setCargo({{mines::oreOf(mine), ore}});
    if (ore >= mines::kOrePerFind)
      march.record()["minerals"][keyOf("i", mines::findOf(mine))] = ore / mines::kOrePerFind;
    for (const March& guards : March::encampedAt(world, mine))
      if (guards.status() == March::Defending) guards.turnHome();
  }
  march.turnHome(March::Withdrawing);
}

}  // namespace realm
