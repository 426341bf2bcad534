// The contests of the event center: the kinds that the realm runs each week, when each runs by the realm's clock,
// what scores it, how its rulers stand and what it pays them.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "realm/Player.h"
#include "realm/features/Rankings.h"

namespace realm {

/// How a contest pays: by rank, by goals reached, to the winning people, by the gems spent in it, or to the members of
/// the best alliances.
enum class Payout { Ranked, Goals, Races, SpendAndGet, SeriesMember, Alliances };

using Prizes = std::vector<std::pair<int, Amount>>;

struct Goal {
  Amount score;
  Prizes items;
};

/// One kind of contest. Every week brings one of each, placed from that week's Monday.
struct ContestKind {
  int firstId;  ///< the week's number is added to it
  int eventType, rewardType;
  Tally score;
  Time opens, runs, paysFor;  ///< after Monday; how long it runs; how long its prizes may be claimed
  const char* name;
  const char* image;
  const char* scoreName;
  const char* desc1;
  const char* desc2;
  int priority;
  Payout payout;
  int minLevel = 0;             ///< rulers below it may not take part
  int seriesOf = 0;             ///< the first id of the series that it belongs to
  bool isSeries = false;        ///< it only groups the contests of its series
  bool sameIdEachWeek = false;  ///< known by `firstId` alone, as the dragons know their hunt
  bool signUp = false;          ///< only rulers who joined before it began are scored
  /// Ranks the rulers of every world together, each under his world's name, and is listed at the kingdom gate
  /// rather than in the event center.
  bool crossWorld = false;
};

struct Contest {
  const ContestKind* kind;
  int id;
  Time start, end, rewardEnd;
};

struct Standing {
  int id;
  Amount score;
};

/// The contests that the player sees: this week's, and earlier ones while their prizes may be claimed.
std::vector<Contest> contestsShown(Player& player);
/// This week's and last week's contests of every kind, series members aside, by the realm's clock.
std::vector<Contest> contestsOfTwoWeeks(Time now);
std::optional<Contest> contestNamed(Player& player, int eventId);
/// Whether the contest is the edition of a week before this one, shown beside this week's while its prizes wait.
bool ofAnEarlierWeek(Time now, const Contest& contest);
/// The members of a series, in their order.
std::vector<Contest> membersOf(const Contest& series);

bool eligible(Player& player, const Contest& contest);
/// Every eligible ruler who scored, best first; for a two-race contest only those of `race` when it is not 0.
/// Without `withLords` the realm's own lords are ranked only once they exist, so that a sign-in makes none.
std::vector<Standing> standings(World& world, const Contest& contest, int race = 0, bool withLords = true);
Amount scoreOf(Player& player, const Contest& contest, bool withLords = true);
/// 1 for the best; 0 for a ruler who has not scored.
int rankOf(const std::vector<Standing>& entries, int playerId);
/// What one ruler earns in the series for his place in one of its contests.
Amount seriesPointsFor(int rank);
/// The two peoples' totals, and the winner once the contest has ended (0 before).
struct RaceTotals {
  Amount totals[3] = {0, 0, 0};
  int winner = 0;
};
RaceTotals raceTotals(World& world, const Contest& contest, bool withLords = true);

const std::vector<Goal>& goalsOf(const Contest& contest);
/// The prize of a rank in a ranked contest, with its glory.
std::pair<Prizes, Amount> rankPrize(int rank);
/// What the winning people's rulers each receive.
std::pair<Prizes, Amount> raceWinnersPrize();
/// What the ruler has won, empty when nothing.
std::pair<Prizes, Amount> prizeWon(Player& player, const Contest& contest, bool withLords = true);

/// The milestones of a spend-and-get contest: the gems spent to reach each within one round, and what it gives.
struct Milestone {
  Amount gems;
  int itemId;
};
const std::vector<Milestone>& milestones();
Amount spendRound();
/// How many claims of the milestone at `index` are still open.
Amount openClaims(Player& player, const Contest& contest, int index);

/// Whether the ruler has joined a contest that rulers sign up for.
bool joined(Player& player, const Contest& contest);
void markJoined(Player& player, const Contest& contest);

bool claimed(Player& player, const Contest& contest);
void markClaimed(Player& player, const Contest& contest);

}  // namespace realm
