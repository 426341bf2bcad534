// What a report leads to: the state of the city that it was fought at, and the closing of a city beaten in it.
#include "realm/features/Reports.h"

#include "realm/Feature.h"
#include "realm/features/Alliances.h"
#include "realm/features/Gear.h"
#include "realm/features/KnightSkills.h"
#include "realm/features/Mail.h"
#include "realm/features/Mounts.h"
#include "realm/world/Tile.h"

namespace realm {

namespace {

/// The arms that the knight wears, as a battle report lists them: the armoury's own records, read in place, each
/// skill with the jewel socket of its place.
Json reportGearOf(Player& player, Amount knightId) {
  constexpr int kReportSlots = 6;
  Json report = Json::object();
  const Json& arms = at(player.own("gear"), "arms");
  if (knightId <= 0 || !arms.is_object()) return report;
  for (const auto& [key, arm] : arms.items()) {
    if (integer(arm, "status") != 1 || integer(arm, "knight") != knightId) continue;
    Json skill = Json::object();
    const auto sockets = gear::jewelSockets(player, integer(arm, "uid"));
    for (int slot = 1; slot <= kReportSlots; ++slot) {
      const Json& held = at(arm, keyOf("s.s", slot));
      skill[keyOf("sk", slot)] = held.is_object() ? integer(held, "i") : 0;
      skill[keyOf("sl", slot)] = sockets[std::size_t(slot - 1)];
    }
    report[key] = {{"ls", integer(arm, "ls")},    {"hp", integer(arm, "hp")},
                   {"at", integer(arm, "at")},    {"tr", integer(arm, "tr")},
                   {"type", integer(arm, "gid")}, {"level", integer(arm, "cl")},
                   {"r", integer(arm, "r")},      {"skill", skill}};
  }
  return report;
}

}  // namespace

void reports::describeKnight(Json& body, int side, Player& ruler, const Json* knight) {
  if (!knight || !knight->is_object()) return;
  const std::string s = "s" + std::to_string(side);
  const Amount id = integer(*knight, "knightId");
  body[s + "Kid"] = id;
  body[s + "kName"] = text(at(*knight, "knightName"));
  // The knight's city by its place among the ruler's cities, as his name and portrait are kept.
  int order = 1;
  for (const City city : ruler.cities())
    if (city.id() == integer(*knight, "cityId")) order = city.order();
  body[s + "Order"] = order;
  body[s + "KLv"] = integer(*knight, "knightLevel");
  body[s + "Race"] = ruler.race();
  body[s + "kStar"] = integer(*knight, "knightName") / 1000;
  body[s + "Gear"] = reportGearOf(ruler, id);
  body[s + "KnightSkill"] = skillReportOf(*knight);
  body[s + "Mount"] = mountReportOf(ruler, id);
}

namespace {

constexpr int kCityTile = 51;

const Json& ownReport(Call& call) {
  const Json* report = mail::findReport(call.player(), call.form.amount("reportId", 1));
  require(report != nullptr, "no such report");
  return *report;
}

/// A report that the player may read: one of his own, or one of his alliance's that a member of it keeps, as the
/// alliance's list of reports shows them.
const Json& readableReport(Call& call) {
  const Amount reportId = call.form.amount("reportId", 1);
  if (const Json* own = mail::findReport(call.player(), reportId)) return *own;
  if (const int alliance = allianceOf(call.player()); alliance > 0)
    for (const auto& [key, member] : at(allianceRecord(call.world, alliance), "members").items()) {
      const Json* report = mail::findReport(call.world.player(std::stoi(key)), reportId);
      if (report &&
          (integer(*report, "side0AllianceId") == alliance || integer(*report, "side1AllianceId") == alliance))
        return *report;
    }
  throw Refusal(Refusal::NotAllowed, "no such report");
}

/// 0 while the city of the report is open, 1 once it is closed; the practice realm closes none. Every report opens
/// with this question, so one fought elsewhere is answered the same way.
Json cityState(Call& call) {
  readableReport(call);
  return {{"state", 0}};
}

/// The battle function is switched off in the seed, so a request to close a city is refused, whatever it names.
Json closeCity(Call& call) {
  const Json& report = ownReport(call);
  require(integer(report, "side1PlayerId") == call.player().id(), "only the attacker may close the city");
  require(integer(report, "side0TileType") == kCityTile, "the report is not of a city");
  throw Refusal(Refusal::NotAllowed, "the realm closes no cities");
}

/// One side's troops as a report tells them: (troop key, fought, survived), all of one race.
Json troops(int race, const std::vector<std::tuple<std::string, Amount, Amount>>& rows) {
  Json group = Json::object();
  for (const auto& [key, fought, survived] : rows)
    group[key] = {{"a0", fought}, {"a1", survived}, {"a2", fought - survived}, {"a3", 0}};
  return {{keyOf("r", race), group}};
}

Json entryFor(City home, Amount type, Spot target, int tileType, int level) {
  return {{"marchType", type},        {"marchTypeState", 0},       {"side1PlayerId", home.player().id()},
          {"side1CityId", home.id()}, {"side1XCoord", home.x()},   {"side1YCoord", home.y()},
          {"side0PlayerId", 0},       {"side0TileType", tileType}, {"side0TileLevel", level},
          {"side0XCoord", target.x},  {"side0YCoord", target.y},   {"might", 0}};
}

/// The troops that a scenario's capital keeps, as report keys; the first three.
std::vector<std::string> troopKeys(City home) {
  std::vector<std::string> keys;
  for (const auto& [key, count] : home.seed("units").items())
    if (keys.size() < 3) keys.push_back(keyOf("u", idOf(key)));
  while (keys.size() < 3) keys.push_back(keyOf("u", Amount(keys.size()) + 1));
  return keys;
}

/// Goods sent from one of the ruler's cities to another, as a transport's or a reassignment's report tells them.
void fileDelivery(City from, City to, Amount type, Json body) {
  Json entry = entryFor(from, type, Spot::of(to), 51, 1);
  entry["side0PlayerId"] = to.player().id();
  entry["side0CityId"] = to.id();
  entry["boxContent"] = std::move(body);
  mail::fileReport(from.world(), std::move(entry));
}

/// What a scenario's ruler finds among his reports on the first day: two camps sacked and one that held, a scout of a
/// camp, and goods and troops moved between his cities.
void startReports(Player& player) {
  if (!player.isHuman() || player.scenario() == Scenario::Fresh) return;
  const City home = player.capital();
  const Json& knights = home.seed("knights");
  const Json* knight = knights.empty() ? nullptr : &knights.begin().value();
  const auto keys = troopKeys(home);
  const int race = player.race();
  struct Raid {
    int level;
    bool won;
    Amount sent, fell, defenders;
  };
  for (const Raid raid : {Raid{3, true, 500, 12, 240}, Raid{5, true, 900, 41, 620}, Raid{8, false, 600, 600, 1800}}) {
    const Spot camp{home.x() + raid.level, home.y() - 2};
    Json entry = entryFor(home, 4, camp, 51, raid.level);
    entry["marchTypeState"] = raid.won ? 1 : 0;
    Json body = {{"winner", raid.won ? 1 : 0}, {"FXId", 0}, {"rnds", raid.won ? 3 : 6}};
    body["fght"] = {{"s0", troops(0, {{"u5", raid.defenders, raid.won ? 0 : raid.defenders / 2}})},
                    {"s1", troops(race, {{keys[0], raid.sent / 2, raid.won ? raid.sent / 2 - raid.fell / 2 : 0},
                                         {keys[1], raid.sent / 3, raid.won ? raid.sent / 3 - raid.fell / 3 : 0},
                                         {keys[2], raid.sent / 6, raid.won ? raid.sent / 6 - raid.fell / 6 : 0}})}};
    const Amount share = raid.won ? raid.level * raid.level : 0;
    body["loot"] = {{"a0", 500 * share},
                    {"a1", 3000 * share},
                    {"a2", 2000 * share},
                    {"a3", 1000 * share},
                    {"a4", 1000 * share},
                    {"a7", 0},
                    {"a8", 0}};
    reports::describeKnight(body, 1, player, knight);
    entry["boxContent"] = body;
    mail::fileReport(player.world(), std::move(entry));
  }
  reports::fileScoutReport(home, tileAt(player.world(), {home.x() + 4, home.y() + 3}), false);
  const auto cities = player.cities();
  if (cities.size() < 2) return;
  fileDelivery(home, cities[1], 1,
               {{"gold", 5000}, {"resource1", 20000}, {"resource2", 12000}, {"resource3", 8000}, {"resource4", 6000}});
  fileDelivery(cities[1], home, 5,
               {{"gold", 0}, {"resource1", 4000}, {"unts", {{keyOf("r", race), {{keys[0], 120}, {keys[1], 80}}}}}});
}

const Feature reportsFeature("reports", [](Feature& feature) {
  feature.endpoint("getPlayerCityState.php", cityState);
  feature.endpoint("closePlayerCity.php", closeCity);
  feature.after = {"mail", "knights", "gear", "mounts", "troops"};
  feature.newPlayer = startReports;
});

}  // namespace
}  // namespace realm
