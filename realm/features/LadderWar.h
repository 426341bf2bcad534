// What the ladder war's files share: the week's season, the ladder of ranks and the ruler's standing defence.
#pragma once

#include "realm/Feature.h"

namespace realm::ladder {

constexpr int kLadderFight = 18;
constexpr Amount kScoutCost = 20, kResumeAttackCost = 10, kAttackInterval = 5;
constexpr int kNotInSeason = 1650, kNothingDeployed = 1652, kNoTroops = 1653;

/// A week of the ladder war: announced at `notify`, fought from `start` to `end`, its prizes paid until `rewardEnd`.
struct Season {
  Amount id;
  Time notify, start, end, rewardEnd;
};

/// The season of the week that holds `now`.
Season seasonAt(Time now);
/// The season's ladder, the ids of its rulers from the top rung down.
Json& ladderOf(World& world, const Season& season);
/// A player's place on the ladder, from 1; 0 when he is not on it.
int rankOf(const Json& ladder, int playerId);
/// The ruler's standing defence on the ladder, as his seed keeps it.
Json& deployment(Player& player);
/// Refuses a request of a season that is over, or while the prizes are paid.
void requireSeason(const Call& call);

}  // namespace realm::ladder
