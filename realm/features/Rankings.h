// What the realm ranks its rulers by, beside their might: what each has gained and won, day by day.
#pragma once

#include "realm/Player.h"

namespace realm {

/// The boards that count what a ruler has done, rather than what he holds.
enum class Tally { MightGained, TroopsKilled, Glory, TroopsTrained, GemsSpent, BossDamage };

/// Adds to the ruler's tally of today, of this season and of all time. Nothing happens for a change below 1.
void tally(Player& player, Tally board, Amount change);

/// What the ruler's tally counted on the days of [from, to).
Amount tallyBetween(Player& player, Tally board, Time from, Time to);

}  // namespace realm
