// What a mine holds, and the digging that goes on in it. Marches dig; a mine fills up again a day after it was opened.
#pragma once

#include "realm/world/Tile.h"

namespace realm::mines {

/// What is left, less what the present miners have dug so far.
Amount oreLeft(World& world, const Tile& mine);
/// A poor mine's ore is iron, a rich one's gold.
Resource oreOf(const Tile& mine);
/// The item that miners find besides, one for each `kOrePerFind`.
int findOf(const Tile& mine);
inline constexpr Amount kOrePerFind = 10'000;

/// Sets the city's miners to work, and returns when they will have dug their load or the rest of the mine.
Time startDigging(City home, const Tile& mine, Amount load);
/// Returns what they have dug.
Amount stopDigging(World& world, const Tile& mine);

/// The mine as "updateMineTiles.php" and "updateMining" describe it to that player.
Json recordFor(Player& viewer, const Tile& mine);

}  // namespace realm::mines
