/// What other features read of alliances.
#pragma once

#include <functional>
#include <vector>

#include "realm/Feature.h"

namespace realm {

/// Refuses a name that is not of 3 to 20 characters or that holds markup or line breaks.
void requireAllianceName(const std::string& name);
/// 0 outside an alliance.
int allianceOf(Player& player);
/// 1 chancellor, 2 vice chancellor, 3 to 5 officers, 6 members; 0 outside an alliance.
int officerTypeOf(Player& player);
/// The shared record of an alliance. Refuses an unknown id.
Json& allianceRecord(World& world, int allianceId);
/// The name that an alliance's record bears: the one that every tile, list and profile shows, so that a rename reaches
/// them all at once. Empty for 0 and for an alliance that is gone.
std::string allianceName(World& world, int allianceId);
/// The name of the player's alliance; empty outside any.
std::string allianceNameOf(Player& player);
/// The might of all its members together. Refuses an unknown id.
Amount allianceMight(World& world, int allianceId);
/// Its place among all alliances by might, from 1; 0 for an unknown id.
int allianceRank(World& world, int allianceId);
/// What a list of alliances shows of one: its name, leader, members, might, rank and limits.
Json allianceOverview(World& world, const Json& alliance);
/// The alliances that the realm's own rulers lead, founded with the rulers: the Greywatch Compact, then the Ember
/// Covenant. The realm's other alliances are founded the first time that anyone asks.
std::vector<int> computerAlliances(World& world);
/// The same two, without founding the realm's other alliances and their rulers.
std::vector<int> lordsAlliances(World& world);
/// Writes the standing of the player's alliance towards the others into his seed.
void showDiplomacies(Player& player);
/// Writes a war entry on an alliance's wall, signed by its herald: `extra` tells the fight as the wall reads it.
/// Nothing for an alliance that is gone.
void writeWarEntry(World& world, int allianceId, Json extra);
/// The alliances of the realm's own rulers, founded the first time anybody looks.
void foundComputerAlliances(World& world);
/// Run before any ruler joins or leaves an alliance, while the rosters are still as they were; add one at namespace
/// scope, before the realm serves.
inline std::vector<std::function<void(World&)>>& beforeMembershipChange() {
  static std::vector<std::function<void(World&)>> hooks;
  return hooks;
}
/// Run as a ruler leaves an alliance or is removed from it, while he is still on its roster; add one at namespace
/// scope, before the realm serves.
inline std::vector<std::function<void(World&, int allianceId, int userId)>>& onLeaving() {
  static std::vector<std::function<void(World&, int, int)>> hooks;
  return hooks;
}
/// Counts goods that one member delivered to another's city for both of them; anything else is not counted.
void noteResourcesSent(Player& from, Player& to, Amount amount);

}  // namespace realm
