// The event center: the realm's weekly contests, answered as its list, an event's detail, pages of its ranking and the
// claims of its prizes. What runs when, and what it pays, is in EventContests.cpp; this file speaks the protocol.
#include <algorithm>
#include <charconv>

#include "realm/Feature.h"
#include "realm/Speech.h"
#include "realm/features/Alliances.h"
#include "realm/features/EventAlliances.h"
#include "realm/features/EventContests.h"
#include "realm/features/EventKinds.h"
#include "realm/features/Worlds.h"

namespace realm {
namespace {

constexpr int kPageSize = 20;
constexpr int kNoPrize = 0, kPrize = 1, kClaimed = 2;
constexpr int kResultsPending = 1, kRewardsProcessed = 2;
constexpr int kLevelCriterion = 1, kLevelCap = 999;
constexpr int kIndividual = 1, kAlliance = 2;
/// The troop levels that a contest of kills counts: 1 tells the player that every level does; 0 says nothing of levels.
constexpr int kNoTroopLevel = 0, kEveryTroopLevel = 1;
/// The two boards of an alliance contest: the alliances, and the members of the ruler's own.
constexpr int kAlliancesBoard = 1, kMembersBoard = 2;
constexpr int kDragonBossEvent = 27;
/// A dragon's state on the map, and what the hunt's page makes of it.
constexpr int kDragonAlive = 1, kDragonAwake = 1, kDragonUnseen = 0;
constexpr int kNoSuchEvent = 1670, kNotEnded = 1671, kAlreadyClaimed = 1672, kNothingWon = 1673,
              kMilestoneNotReached = 1674, kPrizesOver = 1675, kListsClosed = 1676, kAlreadyJoined = 1677;

Json goodsJson(const Prizes& items) {
  Json list = Json::array();
  for (const auto& [item, count] : items) list.push_back({{"id", item}, {"num", count}});
  return list;
}

bool over(const Call& call, const Contest& contest) { return call.now() >= contest.end; }

int prizeState(Player& player, const Contest& contest, bool withLords = true) {
  if (player.now() >= contest.rewardEnd) return kNoPrize;
  if (contest.kind->payout == Payout::SpendAndGet) {
    for (int index = 0; index < static_cast<int>(milestones().size()); ++index)
      if (openClaims(player, contest, index) > 0) return kPrize;
    return kNoPrize;
  }
  if (player.now() < contest.end) return kNoPrize;
  if (claimed(player, contest)) return kClaimed;
  const auto [items, glory] = prizeWon(player, contest, withLords);
  return items.empty() && glory <= 0 ? kNoPrize : kPrize;
}

Json eventTree(Player& player, const Contest& contest) {
  const ContestKind& kind = *contest.kind;
  // Last week's edition stands beside this week's, of the same kind: its name tells the two apart.
  std::string name = spoken(player, kind.name);
  if (ofAnEarlierWeek(player.now(), contest)) name += spoken(player, " (last week)");
  Json tree = {{"eventId", contest.id},
               {"name", name},
               {"image", kind.image},
               {"scoreName", kind.scoreName},
               {"desc1", spoken(player, kind.desc1)},
               {"desc2", spoken(player, kind.desc2)},
               {"eventType", kind.eventType},
               {"rewardType", kind.rewardType},
               {"startTime", contest.start},
               {"endTime", contest.end},
               {"rewardEndTime", contest.rewardEnd},
               {"status", player.now() >= contest.end ? kRewardsProcessed : kResultsPending},
               {"prize", prizeState(player, contest)},
               {"priority", kind.priority},
               {"ineligible", !eligible(player, contest)},
               {"isCrossWorld", kind.crossWorld},
               {"allianceOrIndividual", kind.payout == Payout::Alliances ? kAlliance : kIndividual},
               {"troopKillLevel", kind.score == Tally::TroopsKilled ? kEveryTroopLevel : kNoTroopLevel}};
  if (kind.signUp) tree["joinEvent"] = joined(player, contest);
  if (kind.seriesOf != 0) tree["seriesId"] = contest.id - (kind.firstId - kind.seriesOf);
  if (kind.isSeries) {
    Json members = Json::array();
    for (const Contest& member : membersOf(contest)) members.push_back(eventTree(player, member));
    tree["subEvent"] = members;
  }
  return tree;
}

/// The world that a ruler plays in: his account names it, and the realm's own lords belong to the first.
int worldOf(World& world, int playerId) {
  for (const auto& [account, id] : world.shared("accounts").items()) {
    if (!id.is_number() || id.get<int>() != playerId) continue;
    // The device id before the mark is the player's own text, so what follows it may be no number.
    const std::size_t mark = account.rfind("@w");
    int number = kWorldId;
    if (mark != std::string::npos) std::from_chars(account.data() + mark + 2, account.data() + account.size(), number);
    return number;
  }
  return kWorldId;
}

Json rowOf(World& world, const Contest& contest, const Standing& entry, int rank) {
  Player& ruler = world.player(entry.id);
  const bool member = contest.kind->payout == Payout::SeriesMember;
  Json row = {{"rank", rank},         {"userId", ruler.id()},
              {"name", ruler.name()}, {"allianceName", allianceNameOf(ruler)},
              {"score", entry.score}, {"seriesPoint", member ? seriesPointsFor(rank) : 0}};
  if (contest.kind->crossWorld) {
    const int home = worldOf(world, ruler.id());
    row["serverId"] = home;
    row["serverName"] = worldName(home);
  }
  if (contest.kind->payout == Payout::Ranked) {
    const auto [items, glory] = rankPrize(rank);
    row["reward"] = goodsJson(items);
    row["glory"] = glory;
  }
  return row;
}

/// One page of a board; rows are made only for the page asked for.
template <class Entry, class Row>
Json boardPage(const std::vector<Entry>& entries, int page, const Row& makeRow) {
  const int pages = std::max(1, static_cast<int>((entries.size() + kPageSize - 1) / kPageSize));
  page = std::clamp(page, 1, pages);
  Json ranks = Json::array();
  for (std::size_t at = std::size_t(page - 1) * kPageSize; at < entries.size() && at < std::size_t(page) * kPageSize;
       ++at)
    ranks.push_back(makeRow(entries[at], static_cast<int>(at) + 1));
  return {{"page", page}, {"total", pages}, {"ranks", ranks}};
}

Json rankPage(World& world, const Contest& contest, const std::vector<Standing>& entries, int page) {
  return boardPage(entries, page, [&](const Standing& entry, int rank) { return rowOf(world, contest, entry, rank); });
}

int pageOf(int rank) { return rank > 0 ? (rank - 1) / kPageSize + 1 : 1; }

/// Board I: the alliances, each with what its members earn for its place.
Json alliancesBoard(const std::vector<AllianceStanding>& entries, int page) {
  return boardPage(entries, page, [](const AllianceStanding& entry, int rank) {
    const auto [items, glory] = alliancePrize(rank);
    return Json{{"rank", rank},
                {"allianceId", entry.allianceId},
                {"name", entry.name},
                {"allianceName", ""},
                {"score", entry.score},
                {"seriesPoint", 0},
                {"high", kAlliancesBoard},
                {"reward", goodsJson(items)},
                {"glory", glory}};
  });
}

/// Board II: the members of the ruler's alliance, by what each added to it.
Json membersBoard(World& world, const AllianceStanding* mine, int page) {
  static const std::vector<Standing> none;
  return boardPage(mine ? mine->members : none, page, [&world](const Standing& member, int rank) {
    return Json{{"rank", rank},         {"userId", member.id},   {"name", world.player(member.id).name()},
                {"allianceName", ""},   {"score", member.score}, {"seriesPoint", 0},
                {"high", kMembersBoard}};
  });
}

/// The ruler's own line in an alliance contest is his alliance's, never his own: where it stands with him, or, when he
/// joined it only after the places were kept, where it stands without him. A ruler in no alliance has no place on a
/// board of alliances, and his line says so.
Json allianceLineOf(Player& player, const std::vector<AllianceStanding>& entries) {
  const AllianceStanding* mine = standingOf(entries, player.id());
  if (mine == nullptr) {
    const auto now = std::ranges::find(entries, allianceOf(player), &AllianceStanding::allianceId);
    if (allianceOf(player) != 0 && now != entries.end()) mine = &*now;
  }
  if (mine == nullptr)
    return {{"rank", 0}, {"name", spoken(player, "Not in an alliance")}, {"score", 0}, {"seriesPoint", 0}};
  return {{"rank", allianceRankOf(entries, mine->allianceId)},
          {"name", mine->name},
          {"score", mine->score},
          {"seriesPoint", 0}};
}

Json myScoreOf(Player& player, const Contest& contest, const std::vector<Standing>& entries) {
  const int rank = rankOf(entries, player.id());
  return {{"rank", rank},
          {"name", player.name()},
          {"score", scoreOf(player, contest)},
          {"seriesPoint", contest.kind->payout == Payout::SeriesMember ? seriesPointsFor(rank) : 0}};
}

void addCriteria(Player& player, const Contest& contest, Json& tree) {
  if (contest.kind->minLevel <= 0) return;
  tree["criteria"] = Json::array({{{"type", kLevelCriterion},
                                   {"valueMin", contest.kind->minLevel},
                                   {"valueMax", kLevelCap},
                                   {"valueCurrent", player.level()}}});
}

void addSpendAndGet(Player& player, const Contest& contest, Json& tree) {
  tree["spendGems"] = scoreOf(player, contest);
  tree["maxGems"] = spendRound();
  tree["repeatable"] = 1;
  tree["spendType"] = kIndividual;
  Json rewards = Json::object();
  for (std::size_t index = 0; index < milestones().size(); ++index)
    rewards["a" + std::to_string(index)] = {{"requireGems", milestones()[index].gems},
                                            {"itemId", milestones()[index].itemId},
                                            {"claimCount", openClaims(player, contest, int(index))}};
  tree["rewards"] = rewards;
}

/// The two peoples' boards: the winners' first, or the Wizards' while no people has won.
void addRaces(Call& call, Player& player, const Contest& contest, Json& tree) {
  const RaceTotals races = raceTotals(call.world, contest);
  const auto [items, glory] = raceWinnersPrize();
  tree["rankingRace"] = {{"1", races.totals[1]},
                         {"2", races.totals[2]},
                         {"rankingRacewin", {{"race", races.winner}, {"reward", goodsJson(items)}, {"glory", glory}}}};
  const int win = races.winner == 0 ? 2 : races.winner;
  const int lose = win == 1 ? 2 : 1;
  const auto board = [&](int race) {
    const auto entries = standings(call.world, contest, race);
    return rankPage(call.world, contest, entries, pageOf(rankOf(entries, player.id())));
  };
  tree["rankingRacePersonalWin"] = board(win);
  tree["rankingRacePersonalLose"] = board(lose);
  const auto mine = standings(call.world, contest, player.race());
  tree["myScore"] = myScoreOf(player, contest, mine);
  tree["lastUpdateTime"] = call.now();
}

/// The answer of the feature that runs this event, if another one does.
std::optional<Json> otherKind(Call& call, const std::string& type) {
  const int eventId = call.form.numberOr("eventId", 0);
  for (const EventKind& kind : eventKinds())
    if (auto answer = kind.answer ? kind.answer(call, eventId, type) : std::nullopt) return answer;
  return std::nullopt;
}

Contest contestOrRefuse(Call& call, int eventId) {
  const auto contest = contestNamed(call.player(), eventId);
  require(contest.has_value(), "no such event", kNoSuchEvent);
  return *contest;
}

Json list(Call& call) {
  Player& player = call.player();
  Json events = Json::array();
  for (const Contest& contest : contestsShown(player))
    if (!contest.kind->crossWorld) events.push_back(eventTree(player, contest));
  for (const EventKind& kind : eventKinds())
    if (kind.list) kind.list(call, events);
  return {{"events", events}};
}

/// Where the hunt's dragon lies, for the button that takes the map to it.
Json dragonInfo(World& world) {
  const Json& bosses = world.shared("bosses");
  for (const auto& [key, dragon] : at(bosses, "dragon").items())
    if (integer(dragon, "status") == kDragonAlive)
      return {{"Id", dragon["bossId"]},
              {"forbiddenZoneStatus", kDragonAwake},
              {"dragon_LX", dragon["x"]},
              {"dragon_LY", dragon["y"]}};
  return {{"Id", 0}, {"forbiddenZoneStatus", kDragonUnseen}};
}

Json detail(Call& call) {
  const int eventId = call.form.number("eventId");
  if (auto other = otherKind(call, "detail")) return *other;
  Player& player = call.player();
  const Contest contest = contestOrRefuse(call, eventId);
  Json tree = eventTree(player, contest);
  addCriteria(player, contest, tree);
  if (contest.kind->eventType == kDragonBossEvent) tree["dragonInfo"] = dragonInfo(call.world);
  if (contest.kind->payout == Payout::SpendAndGet) {
    addSpendAndGet(player, contest, tree);
  } else if (contest.kind->payout == Payout::Races) {
    addRaces(call, player, contest, tree);
  } else if (contest.kind->payout == Payout::Alliances) {
    const auto entries = allianceStandings(call.world, contest);
    const AllianceStanding* mine = standingOf(entries, player.id());
    tree["ranking"] = alliancesBoard(entries, pageOf(mine ? allianceRankOf(entries, mine->allianceId) : 0));
    tree["ranking"]["myScore"] = allianceLineOf(player, entries);
    tree["ranking"]["lastUpdateTime"] = call.now();
  } else {
    const auto entries = standings(call.world, contest);
    tree["ranking"] = rankPage(call.world, contest, entries, pageOf(rankOf(entries, player.id())));
    tree["ranking"]["myScore"] = myScoreOf(player, contest, entries);
    tree["ranking"]["lastUpdateTime"] = call.now();
    Json goals = Json::array();
    for (const Goal& goal : goalsOf(contest))
      goals.push_back({{"score", goal.score}, {"reward", goodsJson(goal.items)}});
    if (!goals.empty()) tree["ranking"]["scoreReward"] = goals;
  }
  // Other features add what their own screens read of it, such as the dragon hunt's blessing.
  for (const EventKind& kind : eventKinds())
    if (kind.decorate) kind.decorate(call, tree);
  return {{"event", tree}};
}

Json ranking(Call& call) {
  if (auto other = otherKind(call, "ranking")) return *other;
  const Contest contest = contestOrRefuse(call, call.form.number("eventId"));
  const int page = call.form.number("page");
  if (contest.kind->payout == Payout::Alliances) {
    // A board that was never chosen is the first.
    const auto entries = allianceStandings(call.world, contest);
    if (call.form.numberOr("desc", kAlliancesBoard) != kMembersBoard)
      return {{"ranking", alliancesBoard(entries, page)}};
    return {{"ranking", membersBoard(call.world, standingOf(entries, call.player().id()), page)}};
  }
  if (contest.kind->payout != Payout::Races)
    return {{"ranking", rankPage(call.world, contest, standings(call.world, contest), page)}};
  // A people's board, which the client files as the winners' or the losers' as it asked.
  const int race = call.form.number("whichPage", 1, 2);
  const Json board = rankPage(call.world, contest, standings(call.world, contest, race), page);
  return {{"ranking", {{"rankingRacePersonalWin", board}, {"rankingRacePersonalLose", board}}}};
}

Json give(Player& player, const Prizes& items) {
  Json rewards = Json::array();
  for (const auto& [item, count] : items) {
    player.addItems(item, count);
    rewards.push_back({{"itemId", item}, {"quantity", count}});
  }
  return rewards;
}

/// A milestone's claim takes every reward that it holds, one for each round that reached it since the last claim: the
/// client shows none left once it has claimed.
Json claimMilestone(Call& call, const Contest& contest) {
  Player& player = call.player();
  const int index = call.form.number("rewardIndex", 0, static_cast<int>(milestones().size()) - 1);
  require(call.now() < contest.rewardEnd, "the festival is over", kPrizesOver);
  const Amount open = openClaims(player, contest, index);
  require(open > 0, "that milestone has no reward to claim", kMilestoneNotReached);
  add(player.own("events")["milestones"][std::to_string(contest.id)][keyOf("a", index)], open);
  const Json rewards = give(player, {{milestones()[std::size_t(index)].itemId, open}});
  return {{"reward", rewards}, {"glory", 0}, {"eventId", contest.id}, {"prize", prizeState(player, contest)}};
}

Json claim(Call& call) {
  if (auto other = otherKind(call, "claim")) return *other;
  const Contest contest = contestOrRefuse(call, call.form.number("eventId"));
  if (contest.kind->payout == Payout::SpendAndGet) return claimMilestone(call, contest);
  Player& player = call.player();
  require(over(call, contest), "the event has not ended", kNotEnded);
  require(call.now() < contest.rewardEnd, "the prizes of this event can no longer be claimed", kPrizesOver);
  require(!claimed(player, contest), "this prize has already been claimed", kAlreadyClaimed);
  const auto [items, glory] = prizeWon(player, contest);
  require(!items.empty() || glory > 0, "no prize was won in this event", kNothingWon);
  const Json rewards = give(player, items);
  tally(player, Tally::Glory, glory);
  markClaimed(player, contest);
  return {{"reward", rewards}, {"glory", glory}, {"eventId", contest.id}, {"prize", kClaimed}};
}

/// A ruler signs up for a war day while its lists are open, before it begins.
Json joinWarDay(Call& call) {
  Player& player = call.player();
  const Contest contest = contestOrRefuse(call, call.form.number("eventId"));
  require(contest.kind->signUp, "nobody signs up for that event", kNoSuchEvent);
  require(call.now() < contest.start, "the lists of that war day are closed", kListsClosed);
  require(eligible(player, contest), "the ruler may not take part", kNoSuchEvent);
  require(!joined(player, contest), "the ruler has signed up already", kAlreadyJoined);
  markJoined(player, contest);
  return {{"eventId", contest.id}, {"joinEvent", true}};
}

/// The events that rank the rulers of every world together, which the kingdom gate lists.
Json crossWorldList(Call& call) {
  Player& player = call.player();
  Json events = Json::array();
  for (const Contest& contest : contestsShown(player))
    if (contest.kind->crossWorld) events.push_back(eventTree(player, contest));
  return {{"events", events}};
}

/// What the HUD's event button shows: whether something runs or waits, and whether a prize does.
void addEventTimes(Player& player, Json& target) {
  Json events = Json::array(), acrossWorlds = Json::array();
  for (const Contest& contest : contestsShown(player))
    (contest.kind->crossWorld ? acrossWorlds : events)
        .push_back({{"eventId", contest.id},
                    {"startTime", contest.start},
                    {"endTime", contest.end},
                    {"rewardEndTime", contest.rewardEnd},
                    {"prize", prizeState(player, contest, false)}});
  // Other features keep their own parts of it.
  Json& known = target["geEvent"];
  if (!known.is_object()) known = Json::object();
  known["events"] = std::move(events);
  // A list that the stored seed already holds, as a tester may set it, is left as it is.
  if (!known.contains("crossWorldEvents")) known["crossWorldEvents"] = std::move(acrossWorlds);
}

/// The established rulers have been at it since the week began, each a little more or less than the next.
void earlyPoints(Player& player) {
  if (player.scenario() == Scenario::Fresh) return;
  const Amount share = 10 + player.id() % 7;
  tally(player, Tally::TroopsTrained, player.byScenario<Amount>(0, 1'200, 60'000) * share / 10);
  tally(player, Tally::GemsSpent, player.byScenario<Amount>(0, 180, 1'400));
  tally(player, Tally::MightGained, player.byScenario<Amount>(0, 4'000, 900'000) * share / 10);
}

const Feature events("events", [](Feature& feature) {
  feature.after = {"rankings", "basics"};
  feature.endpoint("eventcenter.php", "type", "list", list);
  feature.endpoint("eventcenter.php", "type", "detail", detail);
  feature.endpoint("eventcenter.php", "type", "ranking", ranking);
  feature.endpoint("eventcenter.php", "type", "claim", claim);
  feature.endpoint("joinWarDayEvent.php", joinWarDay);
  feature.endpoint("crossworld.php", "type", "list", crossWorldList);
  feature.endpoint("crossworld.php", "type", "detail", detail);
  feature.endpoint("crossworld.php", "type", "ranking", ranking);
  feature.endpoint("crossworld.php", "type", "claim", claim);
  feature.newPlayer = earlyPoints;
  feature.seed = addEventTimes;
  feature.refresh = addEventTimes;
});

}  // namespace
}  // namespace realm
