// Marches to a castle that are no siege: a member spends one of his own chances to attack another alliance's castle,
// and its guards fight first; or he sends his troops to guard his alliance's castle, where they stay.
#include <algorithm>
#include <map>

#include "realm/features/AllianceWar.h"
#include "realm/features/AllianceWarState.h"
#include "realm/features/Alliances.h"
#include "realm/features/Mail.h"
#include "realm/features/Rankings.h"

namespace realm::allianceWar {
namespace {

constexpr int kAttackReport = 14;

Spot spotOf(const Json& castle) {
  return {static_cast<int>(integer(castle, "x")), static_cast<int>(integer(castle, "y"))};
}

/// The castle that stands on a spot, with its alliance; null when none does.
Json* castleAt(World& world, Spot spot) {
  for (auto& [key, castle] : state(world)["castles"].items())
    if (spotOf(castle) == spot) return &castle;
  return nullptr;
}

Amount soldiersOf(const March& march) {
  Amount soldiers = 0;
  for (const auto& [type, count] : march.troops()) soldiers += count;
  return soldiers;
}

/// Each side loses a share of every kind of its troops.
void lose(const March& march, Amount lost, Amount of) {
  if (of <= 0 || lost <= 0) return;
  for (const auto& [type, count] : march.troops())
    march.setSurvivors(type, count - std::min(count, count * std::min(lost, of) / of));
}

/// A march as one fighter of its battle, before the battle.
Fighter fighterOf(const March& march, bool attacks) {
  const Json* knight = march.knight();
  Player& owner = march.owner();
  return {.id = "m" + std::to_string(march.id()),
          .attacks = attacks,
          .name = owner.name(),
          .race = owner.race(),
          .cityOrder = march.home().order(),
          .knightName = knight ? static_cast<int>(integer(*knight, "knightName")) : 0,
          .knightLevel = knight ? static_cast<int>(integer(*knight, "knightLevel")) : 0,
          .knightStar = knight ? static_cast<int>(integer(*knight, "knightName") / 1000) : 0,
          .before = soldiersOf(march),
          .units = unitsOf(march)};
}

/// A ruler who leaves his alliance, or is turned out of it, calls his guards home from its castle, which is no longer
/// his to hold.
[[maybe_unused]] const bool guardsGoHome = [] {
  onLeaving().push_back([](World& world, int allianceId, int userId) {
    const Json* castle = castleOf(world, allianceId);
    if (!castle) return;
    for (const March& guard : March::encampedAt(world, spotOf(*castle)))
      if (guard.owner().id() == userId && guard.type() == kReinforceCastle) breakCamp(guard);
  });
  return true;
}();

}  // namespace

Amount fullWallOf(int level) {
  constexpr Amount kWalls[]{20'000, 40'000, 70'000, 110'000, 160'000};
  return kWalls[std::clamp(level, 1, 5) - 1];
}

bool castleStandsAt(World& world, Spot spot) { return castleAt(world, spot) != nullptr; }

void checkCastleMarch(City city, const MarchOrder& order) {
  Player& player = city.player();
  const int own = allianceOf(player);
  require(own > 0, "not in an alliance", kNoAlliance);
  World& world = player.world();
  require(isWarOpen(world), "the war is not open", kWarClosed);
  const Json* castle = castleAt(world, order.target);
  require(castle != nullptr, "no castle stands there", kNoCastle);
  require(order.knightId != 0, "a knight leads the march");
  Amount count = 0;
  for (const auto& [type, troops] : order.troops) count = checkedSum(count, troops);
  require(count <= kMostTroopsPerMarch, "too many troops for the war");
  const bool ours = integer(*castle, "allianceId") == own;
  if (order.type == kReinforceCastle) return require(ours, "that castle is another alliance's", kNotYours);
  require(!ours, "an alliance does not attack its own castle", kNotYours);
  require(castleOf(world, own) != nullptr, "the alliance needs a castle of its own", kNoCastle);
  require(integer(*castle, "rebuildTime") <= world.now(), "that castle lies in ruins", kNoCastle);
  spendChance(attackChances(player), world.now());
}

namespace {

/// Where the chance of each attack on its way came from, by march.
Json& chancesOnTheWay(const March& march) { return march.owner().own("castleAttacks"); }

}  // namespace

void attackSetOut(const March& march) {
  const Json& chances = attackChances(march.owner());
  // One bought beyond the chances that the clock gives back is given back whatever the clock has done since.
  chancesOnTheWay(march)[keyOf("m", march.id())] = integer(chances, "num") >= integer(chances, "base");
}

namespace {

/// The attack has reached its castle: whether its chance was one bought beyond those that the clock gives back.
bool arrivedOnBoughtChance(const March& march) {
  Json& onTheWay = chancesOnTheWay(march);
  const std::string key = keyOf("m", march.id());
  const bool bought = onTheWay.value(key, false);
  onTheWay.erase(key);
  return bought;
}

/// An attack that fought nobody gives back the chance that it spent as it set out, as if it had never been sent: a
/// chance that the clock has given back meanwhile counts as that one.
void giveChanceBack(const March& march, bool bought) {
  Json& chances = attackChances(march.owner());
  const Amount base = integer(chances, "base");
  if (integer(chances, "num") >= base && !bought) return;
  add(chances["num"], 1);
  if (integer(chances, "num") >= base) chances["nextUT"] = 0;
}

}  // namespace

/// Guards stay only at a castle of their owner's alliance as it is when they arrive: a member who left it on the way
/// has no castle there to hold.
void guardCastle(const March& march) {
  const Json* castle = castleAt(march.owner().world(), march.target());
  if (castle && integer(*castle, "allianceId") == allianceOf(march.owner())) return march.encamp(March::Defending);
  turnHomeUnfought(march, castle, true);
}

void turnHomeUnfought(const March& march, const Json* castle, bool guards) {
  // Told as the realm tells any march that finds its place changed: guards as troops that came to help, the others
  // as an attack, so that their owner reads where they went and that they came home without a fight.
  Json entry = march.reportHead(guards ? March::Reinforce : March::Attack);
  const Tile tile = tileAt(march.owner().world(), march.target());
  entry.update({{"marchTypeState", mail::kTurnedBack},
                {"side0PlayerId", 0},
                {"side0CityId", 0},
                {"side0AllianceId", castle ? integer(*castle, "allianceId") : 0},
                {"side0TileType", static_cast<int>(tile.kind)},
                {"side0TileLevel", tile.level},
                {"side0XCoord", tile.x},
                {"side0YCoord", tile.y},
                {"might", 0}});
  if (guards) {
    Json units = Json::object();
    for (const auto [kind, count] : march.troops()) units[keyOf("u", kind)] = count;
    entry["boxContent"] = {{"gold", 0}, {"unts", {{keyOf("r", march.owner().race()), units}}}};
  } else {
    entry["boxContent"] = {{"winner", 0}, {"fght", {{"s0", Json::object()}, {"s1", Json::object()}}}};
  }
  mail::fileReportFor(march.owner(), std::move(entry));
  march.turnHome();
}

namespace {

/// Whether an attack that arrives still has a castle to strike: what was true as it set out may not be now. The war
/// may have ended on the way, its owner may have left his alliance or joined the castle's, or another attack may have
/// laid the castle in ruins.
bool mayStrike(const March& march, const Json& castle) {
  World& world = march.owner().world();
  const int own = allianceOf(march.owner());
  return isWarOpen(world) && own > 0 && integer(castle, "allianceId") != own &&
         integer(castle, "rebuildTime") <= world.now();
}

}  // namespace

Guards meetTheGuards(World& world, Spot castle, const std::vector<March>& attackers) {
  Guards guards;
  for (const March& guard : March::encampedAt(world, castle))
    if (guard.type() == kReinforceCastle) guards.marches.push_back(guard);
  for (const March& guard : guards.marches) guards.before += soldiersOf(guard);
  Amount attacking = 0;
  std::vector<Amount> attackersBefore;
  for (const March& march : attackers) {
    attackersBefore.push_back(soldiersOf(march));
    attacking += attackersBefore.back();
  }
  const Amount met = std::min(attacking, guards.before);
  for (const March& guard : guards.marches) {
    Fighter fighter = fighterOf(guard, false);
    lose(guard, met, guards.before);
    fighter.after = soldiersOf(guard);
    for (auto& [kind, counts] : fighter.units) counts.second = 0;
    for (const auto& [kind, count] : guard.troops()) fighter.units[kind].second = count;
    auto& [before, after] = guards.byOwner[guard.owner().id()];
    before += fighter.before;
    after += fighter.after;
    guards.after += fighter.after;
    guards.fighters.push_back(std::move(fighter));
  }
  // The attack loses half as many as the smaller side, rounded up, so that a lone soldier does not walk away unharmed.
  const Amount attackLost = (met + 1) / 2;
  Amount attackersLost = 0;
  for (std::size_t index = 0; index < attackers.size(); ++index) {
    lose(attackers[index], attackLost, attacking);
    attackersLost += attackersBefore[index] - soldiersOf(attackers[index]);
  }
  // What falls of the guards, and what they fell, counts as troops killed, as in any battle between rulers; the
  // castle's archers count where they fall, at the wall.
  for (const auto& [owner, troops] : guards.byOwner)
    if (guards.before > 0)
      tally(world.player(owner), Tally::TroopsKilled, attackersLost * troops.first / guards.before);
  const Amount guardsLost = guards.before - guards.after;
  for (std::size_t index = 0; index < attackers.size(); ++index)
    if (attacking > 0)
      tally(attackers[index].owner(), Tally::TroopsKilled, guardsLost * attackersBefore[index] / attacking);
  return guards;
}

void guardsHoldOn(const Guards& guards) {
  for (const March& guard : guards.marches) {
    if (guard.troops().empty())
      breakCamp(guard);
    else
      guard.announce();
  }
}

std::vector<Player*> castleReaders(World& world, int allianceId, const Guards& guards) {
  std::vector<Player*> readers;
  for (const int member : membersOf(world, allianceId)) readers.push_back(&world.player(member));
  for (const auto& [owner, troops] : guards.byOwner)
    if (std::ranges::none_of(readers, [&](Player* reader) { return reader->id() == owner; }))
      readers.push_back(&world.player(owner));
  return readers;
}

/// The castle's guards fight first; what is left of the attack strikes the wall.
void attackCastle(const March& march) {
  World& world = march.owner().world();
  Json* castle = castleAt(world, march.target());
  const bool bought = arrivedOnBoughtChance(march);
  if (!castle || !mayStrike(march, *castle)) {
    giveChanceBack(march, bought);
    return turnHomeUnfought(march, castle, false);
  }
  std::vector<Fighter> fighters{fighterOf(march, true)};
  const Guards guards = meetTheGuards(world, march.target(), {march});
  fighters.front().after = soldiersOf(march);
  for (auto& [kind, counts] : fighters.front().units) counts.second = 0;
  for (const auto& [kind, count] : march.troops()) fighters.front().units[kind].second = count;
  fighters.insert(fighters.end(), guards.fighters.begin(), guards.fighters.end());
  const Amount through = std::max<Amount>(0, fighters.front().before - guards.before);
  const Json report = attackWall(march.home(), *castle, fighters, guards.before, guards.after, through);
  // The archers who fell count for the attacker's troops killed, as a war day ranks them, as a siege's do for the
  // besiegers; the guards he fell counted as they met.
  const Json& told = report["boxContent"]["side0_hp"];
  tally(march.owner(), Tally::TroopsKilled, integer(told, "a0") - integer(told, "a1") - (guards.before - guards.after));
  // Every member of the castle's alliance reads the battle from the castle's side, under one report: a member who
  // sent guards with what it left of his own troops, the others with all that guarded it. The castle's side wins no
  // honour.
  const auto readers = castleReaders(world, static_cast<int>(integer(*castle, "allianceId")), guards);
  mail::fileReportForEach(world, readers, report, "side0PlayerId", [&](Player& reader, Json& entry) {
    Json& body = entry["boxContent"];
    body.update({{"side", 0}, {"a_point", 0}, {"p_point", 0}});
    body["awar"].update({{"a_point", 0}, {"p_point_dc", 0}, {"p_point_km", 0}});
    if (const auto own = guards.byOwner.find(reader.id()); own != guards.byOwner.end())
      body["side0_hp"] = {{"a0", own->second.first}, {"a1", own->second.second}};
  });
  guardsHoldOn(guards);
  march.turnHome();
}

Json attackWall(City home, Json& castle, std::vector<Fighter> fighters, Amount guards, Amount guardsLeft,
                Amount through) {
  World& world = home.world();
  Player& attacker = home.player();
  const Amount attackers = fighters.front().before, after = fighters.front().after;
  const Amount wallBefore = integer(castle, "hp"), wallAfter = std::max<Amount>(0, wallBefore - through);
  const Fighter archers = archersOf(world, castle, wallBefore, wallAfter);
  fighters.push_back(archers);
  fighters.push_back({.id = "wall", .attacks = false, .type = 2, .before = wallBefore, .after = wallAfter});
  castle["hp"] = wallAfter;
  if (wallAfter == 0 && wallBefore > 0) castle["rebuildTime"] = world.now() + 3'600;
  tellCastleChanged(world, static_cast<int>(integer(castle, "allianceId")));
  const Amount honour = (wallBefore - wallAfter) / 10;
  addHonour(attacker, honour, 0, honour);
  const Json body{
      {"a_point", honour},
      {"p_point", honour},
      {"side", 1},
      {"winner", wallAfter == 0 ? 1 : 0},
      {"side1_hp", {{"a0", attackers}, {"a1", after}}},
      // The archers are troops of the castle's side, as its replay shows them: the attack destroyed those who fell.
      {"side0_hp", {{"a0", guards + archers.before}, {"a1", guardsLeft + archers.after}}},
      {"wall_hp", {{"a0", wallBefore}, {"a1", wallAfter}}},
      {"awar",
       {{"a_point", honour},
        {"p_point_dc", honour},
        {"p_point_km", 0},
        {"wall_hp", {{"a0", wallBefore}, {"a1", wallAfter}}},
        {"side0_acname",
         allianceRecord(world, static_cast<int>(integer(castle, "allianceId"))).value("name", std::string())}}},
      {"fght", fightTable(fighters)},
      {"anima_id", fileReplay(world, fighters)}};
  Json entry{{"marchType", kAttackReport},
             {"marchTypeState", wallAfter == 0 ? 1 : 0},
             {"side1PlayerId", attacker.id()},
             {"side1AllianceId", allianceOf(attacker)},
             {"side1CityId", home.id()},
             {"side1XCoord", home.x()},
             {"side1YCoord", home.y()},
             {"side0PlayerId", 0},
             {"side0AllianceId", castle["allianceId"]},
             {"s0AlcName", body["awar"]["side0_acname"]},
             {"side0XCoord", castle["x"]},
             {"side0YCoord", castle["y"]},
             {"might", 0},
             {"boxContent", body}};
  const Amount id = mail::fileReport(world, entry);
  tellOfBattle(attacker, id, body);
  return entry;
}

}  // namespace realm::allianceWar
