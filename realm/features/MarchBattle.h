// The battle that an attacking march fights at its target, and what it costs both sides.
#pragma once

#include "realm/features/March.h"

namespace realm {

/// Fights whoever defends the tile, and takes the losses off both sides. True when the attacker has won. `fght`, when
/// given, gets both sides' troops as the report tells them: s0 the defenders, s1 the attackers, by race and troop.
/// `edges`, when given, gets what each side fought with: boosts, curses, research and guardian, as fractions.
/// `glory`, when given, gets the glory that both sides won, as the report tells it.
bool storm(const March& attacker, const Tile& tile, Json* fght = nullptr, Json* edges = nullptr, Json* glory = nullptr);
/// Marches that fight side by side against a force that belongs to nobody, such as a monster's. The force's numbers
/// become its survivors; the marches' losses are written back as in `storm`. True when the force has fallen.
/// `attackBonus` is a share that the attackers strike harder by, such as a rally team's. `forceFallen`, when given,
/// gets the might of the force that fell.
bool stormForce(const std::vector<March>& attackers, Garrison& force, Json* fght = nullptr, double attackBonus = 0,
                Amount* forceFallen = nullptr);

/// Raiders who belong to nobody storm a city: its wall and, while the gate is set to defend, its troops. `raiders`
/// keeps their survivors, and the city's losses are taken as in `storm`. True when the city has held. The city's ruler
/// wins glory for the raiders who fell; `glory`, when given, gets it as the report tells it.
bool holdAgainstRaiders(City city, Garrison& raiders, Json* fght = nullptr, Json* glory = nullptr);

/// Fights troops that belong to nobody, such as a campaign level's; `enemy` keeps their survivors. True when the
/// attacker has won. The attacker wins glory for the might of the enemy that fell, as against a place that nobody
/// holds; `glory`, when given, gets it as the report tells it.
bool fightEnemy(const March& attacker, Garrison& enemy, Json* fght = nullptr, Json* glory = nullptr);

}  // namespace realm
