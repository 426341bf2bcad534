// What other features need of the arms that knights wear.
#pragma once

#include "realm/Feature.h"

namespace realm::gear {

/// Makes an arm of this gear for the player, stored, and returns its entry as the gear list has it.
Json grantArm(Player& player, int gearId);
/// Refuses the request when the storage has no room for this many more arms.
void requireRoom(Player& player, Amount arms);
/// One of `choices` at random, granted as above.
Json dropArm(Player& player, const Json& choices);

}  // namespace realm::gear
