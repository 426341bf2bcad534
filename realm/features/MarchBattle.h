// The battle that an attacking march fights at its target, and what it costs both sides.
#pragma once

#include "realm/features/March.h"

namespace realm {

/// Fights whoever defends the tile, and takes the losses off both sides. True when the attacker has won.
bool storm(const March& attacker, const Tile& tile);

}  // namespace realm
