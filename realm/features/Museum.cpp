// The museum: weekly exchange events, some of them phases of a series that open one after the other, and lasting
// artifacts, each a relic restored from fragments as often as the museum still offers it. Pieces are items or arms;
// an arm given in exchange must be the player's, stored, unlocked and without jewels, and leaves him for good.
#include <algorithm>
#include <set>

#include "realm/Feature.h"
#include "realm/Speech.h"
#include "realm/features/Gear.h"

namespace realm {
namespace {

// The values that the form's "towerType" may have; towerOf refuses others.
constexpr int kMuseum = 20, kReedmereMuseum = 24, kHollowpeaksMuseum = 27;
// Codes handed to require in place of a general refusal, so the client can tell the reasons apart.
constexpr int kEnded = 9701, kLimitReached = 9702, kPhaseLocked = 9703, kChooseGear = 9704, kSoldOut = 9705;
// The most exchanges that one batchCount may ask for.
constexpr Amount kMostAtOnce = 100;
constexpr Time kWeek = 7 * kDay;

// What one exchange takes of one piece. The id is an item or an arm, and gear::isGear decides
// which.
struct PieceRule {
  int id;
  Amount need;
};

// One weekly exchange: amount is given each time, limit is how often a player may make it in a
// week. A series of 0 stands alone. In a series, unlock is how often this phase must be made
// before the next one opens.
struct EventRule {
  int id, tower;
  const char* name;
  int reward;
  Amount amount;
  Amount limit;
  std::vector<PieceRule> pieces;
  int series = 0, phase = 0;
  Amount unlock = 0;
};

// Here offered is a total for good, not for a week. The category is an index into kCategoryIcons,
// and order is the place within it.
struct ArtifactRule {
  int id, category, order;
  int reward;
  Amount amount;
  Amount offered;
  std::vector<PieceRule> pieces;
};

// Arms of the gear table: a stored sword and a stored cloak of the starting stock.
constexpr int kPlainSword = 11001, kKnightsBlade = 11035;

// The ids are also the keys of the players' saved counts, such as "e111", so changing one forgets
// what was made under it. The stock below takes its rule by position, so a row put in before 111
// would shift it. Phases of a series must be numbered from 1 without a gap, as runningEvent looks
// for the phase before.
const std::vector<EventRule>& eventRules() {
  static const std::vector<EventRule> rules = {
      {101, kMuseum, "Coin Collector", 2101, 1, 5, {{20414, 3}, {20415, 1}}},
      {102, kMuseum, "The Armourer's Trade", 10005, 1, 3, {{kPlainSword, 1}, {20412, 2}}},
      {103, kMuseum, "Scholar's Bounty", 3, 5, 10, {{20412, 2}, {20413, 2}}},
      {111, kMuseum, "The Lost Expedition", 2, 3, 5, {{20413, 2}}, 7, 1, 3},
      {112, kMuseum, "The Lost Expedition", 10006, 1, 3, {{20410, 1}, {20413, 1}}, 7, 2, 2},
      {113, kMuseum, "The Lost Expedition", 2102, 1, 1, {{20411, 1}, {20410, 2}}, 7, 3, 1},
      {121, kReedmereMuseum, "Tidal Offerings", 2101, 1, 5, {{20415, 2}}},
      {131, kHollowpeaksMuseum, "Echoes of the Deep Veins", 2101, 1, 5, {{20416, 2}}},
  };
  return rules;
}

// The saved tallies hang on these ids, as "a201"; a changed id would offer the artifact anew in
// full.
const std::vector<ArtifactRule>& artifactRules() {
  static const std::vector<ArtifactRule> rules = {
      {201, 0, 0, 6501, 1, 5, {{20410, 3}, {20411, 1}}},
      {202, 0, 1, 6502, 1, 3, {{20411, 2}, {20414, 4}, {20415, 1}, {20416, 1}}},
      {203, 1, 0, 6503, 1, 5, {{20415, 2}, {20416, 2}}},
      {204, 1, 1, 6505, 1, 2, {{20415, 3}, {20417, 1}}},
      {205, 2, 0, 6504, 1, 2, {{kPlainSword, 1}, {20412, 2}}},
      {206, 2, 1, kKnightsBlade, 1, 1, {{20410, 2}, {20417, 2}}},
      {207, 3, 0, 6506, 1, 1, {{20412, 5}, {20413, 3}}},
  };
  return rules;
}

// One icon for each category, in order. listArtifacts runs over this array, so a rule with a new
// category needs a new entry here.
const char* const kCategoryIcons[] = {"i6501", "i6503", "i6504", "i6506"};

// Weeks are counted from time zero: any moment on day 17 belongs to the week that began with day
// 14.
Time weekOf(Time now) { return now - now % kWeek; }

// Creates the state on first use, so callers can read and write below it without a check of their
// own.
Json& stateOf(Player& player) {
  Json& state = player.own("museum");
  if (!state.is_object()) state = {{"events", Json::object()}, {"artifacts", Json::object()}};
  return state;
}

/// How often the player has made the exchange this week.
Amount madeThisWeek(Player& player, const EventRule& rule, Time now) {
  // A count is valid only with the week it was written in. An entry from an earlier week reads as
  // 0, so nothing has to reset the counts when a week ends.
  const Json& made = at(stateOf(player), "events." + keyOf("e", rule.id));
  return integer(made, "week") == weekOf(now) ? integer(made, "count") : 0;
}

// The new count is worked out before the entry is replaced. With 2 made this week, 3 more store 5;
// with 2 from last week, they store 3 under the new week.
void countMade(Player& player, const EventRule& rule, Time now, Amount times) {
  Json& made = stateOf(player)["events"][keyOf("e", rule.id)];
  made = {{"week", weekOf(now)}, {"count", madeThisWeek(player, rule, now) + times}};
}

// Offered 5 times and restored 3 times leaves 2. The floor of 0 matters if a rule's offer is
// lowered below what a player has already restored.
Amount artifactsLeft(Player& player, const ArtifactRule& rule) {
  return std::max<Amount>(0, rule.offered - integer(stateOf(player), "artifacts." + keyOf("a", rule.id)));
}

// The amounts are for a single exchange, whatever the batch.
Json exchangings(const std::vector<PieceRule>& pieces) {
  Json list = Json::array();
  for (const PieceRule& piece : pieces) list.push_back({{"crestId", piece.id}, {"amount", piece.need}});
  return list;
}

// A form that names no museum means kMuseum.
int towerOf(Call& call) {
  const int tower = call.form.numberOr("towerType", kMuseum);
  require(tower == kMuseum || tower == kReedmereMuseum || tower == kHollowpeaksMuseum, "no such museum",
          Refusal::Malformed);
  return tower;
}

// Counts rules, not what this player can still make: locked phases and used-up exchanges are
// included, which gives 6 for kMuseum and 1 for each of the others.
Amount runningCount(int tower) {
  return std::ranges::count_if(eventRules(), [tower](const EventRule& rule) { return rule.tower == tower; });
}

// Lists all of the museum's exchanges, even those locked or made to their limit. The client gets
// the count, the limit and the phase numbers to show that, while claimEvent enforces them.
Json listEvents(Call& call, int tower) {
  Player& player = call.player();
  const Time week = weekOf(call.now());
  Json events = Json::array();
  for (const EventRule& rule : eventRules()) {
    if (rule.tower != tower) continue;
    Json entry = {{"eventId", rule.id},
                  {"eventName", spoken(player, rule.name)},
                  {"startUnixtime", week},
                  {"endUnixtime", week + kWeek},
                  {"rewardItemId", rule.reward},
                  {"rewardItemAmount", rule.amount},
                  {"rewardLimit", rule.limit},
                  {"rewardCount", madeThisWeek(player, rule, call.now())},
                  {"exchangings", exchangings(rule.pieces)}};
    // Exchanges outside a series are sent without these three fields.
    if (rule.series > 0) {
      entry["seriesId"] = rule.series;
      entry["seriesPhase"] = rule.phase;
      entry["seriesUnlockReq"] = rule.unlock;
    }
    events.push_back(std::move(entry));
  }
  Json data = {{"events", events}};
  if (events.empty()) data["note"] = "";
  return {{"data", data}};
}

// An artifact with none left stays in the list with 0 available. Artifacts belong to no single
// museum, so the tower plays no part.
Json listArtifacts(Call& call) {
  Player& player = call.player();
  Json events = Json::array(), order = Json::object(), icons = Json::object();
  for (std::size_t category = 0; category < std::size(kCategoryIcons); ++category) {
    order[keyOf("c", Amount(category))] = category;
    icons[keyOf("c", Amount(category))] = kCategoryIcons[category];
  }
  for (const ArtifactRule& rule : artifactRules())
    events.push_back({{"eventId", rule.id},
                      {"category", rule.category},
                      {"orderIndex", rule.order},
                      {"rewardItemId", rule.reward},
                      {"rewardItemAmount", rule.amount},
                      {"available", artifactsLeft(player, rule)},
                      {"exchangings", exchangings(rule.pieces)}});
  return {{"data", {{"events", events}, {"categoryOrder", order}, {"categoryIcon", icons}}}};
}

// The tower is checked first, so an unknown one is refused for artifacts too.
Json roundTowerEvents(Call& call) {
  const int tower = towerOf(call);
  return call.form.textOr("type") == "artifact" ? listArtifacts(call) : listEvents(call, tower);
}

/// The reward of `times` exchanges, into the answer.
void giveReward(Player& player, int reward, Amount amount, Amount times, Json& answer) {
  // For items, four exchanges at 5 each add 20 in one go. Arms are made one by one, as each has a
  // uid of its own, by which the answer lists it.
  const Amount total = checkedProduct(amount, times);
  if (gear::isGear(player, reward)) {
    // Room is asked for the whole total before the first arm is made, so the loop does not run out
    // of it halfway.
    gear::requireRoom(player, total);
    Json gearList = Json::object();
    for (Amount made = 0; made < total; ++made) {
      Json arm = gear::grantArm(player, reward);
      gearList[keyOf("g", integer(arm, "uid"))] = std::move(arm);
    }
    answer["rewardGear"] = std::move(gearList);
    // The answer has a "reward" in both cases; for arms it is empty and "rewardGear" holds them.
    answer["reward"] = Json::object();
    return;
  }
  player.addItems(reward, total);
  answer["reward"] = {{std::to_string(reward), total}};
}

/// The item pieces, `times` over; refuses when the player has too few.
void takeItemPieces(Player& player, const std::vector<PieceRule>& pieces, Amount times) {
  // Arms are passed over here, as takeGearPieces takes them. Artifact 201 made twice takes 6 of
  // item 20410 and 2 of 20411.
  for (const PieceRule& piece : pieces)
    if (!gear::isGear(player, piece.id)) player.takeItems(piece.id, checkedProduct(piece.need, times));
}

/// The arms named in the form, one "consumeGear_<gear>" field per gear piece, each naming exactly as many arms.
Json takeGearPieces(Call& call, const std::vector<PieceRule>& pieces) {
  // The counts are not multiplied by a batch, which fits because gearClaim makes one exchange at a
  // time. For event 102 the form must have "consumeGear_11001" with exactly one uid.
  Player& player = call.player();
  Json consumed = Json::object();
  // Shared by all pieces of the exchange, so one arm can count neither twice for a piece nor for
  // two pieces.
  std::set<Amount> seen;
  for (const PieceRule& piece : pieces) {
    if (!gear::isGear(player, piece.id)) continue;
    const std::string field = "consumeGear_" + std::to_string(piece.id);
    require(call.form.has(field), "choose the gear for this exchange", kChooseGear);
    const std::vector<Amount> uids = call.form.amounts(field);
    require(Amount(uids.size()) == piece.need, "the exchange takes another number of arms", Refusal::Malformed);
    Json& list = consumed[std::to_string(piece.id)] = Json::array();
    for (const Amount uid : uids) {
      require(seen.insert(uid).second, "an arm is named twice", Refusal::Malformed);
      gear::takeSpareArm(player, uid, piece.id);
      list.push_back(uid);
    }
  }
  return consumed;
}

// Decides which endpoint an exchange belongs to: one arm among the pieces is enough to send it to
// gearClaim.
bool needsGear(Player& player, const std::vector<PieceRule>& pieces) {
  return std::ranges::any_of(pieces, [&player](const PieceRule& piece) { return gear::isGear(player, piece.id); });
}

// Finds the rule and makes sure that its phase is open. Event 112 needs 111 made 3 times, and 113
// needs 112 made 2 times, in the current week; the counts start again with each week, so the later
// phases lock again as well.
const EventRule& runningEvent(Call& call, int id) {
  const auto found = std::ranges::find(eventRules(), id, &EventRule::id);
  require(found != eventRules().end(), "no such exchange", kEnded);
  if (found->series > 0 && found->phase > 1) {
    const auto previous = std::ranges::find_if(eventRules(), [&found](const EventRule& rule) {
      return rule.series == found->series && rule.phase == found->phase - 1;
    });
    // A phase whose predecessor is not in the table counts as locked.
    require(previous != eventRules().end() && madeThisWeek(call.player(), *previous, call.now()) >= previous->unlock,
            "the phase before is not done", kPhaseLocked);
  }
  return *found;
}

// Checks only that the artifact exists; claimArtifact compares the number left, and both refusals
// carry kSoldOut.
const ArtifactRule& offeredArtifact(int id) {
  const auto found = std::ranges::find(artifactRules(), id, &ArtifactRule::id);
  require(found != artifactRules().end(), "no such artifact", kSoldOut);
  return *found;
}

// The order matters: rule, endpoint and limit are checked before any piece goes, pieces go before
// the reward comes, and the count is written last.
Json claimEvent(Call& call, Amount times, bool withGear) {
  Player& player = call.player();
  const EventRule& rule = runningEvent(call, call.form.number("eventId"));
  // Refuses both ways round: an exchange with arms sent without a choice, and one of items alone
  // sent to the gear endpoint.
  require(needsGear(player, rule.pieces) == withGear, "choose the gear for this exchange", kChooseGear);
  // With a limit of 5 and 3 made, a batch of 2 passes and a batch of 3 is refused whole, not cut
  // down to 2.
  require(madeThisWeek(player, rule, call.now()) + times <= rule.limit, "made as often as it may be", kLimitReached);
  Json answer = Json::object();
  if (withGear) answer["consumeGear"] = takeGearPieces(call, rule.pieces);
  takeItemPieces(player, rule.pieces, times);
  giveReward(player, rule.reward, rule.amount, times, answer);
  countMade(player, rule, call.now(), times);
  answer["batchCount"] = times;
  return answer;
}

// Follows the steps of claimEvent, but against the lasting tally, which no new week clears.
Json claimArtifact(Call& call, Amount times, bool withGear) {
  Player& player = call.player();
  const ArtifactRule& rule = offeredArtifact(call.form.number("eventId"));
  require(needsGear(player, rule.pieces) == withGear, "choose the gear for this exchange", kChooseGear);
  require(times <= artifactsLeft(player, rule), "the museum offers it no more", kSoldOut);
  Json answer = Json::object();
  if (withGear) answer["consumeGear"] = takeGearPieces(call, rule.pieces);
  takeItemPieces(player, rule.pieces, times);
  giveReward(player, rule.reward, rule.amount, times, answer);
  add(stateOf(player)["artifacts"][keyOf("a", rule.id)], times);
  answer["batchCount"] = times;
  // Read after the tally has grown, so the client gets what is left now.
  answer["available"] = artifactsLeft(player, rule);
  return answer;
}

// Exchanges of items alone, up to kMostAtOnce in one call.
Json batchClaim(Call& call) {
  const Amount times = call.form.amount("batchCount", 1, kMostAtOnce);
  return call.form.textOr("type") == "artifact" ? claimArtifact(call, times, false) : claimEvent(call, times, false);
}

// Always a single exchange, since the arms named in the form pay for one.
Json gearClaim(Call& call) {
  return call.form.textOr("type") == "artifact" ? claimArtifact(call, 1, true) : claimEvent(call, 1, true);
}

// Serves both the seed and the refresh, so the two always carry the same three fields.
void runningCounts(Player&, Json& part) {
  part["rtEvent"] = runningCount(kMuseum);
  part["reedmereRtEvent"] = runningCount(kReedmereMuseum);
  part["hollowPeaksRtEvent"] = runningCount(kHollowpeaksMuseum);
}

void stock(Player& player) {
  if (player.scenario() == Scenario::Fresh) return;
  // Multiplies each count below: with a share of 3, the 4 of item 20410 become 12.
  const Amount share = player.byScenario(0, 1, 3);
  for (const auto& [item, count] : std::map<int, Amount>{
           {20410, 4}, {20411, 3}, {20412, 6}, {20413, 6}, {20414, 8}, {20415, 4}, {20416, 3}, {20417, 2}})
    player.addItems(item, count * share);
  // The expedition's first phase is under way: one more exchange opens the second.
  const EventRule& first = eventRules()[3];
  // The rule at index 3 is 111 with an unlock of 3, so 2 exchanges are noted. They count for the
  // current week only.
  countMade(player, first, player.world().now(), first.unlock - 1);
}

/// The relics were numbered 20501 to 20506 before they took their place among the keepsakes. A realm saved then still
/// holds its rulers' relics under the old numbers, which no item table names any more and no screen shows: at sign-in
/// they go over to the new ones, added to any held there already, and nothing else in the bag changes.
void renumberOldRelics(Player& player, Json&) {
  // The order of the relics is kept, so each moves by the same distance: 20503 becomes 6503.
  constexpr int kOldFirst = 20501, kNewFirst = 6501, kRelics = 6;
  Json& seed = player.seed();
  if (!seed.contains("items") || !seed["items"].is_object()) return;
  for (int relic = 0; relic < kRelics; ++relic) {
    const std::string old = keyOf("i", kOldFirst + relic);
    // Also makes repeated sign-ins harmless: once moved, the old key is gone and the relic is
    // skipped.
    if (!seed["items"].contains(old)) continue;
    // The count must be read before the erase. The old key leaves items_order as well, or the
    // order would still name something no longer in the bag.
    const Amount count = integer(seed["items"], old);
    seed["items"].erase(old);
    if (seed.contains("items_order") && seed["items_order"].is_object()) seed["items_order"].erase(old);
    // An old entry with a count of 0 is dropped and adds nothing.
    if (count > 0) player.addItems(kNewFirst + relic, count);
  }
}

// The stock adds items and the exchanges deal in arms, hence the two features in "after".
// Exchanges with and without arms have an endpoint each, and both serve events and artifacts.
const Feature museum("museum", [](Feature& feature) {
  feature.endpoint("getRoundTowerEvents.php", roundTowerEvents);
  feature.endpoint("batchClaimEventReward.php", batchClaim);
  feature.endpoint("claimEventReward.php", gearClaim);
  feature.seed = runningCounts;
  feature.refresh = runningCounts;
  feature.after = {"gear", "items"};
  feature.newPlayer = stock;
  feature.signUp = renumberOldRelics;
});

}  // namespace
}  // namespace realm
