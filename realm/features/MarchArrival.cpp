// What marches do at their targets: deliver, reinforce, plunder, conquer and mine; and how a camp that held strikes
// back.
#include "realm/features/AllianceWar.h"
#include "realm/features/Alliances.h"
#include "realm/features/Buildings.h"
#include "realm/features/Mail.h"
#include "realm/features/MarchBattle.h"
#include "realm/features/Reports.h"
#include "realm/world/Mines.h"

namespace realm {
namespace {

constexpr int kBarbarianRaid = 8;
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

/// The two parties of a report and where they stand: side 1 sends the march, side 0 holds the target.
Json reportOf(const March& march, const Tile& tile, Amount type, const std::optional<City>& holder) {
  Json entry = march.reportHead(type);
  entry.update({{"side0PlayerId", holder ? holder->player().id() : 0},
                {"side0CityId", holder ? holder->id() : 0},
                {"side0AllianceId", holder ? integer(holder->player().seed(), "player.allianceId") : 0},
                {"side0TileType", static_cast<int>(tile.kind)},
                {"side0TileLevel", tile.level},
                {"side0XCoord", tile.x},
                {"side0YCoord", tile.y},
                {"might", 0},
                {"boxContent", Json::object()}});
  // A mine's reports name the cavern by its kind, as its pop-up on the map does.
  if (tile.mineCategory != 0) entry["boxContent"]["tileCate"] = tile.mineCategory;
  return entry;
}

Json lootOf(const Goods& goods) {
  Json loot = Json::object();
  for (const Resource resource : kResources) loot[keyOf("a", resource)] = goods[resource];
  return loot;
}

/// Both sides learn how an attack went: the troops of both, the knights, what was carried off, and what was taken.
/// `holder` is who held the tile when the battle began, as the map tells him: the city on it or that holds it, or for
/// a mine the ruler whose miners worked it.
void fileAttackReport(const March& march, const Tile& tile, const std::optional<City>& holder, bool won,
                      const Json& fght, const Json& edges, const Json& glory, const Goods& loot, bool conquered) {
  World& world = march.home().world();
  Json entry = reportOf(march, tile, March::Attack, holder);
  entry["marchTypeState"] = won ? 1 : 0;
  Json& body = entry["boxContent"];
  body["winner"] = won ? 1 : 0;
  body["fght"] = fght;
  for (const auto& [key, share] : edges.items()) body[key] = share;
  body["loot"] = lootOf(loot);
  body["gloryResult"] = glory;
  body["FXId"] = 0;
  body["rnds"] = 1;
  if (conquered) body["conquered"] = 1;
  if (tile.isPlayerCity() || tile.isWild()) body["wall"] = won ? 100 : 0;
  reports::describeKnight(body, 1, march.owner(), march.knight());
  body["s1Kid"] = march.number("knightId");
  if (holder) {
    const Amount marshal = integer(holder->seed("leaders"), "combatKnightId");
    const Json& knight = at(holder->seed("knights"), keyOf("knt", marshal));
    reports::describeKnight(body, 0, holder->player(), &knight);
  }
  mail::fileReport(world, std::move(entry));
}

/// A transport, a reassignment or allies' troops arriving tell both ends what came. One that turns back tells its
/// owner alone: nothing came to whoever holds the place now.
void fileDeliveryReport(const March& march, const Tile& tile, Amount type, const Goods& cargo, bool delivered) {
  Json entry = reportOf(march, tile, type, occupantOf(march.home().world(), tile));
  if (!delivered) entry["marchTypeState"] = mail::kTurnedBack;
  Json& body = entry["boxContent"];
  body["gold"] = cargo[Gold];
  for (const Resource resource : {Food, Lumber, Stone, Iron, Pearl, Auralite})
    body[keyOf("resource", resource)] = cargo[resource];
  if (type == March::Reassign || type == March::Reinforce) {
    Json units = Json::object();
    for (const auto [kind, count] : march.troops()) units[keyOf("u", kind)] = count;
    body["unts"] = {{keyOf("r", march.owner().race()), units}};
  }
  if (delivered)
    mail::fileReport(march.home().world(), std::move(entry));
  else
    mail::fileReportFor(march.owner(), std::move(entry));
}

/// The miners tell what they dug and what they found on the way home.
void fileMineReport(const March& march, const Tile& mine, Amount ore) {
  // The miners tell what they dug, of the mine alone.
  Json entry = reportOf(march, mine, March::Attack, holderOf(march.home().world(), mine));
  entry["marchTypeState"] = 1;
  Json fighters = Json::object();
  for (const auto [type, count] : march.troops())
    fighters[keyOf("u", type)] = {{"a0", count}, {"a1", count}, {"a2", 0}, {"a3", 0}};
  const std::string kind = keyOf("r", mines::oreOf(mine));
  entry["boxContent"].update(
      {{"winner", 1},
       {"fght", {{"s0", Json::object()}, {"s1", {{keyOf("r", march.owner().race()), fighters}}}}},
       {"minerals",
        {{"r", at(march.record(), "minerals").is_object() ? at(march.record(), "minerals") : Json::object()},
         {"c", {{kind, ore}}},
         {"cDetail", {{kind, {{"mined", ore}, {"losted", 0}, {"looted", 0}}}}}}}});
  mail::fileReport(march.home().world(), std::move(entry));
}

/// The raiders that a camp sends against a city: half of those who are left in it.
Garrison bandOf(World& world, const Tile& camp) {
  Garrison band;
  for (const auto [type, count] : nativesOf(world, camp))
    if (count / 2 > 0) band[type] = count / 2;
  return band;
}

/// A camp that has beaten off an attack sends half its raiders against the attacker's city. They gather for an hour
/// and ride at a minute a tile; a city has one band on its way at a time.
void provokeRaiders(const March& march, const Tile& camp) {
  constexpr Time kGathering = kHour, kPerTile = 60;
  const City home = march.home();
  if (home.own("raiders").is_number()) return;
  const Garrison band = bandOf(home.world(), camp);
  if (band.empty()) return;
  Json force = Json::object();
  for (const auto [type, count] : band) force[keyOf("u", type)] = count;
  const Time ride = static_cast<Time>(std::ceil(Spot::of(home).distanceTo(camp) * kPerTile));
  home.own("raiders") = march.owner().schedule(home.world().now() + kGathering + ride, kRaidersStrike,
                                               {{"city", home.id()}, {"x", camp.x}, {"y", camp.y}, {"force", force}});
}

/// What raiders can carry of the city's stores that the storehouses do not hide, the same share of everything.
Goods raidersLoot(City city, const Garrison& raiders) {
  Amount load = 0;
  for (const auto [type, count] : raiders)
    load = checkedSum(
        load, checkedProduct(count, integer(at(city.player().troopTable(), keyOf("unit.u", type) + ".s"), "a3")));
  Goods stores = exposedStores(city);
  double whole = 0;
  for (const Amount amount : stores) whole += static_cast<double>(amount);
  if (whole > static_cast<double>(load))
    for (Amount& amount : stores)
      amount = static_cast<Amount>(static_cast<double>(amount) * static_cast<double>(load) / whole);
  return stores;
}

void attack(const March& march, const Tile& tile) {
  World& world = march.home().world();
  const auto holder = occupantOf(world, tile);
  const auto isSpared = [&](Player& ruler) { return areFriends(march.owner(), ruler); };
  // The tile may have changed hands on the way.
  const bool callsOff =
      (holder && isSpared(holder->player())) || (tile.isPlayerCity() && isProtected(holder->player())) ||
      std::ranges::any_of(March::encampedAt(world, tile), [&](const March& other) { return isSpared(other.owner()); });
  if (callsOff) {
    Json entry = reportOf(march, tile, March::Attack, holder);
    entry["marchTypeState"] = mail::kTurnedBack;
    entry["boxContent"] = {{"winner", 0}, {"fght", {{"s0", Json::object()}, {"s1", Json::object()}}}};
    mail::fileReport(world, std::move(entry));
    return march.turnHome();
  }
  Json fght, edges = Json::object(), glory;
  const bool won = storm(march, tile, &fght, &edges, &glory);
  if (!won) {
    fileAttackReport(march, tile, holder, false, fght, edges, glory, {}, false);
    if (tile.isCamp()) provokeRaiders(march, tile);
    return march.turnHome();
  }
  if (tile.isMine() && mines::oreLeft(world, tile) > 0) {
    fileAttackReport(march, tile, holder, true, fght, edges, glory, {}, false);
    return march.encamp(March::Mining,
                        mines::startDigging(march.home(), tile, March::loadOf(march.owner(), march.troops())));
  }
  if (tile.isWild() && hasRoomForWild(march.home())) {
    // No march of the loser's tells of it: each of his devices is sent his wilds anew.
    if (holder) holder->player().news()["wilderness"] = true;
    fileAttackReport(march, tile, holder, true, fght, edges, glory, {}, true);
    claimWild(march.home(), tile);
    return march.encamp(March::Defending);
  }
  Goods loot{};
  if (tile.isCamp()) loot = carryOff(march, sackCamp(world, tile));
  if (tile.isPlayerCity()) {
    loot = carryOff(march, exposedStores(*holder));
    holder->spend(loot);
  }
  fileAttackReport(march, tile, holder, true, fght, edges, glory, loot, false);
  march.turnHome();
}

}  // namespace

void arrive(const March& march) {
  World& world = march.home().world();
  const Tile tile = tileAt(world, march.target());
  if (const MarchKindRules* rules = rulesOfMarchKind(march.type()); rules && rules->arrive) return rules->arrive(march);
  if (march.type() == March::Attack) return attack(march, tile);
  if (allianceWar::isWarMarch(march.type())) return allianceWar::arrived(march);

  const auto holder = occupantOf(world, tile);
  if (!holder || holder->id() != march.number("toCityId")) {
    fileDeliveryReport(march, tile, march.type(), march.cargo(), false);
    return march.turnHome();
  }
  // The host may have left the alliance, or the owner, while the march was on its way: neither troops nor goods are
  // left with a stranger, and they turn back with their load.
  const bool forAnAlly = march.type() == March::Reinforce || march.type() == March::Transport;
  if (forAnAlly && !areFriends(march.owner(), holder->player())) {
    fileDeliveryReport(march, tile, march.type(), march.cargo(), false);
    return march.turnHome();
  }
  if (march.type() == March::Reinforce) {
    if (holder->player().id() != march.owner().id())
      fileDeliveryReport(march, tile, March::Reinforce, march.cargo(), true);
    return march.encamp(March::Defending);
  }
  if (march.type() == March::Reassign) {
    fileDeliveryReport(march, tile, March::Reassign, march.cargo(), true);
    return march.end(*holder);
  }
  fileDeliveryReport(march, tile, March::Transport, march.cargo(), true);
  Amount delivered = 0;
  for (const Resource resource : kResources) delivered += march.cargo()[resource];
  noteResourcesSent(march.owner(), holder->player(), delivered);
  holder->gain(march.cargo());
  march.setCargo({});
  march.turnHome();
}

void raidersStrike(Player& player, const Json& event) {
  World& world = player.world();
  const City city = player.city(static_cast<int>(integer(event, "city")));
  city.own("raiders") = Json::object();
  // They turn back at the sight of a truce's banners.
  if (isProtected(player)) return;
  Garrison raiders;
  for (const auto& [key, count] : event["force"].items()) raiders[idOf(key)] = integer(count);
  const Garrison sent = raiders;
  Json fght, glory;
  const bool held = holdAgainstRaiders(city, raiders, &fght, &glory);
  Goods loot{};
  if (!held) {
    loot = raidersLoot(city, raiders);
    city.spend(loot);
  }
  // Those who fell are missed at the camp.
  const Spot camp{static_cast<int>(integer(event, "x")), static_cast<int>(integer(event, "y"))};
  Garrison natives = nativesOf(world, tileAt(world, camp));
  for (auto& [type, count] : natives)
    if (sent.contains(type)) count = std::max<Amount>(0, count - (sent.at(type) - raiders[type]));
  setNatives(world, camp, natives);

  Json entry{{"marchType", kBarbarianRaid},
             {"marchTypeState", held ? 1 : 0},
             {"side1PlayerId", 0},
             {"side1CityId", 0},
             {"side1AllianceId", 0},
             {"side1XCoord", camp.x},
             {"side1YCoord", camp.y},
             {"side0PlayerId", player.id()},
             {"side0CityId", city.id()},
             {"side0AllianceId", integer(player.seed(), "player.allianceId")},
             {"side0TileType", static_cast<int>(TileKind::City)},
             {"side0TileLevel", city.buildingLevel(buildings::Castle)},
             {"side0XCoord", city.x()},
             {"side0YCoord", city.y()},
             {"might", 0}};
  entry["boxContent"] = {{"winner", held ? 1 : 0}, {"fght", fght}, {"loot", lootOf(loot)},
                         {"gloryResult", glory},   {"FXId", 0},    {"rnds", 1}};
  const Amount marshal = integer(city.seed("leaders"), "combatKnightId");
  reports::describeKnight(entry["boxContent"], 0, player, &at(city.seed("knights"), keyOf("knt", marshal)));
  mail::fileReport(world, std::move(entry));
}

void breakCamp(const March& march) {
  if (march.status() == March::Mining) {
    World& world = march.home().world();
    const Tile mine = tileAt(world, march.target());
    const Amount ore = std::min(mines::stopDigging(world, mine), March::loadOf(march.owner(), march.troops()));
    march.setCargo({{mines::oreOf(mine), ore}});
    if (ore >= mines::kOrePerFind)
      march.record()["minerals"][keyOf("i", mines::findOf(mine))] = ore / mines::kOrePerFind;
    fileMineReport(march, mine, ore);
    for (const March& guards : March::encampedAt(world, mine))
      if (guards.status() == March::Defending) guards.turnHome();
  }
  march.turnHome(March::Withdrawing);
}

}  // namespace realm
