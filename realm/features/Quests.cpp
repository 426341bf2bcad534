// Quests: which a player sees, whether an objective is met, and the rewards of a claim. The level quests are claimed
// here too, once the player has reached their level.
#include <algorithm>

#include "realm/Feature.h"
#include "realm/features/Buildings.h"
#include "realm/features/GameCenter.h"
#include "realm/features/Quests.h"

namespace realm {
namespace {

// A level quest's id is 11000 plus its level, so 11002 stands for level 2 and 11200 for level 200.
// openQuests builds ids by the same sum, so the base and the range must change together.
constexpr int kLevelQuestBase = 11000, kFirstLevelQuest = 11002, kLastLevelQuest = 11200;
constexpr int kAlreadyClaimed = 1701;
// Values of a definition's objective.a0, which objectiveMet switches on.
constexpr int kBuildingLevelGoal = 1, kResearchGoal = 2, kTroopGoal = 3, kDefenceGoal = 4, kStoreGoal = 5,
              kFigureGoal = 6, kWildsGoal = 7, kStockGoal = 9, kBuildingCountGoal = 15, kSpecialGoal = 999;
// Subjects of a figure goal that figureOf checks before it falls back to reading the number as a
// building type.
constexpr int kTaxIncome = 0, kRoomForPeople = 9;

bool isLevelQuest(int id) { return id >= kFirstLevelQuest && id <= kLastLevelQuest; }

// The reference points into the game data. An id without a definition is refused here, so callers
// may use the result unchecked.
const Json& definitionOf(const Player& player, int questId) {
  const Json& definition = at(player.gameData(), keyOf("questlist.q", questId));
  require(definition.is_object(), "no such quest");
  return definition;
}

// An entry of whatever value counts as claimed, as long as it is not null. isOpen is stricter with
// prerequisites, which need the string "1".
bool isClaimed(Player& player, int questId) {
  const Json& entry = at(player.seed(), keyOf("quests.q", questId));
  return !entry.is_null();
}

/// Open when it is in the player's order, its level is reached and what it needs has been claimed.
bool isOpen(Player& player, int questId, const Json& definition) {
  const Json& order = player.seed()["questdisplayorder"];
  // The order must hold ids as numbers: a quoted id would not compare equal, and its quest would
  // stay shut.
  if (std::ranges::find(order, Json(questId)) == order.end()) return false;
  if (definition.contains("levelreq") && player.level() < integer(definition, "levelreq")) return false;
  const Json& prerequisite = at(definition, "prerequisite");
  if (!prerequisite.is_string()) return true;
  const std::string& needs = prerequisite.get_ref<const std::string&>();
  // Walks a comma-separated list: "1001,,1002" gives 1001, an empty part that is skipped, and
  // 1002. Each part has to pass, so the first that fails closes the quest.
  for (std::size_t start = 0; start < needs.size();) {
    // When no comma is left, find returns npos; the min turns that into the end of the string, so
    // the last part is read whole and the loop then stops.
    const std::size_t end = std::min(needs.find(',', start), needs.size());
    const std::string part = needs.substr(start, end - start);
    start = end + 1;
    if (part.empty()) continue;
    const Json& entry = at(player.seed(), "quests.q" + part);
    if (entry.is_null()) return false;
    // For 9999 and 99999 an entry that is not null is enough; other ids need the string "1", which
    // claim, openQuests and grantOnce write.
    if (part != "9999" && part != "99999" && !(entry.is_string() && entry.get_ref<const std::string&>() == "1"))
      return false;
  }
  return true;
}

// Each building is an array with its type first and its level second. Two buildings of the type at
// levels 3 and 5 give 8.
Amount sumOfLevels(City city, int type) {
  Amount sum = 0;
  for (const Json& building : city.seed("buildings"))
    if (integer(building.at(0)) == type) sum += integer(building.at(1));
  return sum;
}

// The tax rate is a percentage: a rate of 20 over 1000 people gives about 200. The result is a
// double, so objectiveMet compares it without rounding.
double figureOf(City city, int subject) {
  if (subject == kTaxIncome) return city.taxRate() * 0.01 * static_cast<double>(city.people(People::Population));
  if (subject >= Food && subject <= Iron)
    return static_cast<double>(city.production(city.player().now()).base[subject]);
  if (subject == kRoomForPeople) return static_cast<double>(city.people(People::Cap));
  return static_cast<double>(sumOfLevels(city, subject));
}

// A tileType of 0 accepts tiles of every type; the level is a minimum, and one tile is enough.
bool holdsWilds(City city, int tileType, int level) {
  return std::ranges::any_of(city.seed("wilderness"), [&](const Json& tile) {
    return (tileType == 0 || integer(tile, "tileType") == tileType) && integer(tile, "tileLevel") >= level;
  });
}

// These quests are told apart by id, and the target in their definition is not consulted. A
// special quest without a case here cannot be met.
bool specialMet(City city, int questId) {
  Player& player = city.player();
  const Json& items = player.seed()["items"];
  const auto owns = [&](int item) { return integer(at(items, keyOf("i", item))); };
  switch (questId) {
    case 1082:
      return integer(player.seed(), "allianceDiplomacies.allianceId") > 0;
    case 1502:
      return player.cities().size() > 1;
    case 8003:
      return owns(1101) >= 4 || owns(1102) >= 2 || owns(1103) >= 1;
    case 8004:
      return owns(1103) >= 4 || owns(1104) >= 3 || owns(1105) >= 10;
    case 999001:
      return !city.seed("knights").empty();
    case 999002:
      return std::ranges::any_of(
          std::array{"combatKnightId", "intelligenceKnightId", "politicsKnightId", "resourcefulnessKnightId"},
          [&](const char* post) { return integer(city.seed("leaders"), post) > 0; });
    case 999010:
      return city.taxRate() == 20;
    case 999020:
      // Met while the player holds none of the item, whether it was used up or never owned.
      return owns(10020) == 0;
    default:
      return false;
  }
}

bool objectiveMet(City city, int questId, const Json& definition) {
  const int type = static_cast<int>(integer(definition, "objective.a0"));
  const int subject = static_cast<int>(integer(definition, "objective.a1"));
  const Amount target = integer(definition, "objective.a2");
  // Comes before the switch, so a level quest is judged by the player's level whatever objective
  // type its definition gives.
  if (isLevelQuest(questId)) return city.player().level() >= target;
  switch (type) {
    case kSpecialGoal:
      return specialMet(city, questId);
    case kWildsGoal:
      return holdsWilds(city, subject, static_cast<int>(target));
    case kBuildingLevelGoal:
      return city.buildingLevel(subject) >= target;
    case kResearchGoal:
      return city.player().researchLevel(subject) >= target;
    case kTroopGoal:
      return city.troops(subject) >= target;
    case kDefenceGoal:
      return integer(at(city.seed("fortifications"), keyOf("fort", subject))) >= target;
    case kStoreGoal:
    case kStockGoal:
      return city.amount(static_cast<Resource>(subject)) >= target;
    case kFigureGoal:
      return figureOf(city, subject) >= static_cast<double>(target);
    case kBuildingCountGoal:
      return city.buildingCount(subject) >= target;
    default:
      // A type without a case counts as met only when it asks for nothing: type 8 with target 0
      // passes, with target 1 it does not.
      return type <= kSpecialGoal && target <= 0;
  }
}

// One city has to meet the objective by itself; nothing is added up between them. Two cities with
// 300 troops each do not meet a target of 500. The preferred city is tried first, the rest in
// their usual order.
bool metAnywhere(Player& player, int preferredCity, int questId, const Json& definition) {
  std::vector<City> cities = player.cities();
  std::ranges::stable_partition(cities, [&](const City& city) { return city.id() == preferredCity; });
  return std::ranges::any_of(cities, [&](const City& city) { return objectiveMet(city, questId, definition); });
}

/// Gives the quest's rewards, into the city that the client names as its current one.
void grant(City city, int questId, const Json& definition) {
  Player& player = city.player();
  const Json& reward = at(definition, "reward");
  Goods goods;
  // Negative amounts are raised to 0, so a reward can never take resources away.
  for (const Resource resource : {Gold, Food, Lumber, Stone, Iron})
    goods[resource] = std::max<Amount>(0, integer(reward, "a0.a" + std::to_string(resource)));
  city.gain(goods);
  for (const Json& entry : at(reward, "a1"))
    if (integer(entry, "a0") > 0 && integer(entry, "a1") > 0)
      city.addTroops(static_cast<int>(integer(entry, "a0")), integer(entry, "a1"));
  for (const Json& entry : at(reward, "a2"))
    if (integer(entry, "a0") > 0 && integer(entry, "a1") > 0)
      player.addItems(static_cast<int>(integer(entry, "a0")), integer(entry, "a1"));
  if (const Amount gems = integer(reward, "a3.a0"); gems > 0) player.addGems(gems);
  if (const Amount might = integer(reward, "a3.a1"); might > 0) player.addMight(might);
  // The level replaces the stored title rather than being added to it.
  if (const Amount level = integer(reward, "a3.a2"); level > 0) player.seed()["player"]["title"] = level;
  // These quests ask for a set of tokens, and take one of each.
  const auto spend = [&](std::initializer_list<int> tokens) {
    for (const int token : tokens) {
      Json& owned = player.seed()["items"][keyOf("i", token)];
      // Stops at 0, so a token that the player does not hold is left at none instead of going
      // negative.
      owned = std::max<Amount>(0, integer(owned) - 1);
    }
  };
  if (questId == 8003) spend({1101, 1102, 1103});
  if (questId == 8004) spend({1103, 1104, 1105});
  gameCenter::questClaimed(player, questId);
}

// Every check refuses by throwing before grant changes anything, so a refused claim pays nothing.
// The quest is marked once its rewards are in.
Json claim(Call& call) {
  Player& player = call.player();
  const int questId = call.form.number("qid");
  // The rewards go to rcid, while cid only says which city is tested first. The city that is paid
  // need not be the one that meets the objective.
  const City target = call.city("rcid");
  const Json& definition = definitionOf(player, questId);
  // Asked before the other conditions, so a repeated claim is answered with its own code, 1701.
  require(!isClaimed(player, questId), "that quest has been claimed", kAlreadyClaimed);
  // Level quests need not stand in the display order; the objective check below still holds them
  // to the player's level.
  if (!isLevelQuest(questId)) require(isOpen(player, questId, definition), "that quest is not open");
  const int cid = static_cast<int>(call.form.number("cid", 0));
  require(metAnywhere(player, cid, questId, definition), "that quest's objective is not met");
  grant(target, questId, definition);
  player.seed()["quests"][keyOf("q", questId)] = "1";
  return {{"updateSeed", player.updateSeed()}};
}

void openQuests(Player& player) {
  const Json& orders = at(player.gameData(), "questOrders");
  Json& seed = player.seed();
  seed["questdisplayorder"] = at(orders, "display");
  seed["questrecommendationorder"] = at(orders, "recommended");
  // Starts from an empty record, so it has to come before the marks below.
  seed["quests"] = Json::object();
  // A ruler who has played for a while has claimed what lay on the way, the rewards of the levels passed too.
  for (int level = 2; level <= player.level() && kLevelQuestBase + level <= kLastLevelQuest; ++level)
    seed["quests"][keyOf("q", kLevelQuestBase + level)] = "1";
  // Only ids under this bound may start as claimed. With 1030, quest 1004 is considered and 1030
  // itself is not; with 0, no positive id is.
  const Amount below = player.byScenario<Amount>(0, 1030, 2000);
  for (const Json& id : seed["questdisplayorder"]) {
    const int questId = id.get<int>();
    if (questId >= below) continue;
    // Marks the quest without paying its rewards and without asking for its prerequisites. An id
    // in the order that has no definition is refused by definitionOf, which would break off the
    // setup.
    if (metAnywhere(player, 0, questId, definitionOf(player, questId))) seed["quests"][keyOf("q", questId)] = "1";
  }
}

/// The order in which the ledger recommended quests until the cottage's and the farm's next level joined its head.
const Json kEarlierRecommendations =
    Json::array({1001, 1002, 1003, 1004, 1020, 1111, 2011, 1030, 3001, 1040, 7001, 1021, 1022, 1023, 1502});

/// A player stored with the ledger's earlier order takes today's, which the first-time tutorial speaks by; an order
/// that was set for the player otherwise stays.
void recommendInTodaysOrder(Player& player, Json& seed) {
  // The stored list must match the earlier one in full, ids and sequence; a single difference
  // leaves it alone. The new order is written to the player's record and to the seed passed in.
  Json& stored = player.seed()["questrecommendationorder"];
  if (stored != kEarlierRecommendations) return;
  stored = at(player.gameData(), "questOrders.recommended");
  seed["questrecommendationorder"] = stored;
}

const Feature quests("quests", [](Feature& feature) {
  // openQuests tests objectives against buildings, research, troops and knights, so those must be
  // in place before it runs.
  feature.after = {"buildings", "research", "troops", "knights"};
  feature.endpoint("quest.php", claim);
  feature.newPlayer = openQuests;
  feature.seed = recommendInTodaysOrder;
  feature.agree = [](Player&, Agreement& agreement) { agreement.same("quests"); };
});

}  // namespace

// Unlike claim, this checks neither the display order, the prerequisites nor the objective: the
// caller decides that the quest is earned. A missing definition or an earlier claim returns false
// instead of throwing.
bool quests::grantOnce(City city, int questId) {
  Player& player = city.player();
  const Json& definition = at(player.gameData(), keyOf("questlist.q", questId));
  if (!definition.is_object() || isClaimed(player, questId)) return false;
  grant(city, questId, definition);
  player.seed()["quests"][keyOf("q", questId)] = "1";
  return true;
}

}  // namespace realm
