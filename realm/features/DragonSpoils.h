// What a march against a dragon earns by the dragon's row: its rewards and points for every blow, the first and the
// last, and the hoard of a critical blow.
#pragma once

#include "realm/features/Bosses.h"

namespace realm::bosses {

/// Whether the march strikes a critical blow: the row's chance in a hundred. The same march against the same dragon
/// always rolls the same.
bool strikesCritically(World& world, const Json& dragon, const March& march);
/// A critical blow strikes harder by this share.
inline constexpr double kCriticalBonus = 0.5;

/// Hands the march's owner what the fight earned him and writes it into the report's body: every blow wins the row's
/// normal rewards, the first blow against this dragon its first-strike rewards and points, the killing blow its kill
/// rewards and points, and the ruler's first kill of this kind of dragon its first-kill rewards.
void spoilsOfDragon(World& world, Json& dragon, const March& march, bool killed, Amount damage, Json& body);

/// A critical blow's hoard: the row's critical rewards and points, in a report of its own.
void fileCriticalHoard(World& world, const Json& dragon, const March& march);

}  // namespace realm::bosses
