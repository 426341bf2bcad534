// March energy, which attacks on other rulers and work in mines use up, and which comes back a point at a time.
#pragma once

#include "realm/Player.h"

namespace realm::marchEnergy {

inline constexpr Amount kMineCost = 1, kRulerCost = 1;

/// Takes the points, or refuses the request.
void spend(Player& player, Amount points);
void refill(Player& player);

}  // namespace realm::marchEnergy
