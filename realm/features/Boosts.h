// What boosts, glory and the guardian add to a fight.
#pragma once

#include "realm/Feature.h"

namespace realm {

/// Numbered as the glory buffs are on the wire.
enum class Edge { Attack = 1, Life, FoeAttack, FoeLife };

/// The share that a ruler's boost items and glory buffs add at this moment.
double boostShare(Player& player, Edge edge);
/// The share that a city's guardian adds for troops of that type and arm; a type of 0 is a wall defence.
double guardianShare(City city, Edge edge, int troopType, int arm);
/// The glory that a battle earns its attacker for the might of the defenders that fell, and the ruler who defended,
/// if any, for the might of the attackers; laurels add to it, and each has a day's limit. Returns it as a battle
/// report tells it under "gloryResult".
Json earnGlory(Player& attacker, Player* defender, Amount defenderFallen, Amount attackerFallen);
/// The defender's part of it alone, where nobody leads the attack, as in a raid by a camp: the "defense" fields of
/// "gloryResult".
Json earnDefenceGlory(Player& defender, Amount attackerFallen);

}  // namespace realm
