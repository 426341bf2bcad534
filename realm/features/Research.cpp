// The academy: each level of a technology costs and takes twice as much as the one before.
#include <algorithm>
#include <map>

#include "realm/Feature.h"
#include "realm/features/AllianceHelp.h"
#include "realm/features/SpeedUps.h"

namespace realm {
namespace {

constexpr int kTopLevel = 10;
constexpr int kAcademy = 11, kStorehouse = 9, kReedmereStorehouse = 25, kHollowpeaksStorehouse = 28;
constexpr float kBonusPerScholarLevel = 0.005f;
constexpr Amount kExperiencePerLevel = 20, kMightPerLevel = 25;

/// The members of an entry of "queue_tch".
enum Field { Technology, Level, Start, End, Progress, Duration };

const Json& technologyOf(Player& player, int id) {
  const Json& row = at(player.gameData(), keyOf("researchData.t", id));
  require(!row.is_null(), "no such technology");
  return row;
}

/// A pair holds a mode and a value: in mode 1 the value itself is needed, in any other it is added to a base.
Amount needOf(const Json& pair, Amount base) { return integer(pair, "a1") + (integer(pair, "a0") == 1 ? 0 : base); }

void checkRequirements(City city, const Json& row, int level) {
  Json needs{{keyOf("r1_", kAcademy), level}};
  if (const Json& rank = at(row, "r.r11.p2"); !rank.is_null()) needs["r11"] = needOf(rank, city.player().level());
  for (const auto& building : at(row, "r.r1").items()) {
    int type = idOf(building.key());
    if (type == kStorehouse && city.order() == kReedmereOrder) type = kReedmereStorehouse;
    if (type == kStorehouse && city.order() == kHollowpeaksOrder) type = kHollowpeaksStorehouse;
    Json& need = needs[keyOf("r1_", type)];
    need = std::max(integer(need), needOf(building.value(), level));
  }
  for (const auto& technology : at(row, "r.r2").items())
    needs[keyOf("r2_", idOf(technology.key()))] = needOf(technology.value(), level);
  city.requireLevels(needs);
}

/// In single precision, as the client works it out.
Time durationOf(City city, int id, int level) {
  static const std::map<int, Time> kFirstTimes{{1, 30}, {2, 40}, {3, 50}, {4, 60}, {6, 30}, {18, 70}};
  if (level == 1 && kFirstTimes.contains(id)) return kFirstTimes.at(id);
  const Amount scholar = integer(city.seed("leaders"), "intelligenceKnightId");
  const Amount scholarLevel = integer(city.seed("knights"), keyOf("knt", scholar) + ".knightLevel");
  const auto seconds = static_cast<float>(integer(technologyOf(city.player(), id), "c.a10") << (level - 1));
  return static_cast<Time>(seconds * (1 / (1 + kBonusPerScholarLevel * static_cast<float>(scholarLevel))));
}

void learn(Player& player, int id, int level) {
  player.seed()["tech"][keyOf("tch", id)] = level;
  player.addExperience(kExperiencePerLevel * level);
  player.addMight(kMightPerLevel * level * level);
}

/// Gems can also stand in for the resources, but then for all of them, and the city keeps what it had; the price
/// tells which, and any other is refused, as a building's is, rather than take more gems than the price unseen.
/// Auralite is never bought.
Json buy(Call& call, City city, int id, int level, const Goods& cost) {
  constexpr const char* kRateKey = "buy_upgrade_rate_research";
  Player& player = city.player();
  Amount resources = 0;
  for (const Resource resource : kResources) resources += cost[resource];
  const Amount offered = call.form.amount("gems");
  const Time duration = durationOf(city, id, level);
  if (resources > 0 && offered == gemPrice(player, duration, resources, kRateKey)) {
    city.spend({{Auralite, cost[Auralite]}});
  } else {
    require(offered == gemPrice(player, duration, 0, kRateKey), "that is not the price");
    city.spend(cost);
  }
  const bool isWorldGem = player.spendGems(offered);
  learn(player, id, level);
  return {{"isWorldGem", isWorldGem}, {"updateSeed", player.updateSeed()}};
}

Json research(Call& call) {
  const City city = call.city();
  Player& player = city.player();
  const int id = call.form.number("tid");
  const int level = call.form.number("lv", 1, kTopLevel);
  const Json& row = technologyOf(player, id);
  require(level == player.researchLevel(id) + 1, "that is not the next level");
  require(city.seed("queue_tch").empty(), "the academy is busy");
  for (const City other : player.cities())
    require(integer(other.seed("queue_tch"), "a0.0") != id, "another city is researching that");
  checkRequirements(city, row, level);

  const Goods cost = Goods::ofCost(at(row, "c")) * (Amount{1} << (level - 1));
  if (call.form.has("gems")) return buy(call, city, id, level, cost);

  city.spend(cost);
  const Time duration = durationOf(city, id, level);
  const int helps = allianceHelp::helpsAllowed(city);
  city.seed("queue_tch")["a0"] = {id, level, call.now(), call.now() + duration, 0, duration, 0, 0, helps};
  city.own("research")["event"] = player.schedule(call.now() + duration, "researched", {{"city", city.id()}});
  return {{"timeNeeded", duration}, {"help_cur", 0}, {"help_max", helps}, {"updateSeed", player.updateSeed()}};
}

void finish(Player& player, const Json& event) {
  Json& queue = player.city(event["city"]).seed("queue_tch");
  learn(player, queue["a0"][Technology], queue["a0"][Level]);
  queue.clear();
}

/// A research whose end has passed with no event to finish it, as one written into a stored state has, is finished
/// once the player's time is brought past its end.
void finishOverdue(Player& player, Time, Time to) {
  for (const City city : player.cities()) {
    Json& queue = city.seed("queue_tch");
    const Json& research = city.own("research");
    if (queue.empty() || !queue.contains("a0") || (research.contains("event") && !research["event"].is_null()))
      continue;
    if (integer(queue["a0"][End]) > to) continue;
    learn(player, queue["a0"][Technology], queue["a0"][Level]);
    queue.clear();
  }
}

const SpeedUpKind speedUp(SpeedUpKind::Research, [](Call& call) {
  const City city = call.city();
  require(!city.seed("queue_tch").empty(), "nothing is being researched");
  const auto moveEnd = [city](Time end) {
    Json& entry = city.seed("queue_tch")["a0"];
    add(entry[Start], end - integer(entry[End]));
    entry[End] = end;
    city.world().reschedule(integer(city.own("research"), "event"), end);
  };
  return Timer{integer(city.seed("queue_tch")["a0"][End]), moveEnd};
});

/// The first technologies stand a little higher than the rest, and those of the race cities are still unknown.
void startPlayer(Player& player) {
  constexpr int kLastOfTheFields = 4, kFirstRare = 18;
  for (const auto& row : at(player.gameData(), "researchData").items()) {
    const int id = idOf(row.key());
    const int established = id <= kLastOfTheFields ? 3 : id < kFirstRare ? 2 : 0;
    player.seed()["tech"][keyOf("tch", id)] = player.byScenario(0, established, kTopLevel - (id >= kFirstRare));
  }
}

const Feature academy("research", [](Feature& feature) {
  feature.endpoint("research.php", research);
  feature.event("researched", finish);
  feature.newCity = [](City city) { city.seed("queue_tch"); };
  // Another device of the ruler's learns from every refresh what the academies are studying, and what is learnt.
  feature.repeated = {"queue_tch", "tech"};
  feature.newPlayer = startPlayer;
  feature.settle = finishOverdue;
  feature.agree = [](Player&, Agreement& agreement) { agreement.same("tech"); };
});

}  // namespace
}  // namespace realm
