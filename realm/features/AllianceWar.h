/// The alliance war: its season, the alliances' castles, sieges, chances, honour and rewards. What the march code
/// needs of it.
#pragma once

#include "realm/Feature.h"
#include "realm/features/March.h"

namespace realm::allianceWar {

/// A member's knight and troops that join his alliance's siege; one that attacks another alliance's castle on his own;
/// and one that guards his alliance's castle.
inline constexpr int kJoinSiege = 1001, kAttackCastle = 14, kReinforceCastle = 15;

inline bool isWarMarch(int type) { return type == kJoinSiege || type == kAttackCastle || type == kReinforceCastle; }

/// Refuses a march of the war that its rules do not allow, and spends what it costs.
void checkWarMarch(City city, const MarchOrder& order);
/// Enters a march that has just set out into the siege, times it to reach the castle with the others, and tells
/// every member.
void joined(const March& march);
/// An attack on a castle has just set out, with the chance that it spent: it notes where that chance came from, so
/// that an attack that turns home without a fight can give it back.
void attackSetOut(const March& march);
/// A march of the war has reached its castle: a siege's fights with the others at the siege's own time, an attack
/// at once, and a guard stays.
void arrived(const March& march);
/// Whether an alliance's castle stands on the spot: only the war's own marches go there.
bool castleStandsAt(World& world, Spot spot);
/// Raises the castles of the realm's own alliances, once: they stand on the map before anybody looks at the war.
void raiseRealmCastles(World& world);
/// What a tile answer tells of the castles among these tiles: "allianceCity", and their alliances' names.
void addCastles(World& world, const std::vector<Tile>& tiles, Json& answer);

}  // namespace realm::allianceWar
