// Sieges: a chancellor or vice chancellor spends one of the alliance's chances to besiege another alliance's castle.
// For ten minutes members join it with a knight and troops, until its places are taken; then the troops set out
// together from the own castle, and the battle at the wall is fought when they arrive. Every join and every recall is
// told to each member on the connection of system notices.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "realm/features/AllianceMembers.h"
#include "realm/features/AllianceWar.h"
#include "realm/features/AllianceWarState.h"
#include "realm/features/Alliances.h"
#include "realm/features/Mail.h"
#include "realm/features/Rankings.h"

namespace realm::allianceWar {
namespace {

constexpr Time kGathering = 600, kJoinClosesBeforeEnd = 10, kMustering = 15, kSecondsPerTile = 20;
constexpr int kBaseSlots = 5, kSiegeMarch = 13;
/// A knight's name number counts his stars in its thousands.
constexpr Amount kNamesPerStar = 1000;
constexpr char kStrike[] = "siegeStrikes";
constexpr Time kRebuild = 3'600;

int ownAlliance(Player& player) {
  const int id = allianceOf(player);
  require(id > 0, "not in an alliance", kNoAlliance);
  return id;
}

Spot spotOf(const Json& castle) {
  return {static_cast<int>(integer(castle, "x")), static_cast<int>(integer(castle, "y"))};
}

Json siegeInfo(Call& call) {
  lookAtWar(call.world);
  Player& player = call.player();
  const Json seedForm = siegeSeedOf(player);
  Json siege = seedForm["basic"];
  if (!siege.empty()) {
    const Json& chances = siegeChances(call.world, allianceOf(player));
    siege["aVehicleNum"] = chances["num"];
    siege["aVehicleNextUT"] = chances["nextUT"];
  }
  return {{"data", {{"siege", siege}, {"detail", seedForm["detail"]}}}};
}

Json startSiege(Call& call) {
  Player& player = call.player();
  World& world = call.world;
  const int id = ownAlliance(player);
  const int officer = officerTypeOf(player);
  require(officer == 1 || officer == 2, "only the chancellor and the vice chancellors lay sieges", kRank);
  require(isWarOpen(world), "the war is not open", kWarClosed);
  const int target = call.form.number("toAllianceId");
  require(target != id, "an alliance does not besiege itself");
  Json siege = siegeRecord(world, id, target, call.now());
  require(siegeOf(world, id) == nullptr, "the alliance lays a siege already", kSiegeRunning);
  spendChance(siegeChances(world, id), call.now());
  const Json& laid = laySiege(player, std::move(siege));
  return {{"data", {{"startTime", laid["siegeBeginTS"]}, {"endTime", laid["siegeEndTS"]}}},
          {"awarSiegeInfo", siegeSeedOf(player)}};
}

/// A troop may leave while the siege gathers. It has not set out yet: it is home at once, and its knight free. In the
/// last seconds of the gathering, when nobody may join any more, nobody may leave either: the troops stand mustered.
Json recallTroop(Call& call) {
  Player& player = call.player();
  Json* siege = siegeOf(call.world, ownAlliance(player));
  require(siege != nullptr, "the alliance lays no siege", kNoSiege);
  require(call.now() < integer(*siege, "siegeEndTS") - kJoinClosesBeforeEnd, "the troops muster to set out",
          kJoinClosed);
  const int knightId = call.form.number("knightId");
  const std::string key = troopKey(player.id(), knightId);
  Json& troops = (*siege)["troops"];
  require(troops.contains(key), "that knight is not in the siege", kNotYours);
  const Json troop = troops[key];
  troops.erase(key);
  add((*siege)["siegeSlot"], 1);
  Json answer = Json::object();
  if (const auto march = March::find(player.city(static_cast<int>(integer(troop, "fromCityId"))),
                                     static_cast<int>(integer(troop, "marchId")))) {
    march->end(march->home());
  }
  tellMembers(call.world, ownAlliance(player), 9002,
              {{"siegeId", integer(*siege, "event")},
               {"fromAllianceId", ownAlliance(player)},
               {"fromPlayerId", player.id()},
               {"knightId", knightId}});
  answer["awarSiegeInfo"] = siegeSeedOf(player);
  return answer;
}

/// A siege's battle report, in the form that the client's siege report reads, seen from one side: the besiegers'
/// troops that it counts, and the honour that the reader's side won.
Json siegeReport(const Json& record, const Json& outcome, int side, Amount soldiersBefore, Amount soldiersAfter,
                 Amount allianceHonour, Amount personalHonour) {
  const int fell = integer(outcome, "wall_hp.a1") == 0 ? 1 : 0;
  const Json body{{"a_point", allianceHonour},
                  {"p_point", personalHonour},
                  {"awar",
                   {{"a_point", allianceHonour},
                    {"p_point_dc", personalHonour},
                    {"p_point_km", 0},
                    {"wall_hp", outcome["wall_hp"]},
                    {"side0_acname", outcome["side0_acname"]}}},
                  {"side", side},
                  {"winner", fell},
                  {"side1_hp", {{"a0", soldiersBefore}, {"a1", soldiersAfter}}},
                  {"side0_hp", outcome["side0_hp"]},
                  {"wall_hp", outcome["wall_hp"]},
                  {"fght", outcome["fght"]},
                  {"anima_id", outcome["anima_id"]}};
  return {{"marchType", kSiegeMarch},
          {"marchTypeState", fell},
          {"side1AllianceId", record["fromAllianceId"]},
          {"side1XCoord", record["fromXCoord"]},
          {"side1YCoord", record["fromYCoord"]},
          {"side0PlayerId", 0},
          {"side0AllianceId", record["toAllianceId"]},
          {"s0AlcName", outcome["side0_acname"]},
          {"side0XCoord", record["toXCoord"]},
          {"side0YCoord", record["toYCoord"]},
          {"might", 0},
          {"boxContent", body}};
}

/// A member of the siege reads it with his own troops, and sees it pop up on his city.
void fileSiegeReport(Player& member, const Json& record, const Json& outcome, Amount soldiersBefore,
                     Amount soldiersAfter, Amount personalHonour) {
  Json entry =
      siegeReport(record, outcome, 1, soldiersBefore, soldiersAfter, integer(outcome, "a_point"), personalHonour);
  entry["side1PlayerId"] = member.id();
  const Json body = entry["boxContent"];
  tellOfBattle(member, mail::fileReport(member.world(), std::move(entry)), body);
}

/// Every member of the besieged alliance reads the battle in his mail from the castle's side, against all the troops
/// of the siege, led by the officer who laid it: a member who sent guards what he lost of them, the others what the
/// guards and the archers lost. The castle's side wins no honour.
void tellTheBesieged(World& world, const Json& record, const Json& outcome, Amount attackersBefore,
                     Amount attackersAfter, const Guards& guards) {
  const auto readers = castleReaders(world, static_cast<int>(integer(record, "toAllianceId")), guards);
  const Json& troops = record["troops"];
  if (readers.empty() || troops.empty()) return;
  // A siege that the realm fought without an officer's order is led by its first troop.
  const Amount leaderId =
      record.contains("officerId") ? integer(record, "officerId") : integer(troops.begin().value(), "fromPlayerId");
  Player& officer = world.player(static_cast<int>(leaderId));
  int fromCity = officer.capital().id();
  for (const auto& [key, troop] : troops.items())
    if (integer(troop, "fromPlayerId") == officer.id()) fromCity = static_cast<int>(integer(troop, "fromCityId"));
  Json entry = siegeReport(record, outcome, 0, attackersBefore, attackersAfter, 0, 0);
  entry.update({{"side1PlayerId", officer.id()}, {"side1CityId", fromCity}});
  mail::fileReportForEach(world, readers, std::move(entry), "side0PlayerId", [&](Player& reader, Json& copy) {
    if (const auto own = guards.byOwner.find(reader.id()); own != guards.byOwner.end())
      copy["boxContent"]["side0_hp"] = {{"a0", own->second.first}, {"a1", own->second.second}};
  });
}

/// Both alliances read how the battle went on their walls: the besiegers as side 1, the besieged as side 0.
void tellOnWalls(World& world, const Json& record, const std::vector<Fighter>& fighters, Amount allianceHonour) {
  Amount attackersBefore = 0, attackersAfter = 0;
  Amount defendersBefore = 0, defendersAfter = 0;
  Json walls{{"a0", 0}, {"a1", 0}};
  for (const Fighter& fighter : fighters) {
    if (fighter.attacks) {
      attackersBefore += fighter.before;
      attackersAfter += fighter.after;
    } else if (fighter.id == "wall") {
      walls = {{"a0", fighter.before}, {"a1", fighter.after}};
    } else {
      defendersBefore += fighter.before;
      defendersAfter += fighter.after;
    }
  }
  const Json defenders{{"a0", defendersBefore}, {"a1", defendersAfter}};
  const int besiegers = static_cast<int>(integer(record, "fromAllianceId"));
  const int besieged = static_cast<int>(integer(record, "toAllianceId"));
  const auto nameOf = [&](int id) {
    const Json& all = alliance::alliances(world);
    const std::string key = keyOf("a", id);
    return all.contains(key) ? all[key].value("name", std::string()) : std::string();
  };
  Json extra{{"side0_troop", defenders},
             {"side0_wall", walls},
             {"side1_troop", {{"a0", attackersBefore}, {"a1", attackersAfter}}},
             {"side0_ally_name", nameOf(besieged)},
             {"side1_ally_name", nameOf(besiegers)},
             {"side0_ally_honor", "0"},
             {"side1_ally_honor", std::to_string(allianceHonour)}};
  extra["side"] = 1;
  writeWarEntry(world, besiegers, extra);
  extra["side"] = 0;
  writeWarEntry(world, besieged, extra);
}

/// The siege's battle falls due: its troops meet the castle's guards, lose a fifth of what is left to the castle's
/// archers, and strike the wall with those whom the guards did not hold. A siege that nobody joined ends without a
/// battle.
void strike(Player& officer, const Json& data) {
  World& world = officer.world();
  const int id = static_cast<int>(integer(data, "alliance"));
  Json* siege = siegeOf(world, id);
  if (!siege) return;
  const Json record = *siege;
  state(world)["sieges"].erase(keyOf("a", id));
  // A siege laid in the war's last minutes may reach the castle once the war is over, while its rewards are paid: it
  // strikes no wall and wins no honour that would move the war's final ranks, and its troops go home as they set out.
  if (!isWarOpen(world)) {
    for (const auto& [key, troop] : record["troops"].items()) {
      Player& member = world.player(static_cast<int>(integer(troop, "fromPlayerId")));
      if (const auto march = March::find(member.city(static_cast<int>(integer(troop, "fromCityId"))),
                                         static_cast<int>(integer(troop, "marchId"))))
        turnHomeUnfought(*march, castleOf(world, static_cast<int>(integer(record, "toAllianceId"))), false);
    }
    return;
  }
  std::vector<std::pair<std::string, March>> marching;
  for (const auto& [key, troop] : record["troops"].items()) {
    Player& member = world.player(static_cast<int>(integer(troop, "fromPlayerId")));
    if (const auto march = March::find(member.city(static_cast<int>(integer(troop, "fromCityId"))),
                                       static_cast<int>(integer(troop, "marchId"))))
      marching.emplace_back(key, *march);
  }
  std::map<std::string, Units> units;
  for (const auto& [key, march] : marching)
    for (const auto& [type, count] : march.troops()) units[key][type] = {count, 0};
  // The castle's guards meet the siege before the wall; the archers then thin what is left of it.
  Guards guards;
  if (const Json* castle = castleOf(world, static_cast<int>(integer(record, "toAllianceId")))) {
    std::vector<March> attackers;
    for (const auto& [key, march] : marching) attackers.push_back(march);
    guards = meetTheGuards(world, spotOf(*castle), attackers);
  }
  std::map<std::string, Amount> survivors;
  for (const auto& [key, march] : marching) {
    Amount after = 0;
    for (const auto& [type, count] : march.troops()) {
      march.setSurvivors(type, count - count / 5);
      after += count - count / 5;
      units[key][type].second = count - count / 5;
    }
    march.turnHome();
    survivors[key] = after;
  }
  for (const auto& [key, troop] : record["troops"].items()) survivors.try_emplace(key, 0);
  if (!survivors.empty()) fightAtWall(world, record, survivors, units, guards);
  guardsHoldOn(guards);
}

}  // namespace

std::string troopKey(int playerId, int knightId) { return keyOf("p", playerId) + keyOf("k", knightId); }

Json siegeRecord(World& world, int fromAllianceId, int toAllianceId, Time begin) {
  const Json* own = castleOf(world, fromAllianceId);
  const Json* besieged = castleOf(world, toAllianceId);
  require(own != nullptr && besieged != nullptr, "both alliances need a castle", kNoCastle);
  require(integer(*besieged, "rebuildTime") <= begin, "that castle lies in ruins", kNoCastle);
  const Spot from = spotOf(*own), to = spotOf(*besieged);
  const double tiles = std::hypot(double(from.x - to.x), double(from.y - to.y));
  const Time end = begin + kGathering;
  const Time arrival = end + kMustering + static_cast<Time>(std::ceil(tiles * kSecondsPerTile));
  return {{"fromAllianceId", fromAllianceId},
          {"toAllianceId", toAllianceId},
          {"fromXCoord", from.x},
          {"fromYCoord", from.y},
          {"toXCoord", to.x},
          {"toYCoord", to.y},
          {"defendCityName", (*besieged)["name"]},
          {"siegeBeginTS", begin},
          {"siegeEndTS", end},
          {"marchedEtaTS", arrival},
          {"siegeSlot", kBaseSlots + integer(*own, "level")},
          {"troops", Json::object()}};
}

const Json& laySiege(Player& officer, Json siege) {
  World& world = officer.world();
  const int id = static_cast<int>(integer(siege, "fromAllianceId"));
  siege["officerId"] = officer.id();
  siege["event"] = world.schedule(integer(siege, "marchedEtaTS"), officer.id(), kStrike, {{"alliance", id}});
  return state(world)["sieges"][keyOf("a", id)] = std::move(siege);
}

Json siegeTroop(Player& member, City home, int knightId, Amount soldiers, int marchId) {
  const Json& knight = at(home.seed("knights"), keyOf("knt", knightId));
  const Amount name = knight.is_null() ? 0 : integer(knight, "knightName");
  return {{"playerName", member.name()},
          {"fromPlayerId", member.id()},
          {"knightId", knightId},
          {"knightName", name},
          {"knightStar", name / kNamesPerStar},
          {"knightLevel", knight.is_null() ? 0 : integer(knight, "knightLevel")},
          {"fromCityId", home.id()},
          {"fromCityOrder", home.order()},
          {"fromRace", member.race()},
          {"unitCount", soldiers},
          {"marchId", marchId}};
}

/// The castle's archers thin as the wall falls.
void fightAtWall(World& world, const Json& record, const std::map<std::string, Amount>& survivors,
                 const std::map<std::string, Units>& units, const Guards& guards) {
  Json* castle = castleOf(world, static_cast<int>(integer(record, "toAllianceId")));
  Amount soldiers = 0;
  for (const auto& [key, troop] : record["troops"].items()) soldiers += integer(troop, "unitCount");
  const Amount wallBefore = castle ? integer(*castle, "hp") : 0;
  const Amount wallAfter = std::max<Amount>(0, wallBefore - std::max<Amount>(0, soldiers - guards.before));
  if (castle) {
    (*castle)["hp"] = wallAfter;
    if (wallAfter == 0 && wallBefore > 0) (*castle)["rebuildTime"] = world.now() + kRebuild;
    tellCastleChanged(world, static_cast<int>(integer(*castle, "allianceId")));
  }
  const Amount allianceHonour = (wallBefore - wallAfter) / 10;
  std::vector<Fighter> fighters;
  struct Loss {
    Player* member;
    Amount before, after;
  };
  std::vector<Loss> losses;
  for (const auto& [key, troop] : record["troops"].items()) {
    Player& member = world.player(static_cast<int>(integer(troop, "fromPlayerId")));
    const Amount before = integer(troop, "unitCount");
    const auto left = survivors.find(key);
    const Amount after = left == survivors.end() ? 0 : left->second;
    losses.push_back({&member, before, after});
    fighters.push_back({.id = key,
                        .attacks = true,
                        .name = member.name(),
                        .race = static_cast<int>(integer(troop, "fromRace")),
                        .cityOrder = static_cast<int>(integer(troop, "fromCityOrder")),
                        .knightName = static_cast<int>(integer(troop, "knightName")),
                        .knightLevel = static_cast<int>(integer(troop, "knightLevel")),
                        .knightStar = static_cast<int>(integer(troop, "knightStar")),
                        .before = before,
                        .after = after,
                        .units = units.contains(key) ? units.at(key) : Units()});
  }
  fighters.insert(fighters.end(), guards.fighters.begin(), guards.fighters.end());
  Json defenders{{"a0", guards.before}, {"a1", guards.after}};
  Amount archersFell = 0;
  if (castle) {
    fighters.push_back(archersOf(world, *castle, wallBefore, wallAfter));
    archersFell = fighters.back().before - fighters.back().after;
    // The archers and the guards are the castle's defenders: what they lost is what the besiegers destroyed, as the
    // replay shows it.
    defenders = {{"a0", guards.before + fighters.back().before}, {"a1", guards.after + fighters.back().after}};
  }
  fighters.push_back({.id = "wall", .attacks = false, .type = 2, .before = wallBefore, .after = wallAfter});
  const Json outcome{
      {"a_point", allianceHonour},
      {"side0_hp", defenders},
      {"wall_hp", {{"a0", wallBefore}, {"a1", wallAfter}}},
      {"side0_acname",
       castle ? allianceRecord(world, static_cast<int>(integer(record, "toAllianceId"))).value("name", std::string())
              : std::string()},
      {"fght", fightTable(fighters)},
      {"anima_id", fileReplay(world, fighters)}};
  // The archers who fell are troops that the siege destroyed, as its report tells each member: they count for the
  // troops killed of the besiegers, each by his share of the siege, as a war day ranks them. The shares add up to all
  // who fell: what rounding down leaves goes one by one to the largest remainders, the first troop first on a tie.
  std::vector<Amount> killedShares(losses.size(), 0);
  if (soldiers > 0) {
    std::vector<std::pair<Amount, std::size_t>> remainders;
    Amount shared = 0;
    for (std::size_t i = 0; i < losses.size(); ++i) {
      killedShares[i] = archersFell * losses[i].before / soldiers;
      shared += killedShares[i];
      remainders.emplace_back(archersFell * losses[i].before % soldiers, i);
    }
    std::stable_sort(remainders.begin(), remainders.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t k = 0; shared < archersFell && k < remainders.size(); ++k, ++shared)
      ++killedShares[remainders[k].second];
  }
  bool first = true;
  Amount attackersBefore = 0, attackersAfter = 0;
  std::size_t index = 0;
  for (const auto& [memberPtr, before, after] : losses) {
    Player& member = *memberPtr;
    const Amount personal = before / 10;
    addHonour(member, 0, personal, first ? allianceHonour : 0);
    first = false;
    if (soldiers > 0) tally(member, Tally::TroopsKilled, killedShares[index]);
    ++index;
    fileSiegeReport(member, record, outcome, before, after, personal);
    attackersBefore += before;
    attackersAfter += after;
  }
  tellTheBesieged(world, record, outcome, attackersBefore, attackersAfter, guards);
  tellOnWalls(world, record, fighters, allianceHonour);
}

namespace {

void checkJoin(City city, const MarchOrder& order) {
  Player& player = city.player();
  Json* siege = siegeOf(player.world(), ownAlliance(player));
  require(siege != nullptr, "the alliance lays no siege", kNoSiege);
  require(isWarOpen(player.world()), "the war is not open", kWarClosed);
  const Time now = player.now();
  require(integer(*siege, "siegeBeginTS") <= now && now < integer(*siege, "siegeEndTS") - kJoinClosesBeforeEnd,
          "the siege takes nobody now", kJoinClosed);
  require(integer(*siege, "siegeSlot") > 0, "the siege is full", kSiegeFull);
  require(order.knightId != 0, "a siege needs a knight");
  // One troop a member: the places are the alliance's, and a second knight would take another's.
  for (const auto& [key, troop] : (*siege)["troops"].items())
    require(integer(troop, "fromPlayerId") != player.id(), "the ruler has a troop in the siege already");
  Amount count = 0;
  for (const auto& [type, troops] : order.troops) count = checkedSum(count, troops);
  require(count <= kMostTroopsPerMarch, "too many troops for the war");
}

}  // namespace

void joined(const March& march) {
  Player& player = march.owner();
  const int id = allianceOf(player);
  Json& siege = *siegeOf(player.world(), id);
  Amount soldiers = 0;
  for (const auto& [type, count] : march.troops()) soldiers += count;
  const Json troop = siegeTroop(player, march.home(), march.number("knightId"), soldiers, march.id());
  siege["troops"][troopKey(player.id(), march.number("knightId"))] = troop;
  add(siege["siegeSlot"], -1);
  march.moveLegEnd(integer(siege, "marchedEtaTS"));
  Json push = troop;
  push.erase("marchId");
  push.update({{"id", march.id()}, {"siegeId", integer(siege, "event")}, {"fromAllianceId", id}, {"status", 1}});
  tellMembers(player.world(), id, 9001, push);
}

void checkWarMarch(City city, const MarchOrder& order) {
  if (order.type == kJoinSiege) return checkJoin(city, order);
  checkCastleMarch(city, order);
}

void arrived(const March& march) {
  if (march.type() == kAttackCastle) return attackCastle(march);
  if (march.type() == kReinforceCastle) return guardCastle(march);
  // The battle is the siege's own event; a troop whose siege is gone goes home.
  if (march.status() == March::Outbound) march.turnHome();
}

namespace {

/// A ruler who leaves his alliance, or is turned out of it, takes his troops out of its siege: before it sets out they
/// are home at once, as if recalled; on the road they turn back. Nobody fights for an alliance that he has left.
[[maybe_unused]] const bool leaversGoHome = [] {
  onLeaving().push_back([](World& world, int allianceId, int userId) {
    Json* siege = siegeOf(world, allianceId);
    if (!siege) return;
    Player& leaver = world.player(userId);
    Json& troops = (*siege)["troops"];
    for (auto entry = troops.begin(); entry != troops.end();) {
      const Json troop = *entry;
      if (integer(troop, "fromPlayerId") != userId) {
        ++entry;
        continue;
      }
      entry = troops.erase(entry);
      add((*siege)["siegeSlot"], 1);
      if (const auto march = March::find(leaver.city(static_cast<int>(integer(troop, "fromCityId"))),
                                         static_cast<int>(integer(troop, "marchId")))) {
        if (world.now() < integer(*siege, "siegeEndTS"))
          march->end(march->home());
        else
          march->turnBack();
      }
      tellMembers(world, allianceId, 9002,
                  {{"siegeId", integer(*siege, "event")},
                   {"fromAllianceId", allianceId},
                   {"fromPlayerId", userId},
                   {"knightId", troop["knightId"]}});
    }
  });
  return true;
}();

const Feature feature("allianceSiege", [](Feature& feature) {
  feature.after = {"allianceWar"};
  feature.endpoint("allianceSiege.php", "_ac", "getSiege", siegeInfo);
  feature.endpoint("allianceSiege.php", "_ac", "start", startSiege);
  feature.endpoint("allianceSiege.php", "_ac", "recall", recallTroop);
  feature.event(kStrike, strike);
});

}  // namespace
}  // namespace realm::allianceWar
