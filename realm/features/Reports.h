// What the reports of marches tell of the knights who led them.
#pragma once

#include "realm/Player.h"
#include "realm/world/Tile.h"

namespace realm::reports {

/// Writes the knight who led a side, his arms and his mount under that side's keys ("s1Kid", "s1Gear", ...) of a
/// report's body. Nothing for a side without a knight.
void describeKnight(Json& body, int side, Player& ruler, const Json* knight);

/// Files what a scout from `home` learns at `target` with his ruler and, for a city, with the ruler he watched.
void fileScoutReport(City home, const Tile& target, bool instant);

}  // namespace realm::reports
