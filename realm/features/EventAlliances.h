// The contests that rank alliances: each alliance scores what its members do while the contest runs, and once it has
// ended the alliances' places and their rosters stand as they were, whoever leaves or joins afterwards.
#pragma once

#include <string>
#include <vector>

#include "realm/features/EventContests.h"

namespace realm {

struct AllianceStanding {
  int allianceId = 0;
  std::string name;
  Amount score = 0;
  /// Every member, best first: what each did while the contest ran.
  std::vector<Standing> members;
};

/// Every alliance of the realm, best first; those that scored nothing follow by their age. Without `withLords` the
/// realm's own lords and their alliances are ranked only once they exist.
std::vector<AllianceStanding> allianceStandings(World& world, const Contest& contest, bool withLords = true);
/// The alliance that the ruler stood in when the contest ended, or stands in while it runs; none when he has none.
const AllianceStanding* standingOf(const std::vector<AllianceStanding>& entries, int playerId);
/// 1 for the best alliance; 0 for one that is not ranked.
int allianceRankOf(const std::vector<AllianceStanding>& entries, int allianceId);
/// What each member who took part receives for the place of his alliance, with its glory.
std::pair<Prizes, Amount> alliancePrize(int rank);
/// What the ruler has won in an alliance contest: the prize of his alliance's place, if he added to its score.
std::pair<Prizes, Amount> alliancePrizeWon(Player& player, const Contest& contest, bool withLords = true);

}  // namespace realm
