// The share by which the dragon's blessing raises a ruler's attack on the dragon while it holds.
#pragma once

#include "realm/Player.h"

namespace realm {

double dragonBlessingBonus(Player& player);

}  // namespace realm
