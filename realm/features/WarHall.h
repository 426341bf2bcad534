// What the war hall's files share of a rally: the states of its marches, its leader and its team.
#pragma once

#include <algorithm>
#include <optional>

#include "realm/features/BossMarches.h"
#include "realm/features/Bosses.h"

namespace realm::bosses::hall {

/// The rally gathering against the monster: its leader's march and the members who joined; null when none gathers.
inline const Json& rallyOf(const Json& boss) { return at(boss, "rally"); }
/// The leader's march of the monster's rally, while it lasts.
std::optional<March> leaderOf(World& world, const Json& boss);
/// The most marches a rally team may have, its leader's among them.
int teamLimit(World& world, const Json& boss);
/// The leader and those who joined.
inline int teamSize(const Json& boss) { return 1 + static_cast<int>(std::ssize(at(rallyOf(boss), "members"))); }
/// Whether the player leads the rally or has a march in it.
bool isInRally(const Json& boss, const Player& player);

/// The time left until `end`, never below nothing.
inline Time countdown(Time end, Time now) { return std::max<Time>(0, end - now); }
/// A gathering march's leg ends when the rally sets out.
inline Time departureOf(const March& leader) { return leader.number("destinationUnixTime"); }

}  // namespace realm::bosses::hall
