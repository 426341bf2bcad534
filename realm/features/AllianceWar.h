/// The alliance war: its season, the alliances' castles, sieges, chances, honour and rewards. What the march code
/// needs of it.
#pragma once

#include "realm/Feature.h"
#include "realm/features/March.h"

namespace realm::allianceWar {

/// A member's knight and troops that join his alliance's siege.
inline constexpr int kJoinSiege = 1001;

/// Refuses a join that the siege does not take.
void checkJoin(City city, const MarchOrder& order);
/// Enters a march that has just set out into the siege, times it to reach the castle with the others, and tells
/// every member.
void joined(const March& march);
/// A march of the siege has reached the castle; the first of them fights the battle for all.
void arrived(const March& march);

}  // namespace realm::allianceWar
