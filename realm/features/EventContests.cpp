/*
 * Works out every contest from one constant table and the clock: its id and times are derived
 * afresh on each call and are not stored. Scores are read from the rulers' tallies over a
 * contest's days, sorted into standings, turned into ranks, and from there into prizes. A series
 * takes that path twice, since its score is the points its rulers earn by their ranks in the
 * member contests. What is written here is each ruler's own marks, under "events", for contests he
 * joined or claimed. The caller must check the time and the claim mark before paying out.
 */
#include "realm/features/EventContests.h"

#include <algorithm>
#include <string>

#include "realm/World.h"
#include "realm/features/EventAlliances.h"
#include "realm/world/Tile.h"

namespace realm {
namespace {

constexpr Time kWeek = 7 * kDay;
/// The unix epoch fell on a Thursday; the contests are laid out from Mondays.
constexpr Time kFirstMonday = 4 * kDay;
// The first ids in kKinds lie 10,000 apart, so a week number below this limit keeps each kind
// inside its own range. Drill Day in week 2,900 gets 512,900, an id no other kind can reach.
constexpr int kWeeksKept = 10'000;
// Sets the points of a series as well as its cut-off: with 10 the best place earns 100, with 12 it
// would earn 120.
constexpr int kPrizedRanks = 10;
// Ties the series to its members: its own row has this as first id, and the members repeat it in
// `seriesOf`.
constexpr int kSeriesFirstId = 540'000;

// clang-format off
const ContestKind kKinds[] = {
    {500'000, 8, 1, Tally::MightGained, 0, 6 * kDay, 7 * kDay, "Might Tournament", "event_might",
     "EventCenter.MightGained", "Gain the most might while the tournament runs.",
     "Every point of might that you gain while the tournament runs counts. The ten best rulers of the realm win "
     "chests and glory, which they claim in the week after it ends.", 1, Payout::Ranked},
    {510'000, 4, 5, Tally::TroopsTrained, 0, kDay, 2 * kDay, "Drill Day", "event_drill",
     "EventCenter.TroopsTrained", "Train troops on Monday and reach the drill master's goals.",
     "Every troop that finishes its training on Monday counts. Each goal that you reach gives its chest to "
     "every ruler, whatever his rank; claim them all at once in the two days after the drill ends.", 2,
     Payout::Goals},
    {520'000, 24, 6, Tally::MightGained, 0, 5 * kDay, 2 * kDay, "Clash of Peoples", "event_clash",
     "EventCenter.MightGained", "Dwarves against Wizards: the might that each people gains decides.",
     "From Monday to Friday the might that every ruler gains counts for his people. When the clash ends, every "
     "ruler of the people with the greater total who gained might claims the winners' prize. Rulers from level 5 "
     "take part.", 3, Payout::Races, 5},
    {530'000, 12, 3, Tally::GemsSpent, 0, 6 * kDay, kDay, "Gem Festival", "event_festival",
     "EventCenter.GemsSpent", "Spend gems during the festival and open its milestones.",
     "Every gem that you spend while the festival runs counts. Each milestone opens a reward when your spending "
     "in the round reaches it; after 500 gems a new round begins.", 4, Payout::SpendAndGet},
    {kSeriesFirstId, 11, 1, Tally::MightGained, kDay, 3 * kDay, 2 * kDay, "Three Days of Valour", "event_series",
     "EventCenter.SeriesPoint", "Three contests, one after another; each place earns series points.",
     "Build on Tuesday, drill on Wednesday and strike the realm's bosses on Thursday. The ten best of each day "
     "earn series points, and the best of the whole series win chests and glory.", 5, Payout::Ranked, 0, 0, true},
    {550'000, 7, 1, Tally::MightGained, kDay, kDay, 0, "Builders' Day", "event_builders",
     "EventCenter.MightGained", "Gain might on Tuesday.", "Every point of might that you gain on Tuesday counts.",
     1, Payout::SeriesMember, 0, kSeriesFirstId},
    {560'000, 4, 1, Tally::TroopsTrained, 2 * kDay, kDay, 0, "Drillers' Day", "event_drill",
     "EventCenter.TroopsTrained", "Train troops on Wednesday.",
     "Every troop that finishes its training on Wednesday counts.", 2, Payout::SeriesMember, 0, kSeriesFirstId},
    {570'000, 1, 1, Tally::BossDamage, 3 * kDay, kDay, 0, "Hunters' Day", "event_hunt",
     "EventCenter.BossDamage", "Strike the realm's bosses on Thursday.",
     "All the life that your marches take from the realm's bosses on Thursday counts.", 3, Payout::SeriesMember, 0,
     kSeriesFirstId},
    {1, 27, 1, Tally::BossDamage, 0, 6 * kDay, kDay, "Dragon Hunt", "event_dragon", "EventCenter.BossDamage",
     "Wound the dragons of the realm all week long.",
     "All the life that your marches take from the realm's bosses from Monday to Saturday counts. The ten who "
     "took the most claim chests and glory on Sunday.", 6, Payout::Ranked, 0, 0, false, true},
    {580'000, 8, 1, Tally::TroopsKilled, 5 * kDay, kDay, kDay, "War Day", "event_warday",
     "EventCenter.TroopsKilled", "Sign up in the week, then kill the most troops on Saturday.",
     "Rulers sign up from Monday to Friday; once Saturday begins the lists are closed. Every enemy troop that a "
     "ruler who signed up kills on Saturday counts, and the ten best claim chests and glory on Sunday.", 7,
     Payout::Ranked, 0, 0, false, false, true},
    {590'000, 8, 1, Tally::MightGained, 0, 6 * kDay, 7 * kDay, "Tourney of the Worlds", "event_worlds",
     "EventCenter.MightGained", "The rulers of every world gain might against each other.",
     "From Monday to Saturday every point of might that you gain counts, and the rulers of all the worlds are ranked "
     "together, each under the name of his world. The ten best claim chests and glory in the week after it ends.", 8,
     Payout::Ranked, 0, 0, false, false, false, true},
    {600'000, 4, 1, Tally::TroopsTrained, 0, 2 * kDay, 2 * kDay, "Alliance Muster", "event_muster",
     "EventCenter.TroopsTrained", "Alliances muster their troops on Monday and Tuesday.",
     "Every troop that a member of an alliance trains on Monday and Tuesday counts for his alliance. Board I ranks the "
     "alliances of the realm by all that their members trained, board II the members of your own alliance. When the "
     "muster ends, every member of the three best alliances who trained troops claims the prize of its place, in the "
     "two days that follow.", 9, Payout::Alliances},
};
// clang-format on

const std::vector<Goal> kGoals = {{100, {{527, 3}}}, {1'000, {{10005, 1}, {501, 2}}}, {5'000, {{10006, 1}}}};
// The position in this list is part of the key under which claims are counted, so a reordering
// would credit old claims to other milestones. The last threshold equals the length of a round and
// is reached only by completing one.
const std::vector<Milestone> kMilestones = {{50, 527}, {150, 501}, {300, 10005}, {500, 10006}};
constexpr Amount kSpendRound = 500;

// Counted in days, day 10 lies 6 past the first Monday (day 4) and goes back to day 4, while day
// 11 is a Monday and stays. This holds from the first Monday on, as an earlier time would give a
// negative remainder.
Time weekStart(Time when) { return when - (when - kFirstMonday) % kWeek; }

// `monday` must be the start of a week, or the times shift with it. The prize period is counted
// from the contest's end, not from its start. The pointer to the kind stays valid in every copy
// because it leads into the constant table.
Contest contestOf(const ContestKind& kind, Time monday) {
  const int week = static_cast<int>((monday - kFirstMonday) / kWeek % kWeeksKept);
  const Time start = monday + kind.opens;
  const int id = kind.sameIdEachWeek ? kind.firstId : kind.firstId + week;
  return {&kind, id, start, start + kind.runs, start + kind.runs + kind.paysFor};
}

Json& claims(Player& player) { return player.own("events")["claimed"]; }

}  // namespace

// Needs no player and drops nothing for its age, so callers test the end and the prize time
// themselves. A kind that keeps its id appears twice under the same one, told apart only by its
// start.
std::vector<Contest> contestsOfTwoWeeks(Time now) {
  std::vector<Contest> contests;
  const Time monday = weekStart(now);
  for (const ContestKind& kind : kKinds) {
    if (kind.seriesOf != 0) continue;
    contests.push_back(contestOf(kind, monday));
    contests.push_back(contestOf(kind, monday - kWeek));
  }
  return contests;
}

std::vector<Contest> contestsShown(Player& player) {
  std::vector<Contest> shown;
  const Time monday = weekStart(player.now());
  for (const ContestKind& kind : kKinds) {
    if (kind.seriesOf != 0) continue;
    shown.push_back(contestOf(kind, monday));
    // A new realm shows only this week's; rulers who played before see how last week's ended.
    const Contest last = contestOf(kind, monday - kWeek);
    // With the present table only the kinds that pay for seven days outlast their week: 6 + 7 = 13
    // days from their Monday. The Gem Festival ends at 6 + 1 = 7, exactly when the next begins. If
    // the Dragon Hunt paid longer, two contests with id 1 would be shown, and a lookup by id would
    // find this week's.
    if (player.scenario() != Scenario::Fresh && player.now() < last.rewardEnd) shown.push_back(last);
  }
  return shown;
}

// Searches only what the player is shown, so an id whose prize time has passed is not found.
// Series members are missing from that list and are looked up through their series.
std::optional<Contest> contestNamed(Player& player, int eventId) {
  for (const Contest& contest : contestsShown(player)) {
    if (contest.id == eventId) return contest;
    for (const Contest& member : membersOf(contest))
      if (member.id == eventId) return member;
  }
  return std::nullopt;
}

bool ofAnEarlierWeek(Time now, const Contest& contest) { return contest.start - contest.kind->opens < weekStart(now); }

std::vector<Contest> membersOf(const Contest& series) {
  std::vector<Contest> members;
  if (!series.kind->isSeries) return members;
  // Going back from the series' start to its own Monday gives last week's series last week's
  // members. The members come in table order.
  const Time monday = series.start - series.kind->opens;
  for (const ContestKind& kind : kKinds)
    if (kind.seriesOf == series.kind->firstId) members.push_back(contestOf(kind, monday));
  return members;
}

// Reads the level at the time of the call: a ruler who reaches level 5 during the Clash of Peoples
// counts with everything he gained since it began.
bool eligible(Player& player, const Contest& contest) { return player.level() >= contest.kind->minLevel; }

// The recursion through standings ends after one step, because a member contest is not itself a
// series. Once a contest is over, the range stops at its end, so later deeds add nothing.
Amount scoreOf(Player& player, const Contest& contest, bool withLords) {
  if (!eligible(player, contest)) return 0;
  if (contest.kind->isSeries) {
    // Each member contest is ranked in full to find one ruler's place, so the standings of a
    // series repeat that work for every ruler. First place on one day and tenth on another give
    // 100 + 10 = 110 points.
    Amount points = 0;
    for (const Contest& member : membersOf(contest))
      points += seriesPointsFor(rankOf(standings(player.world(), member, 0, withLords), player.id()));
    return points;
  }
  if (contest.kind->signUp && !joined(player, contest)) return 0;
  // Whole days count, up to today while the contest runs.
  const Time until = std::min(player.now() + kDay, contest.end);
  return tallyBetween(player, contest.kind->score, contest.start, until);
}

std::vector<Standing> standings(World& world, const Contest& contest, int race, bool withLords) {
  // Must come before the ids are read, so that lords made by this call are ranked in it too.
  if (withLords) computerLords(world);
  std::vector<Standing> entries;
  for (const int id : world.playerIds()) {
    Player& ruler = world.player(id);
    if (race != 0 && ruler.race() != race) continue;
    if (const Amount score = scoreOf(ruler, contest, withLords); score > 0) entries.push_back({id, score});
  }
  // Equal scores go to the lower id. No two entries compare equal, so the order is the same on
  // every call and each ruler has a rank of his own.
  std::ranges::sort(entries, [](const Standing& a, const Standing& b) {
    return a.score != b.score ? a.score > b.score : a.id < b.id;
  });
  return entries;
}

int rankOf(const std::vector<Standing>& entries, int playerId) {
  const auto mine = std::ranges::find(entries, playerId, &Standing::id);
  return mine == entries.end() ? 0 : static_cast<int>(mine - entries.begin()) + 1;
}

// Rank 1 earns 100 and rank 10 earns 10; rank 11, and rank 0 for a ruler without a score, earn
// nothing.
Amount seriesPointsFor(int rank) { return rank >= 1 && rank <= kPrizedRanks ? (kPrizedRanks + 1 - rank) * 10 : 0; }

RaceTotals raceTotals(World& world, const Contest& contest, bool withLords) {
  RaceTotals result;
  for (const int race : {1, 2})
    for (const Standing& entry : standings(world, contest, race, withLords)) result.totals[race] += entry.score;
  // A tie leaves the winner at 0 even after the end, and then neither people is paid.
  if (world.now() >= contest.end && result.totals[1] != result.totals[2])
    result.winner = result.totals[1] > result.totals[2] ? 1 : 2;
  return result;
}

// Returns a reference, so the empty list has to be static to outlive the call.
const std::vector<Goal>& goalsOf(const Contest& contest) {
  static const std::vector<Goal> none;
  return contest.kind->payout == Payout::Goals ? kGoals : none;
}

std::pair<Prizes, Amount> rankPrize(int rank) {
  if (rank == 1) return {{{10007, 2}, {10006, 1}}, 300};
  if (rank >= 2 && rank <= 3) return {{{10007, 1}}, 200};
  if (rank >= 4 && rank <= kPrizedRanks) return {{{10005, 2}}, 100};
  return {{}, 0};
}

std::pair<Prizes, Amount> raceWinnersPrize() { return {{{10006, 1}, {4130, 5}}, 50}; }

// Tells what the score or rank is worth at this moment, without asking whether the contest has
// ended or the prize was taken. Both prizeState and claim check that first.
std::pair<Prizes, Amount> prizeWon(Player& player, const Contest& contest, bool withLords) {
  switch (contest.kind->payout) {
    case Payout::Ranked:
      return rankPrize(rankOf(standings(player.world(), contest, 0, withLords), player.id()));
    case Payout::Goals: {
      Prizes items;
      const Amount score = scoreOf(player, contest, withLords);
      // Goals add up: a score of 1,000 gives the items of the 100 goal as well as those of the
      // 1,000 goal.
      for (const Goal& goal : kGoals)
        if (score >= goal.score) items.insert(items.end(), goal.items.begin(), goal.items.end());
      return {items, 0};
    }
    case Payout::Races: {
      const int winner = raceTotals(player.world(), contest, withLords).winner;
      if (winner == 0 || player.race() != winner || scoreOf(player, contest, withLords) <= 0) return {{}, 0};
      return raceWinnersPrize();
    }
    case Payout::Alliances:
      return alliancePrizeWon(player, contest, withLords);
    // Neither pays by this path: milestones are claimed one by one through openClaims, and a
    // member contest counts only through the points it gives to its series.
    case Payout::SpendAndGet:
    case Payout::SeriesMember:
      break;
  }
  return {{}, 0};
}

const std::vector<Milestone>& milestones() { return kMilestones; }
Amount spendRound() { return kSpendRound; }

Amount openClaims(Player& player, const Contest& contest, int index) {
  if (index < 0 || index >= static_cast<int>(kMilestones.size())) return 0;
  const Amount spent = scoreOf(player, contest);
  // Each full round reaches every milestone once, and the rest may reach it once more. With 700
  // gems spent, the 150 milestone was reached 1 + 1 = 2 times, the 300 one only once, as 200 are
  // left over.
  const Amount reached = spent / kSpendRound + (spent % kSpendRound >= kMilestones[std::size_t(index)].gems ? 1 : 0);
  const Amount taken =
      integer(at(player.own("events"), "milestones"), std::to_string(contest.id) + ".a" + std::to_string(index));
  return std::max<Amount>(0, reached - taken);
}

namespace {

/// A contest that keeps its id from week to week is claimed by the week it began in.
std::string claimKey(const Contest& contest) {
  // Without the start in the key, a Dragon Hunt claimed in one week would count as claimed in
  // every later one, since its id is always 1.
  const std::string id = std::to_string(contest.id);
  return contest.kind->sameIdEachWeek ? id + "_" + std::to_string(contest.start) : id;
}

}  // namespace

bool joined(Player& player, const Contest& contest) {
  return integer(at(at(player.own("events"), "joined"), claimKey(contest))) > 0;
}

// Sets the mark unconditionally; joinWarDay first checks that the lists are open and the ruler is
// eligible.
void markJoined(Player& player, const Contest& contest) { player.own("events")["joined"][claimKey(contest)] = 1; }

bool claimed(Player& player, const Contest& contest) {
  return integer(at(at(player.own("events"), "claimed"), claimKey(contest))) > 0;
}

// Uses the same key as the check in claimed, which is what makes a second claim of the same
// contest be refused.
void markClaimed(Player& player, const Contest& contest) { claims(player)[claimKey(contest)] = 1; }

}  // namespace realm
