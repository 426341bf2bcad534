// What other features need of the arms that knights wear.
#pragma once

#include <vector>

#include "realm/Feature.h"

namespace realm::gear {

/// Makes an arm of this gear for the player, stored, and returns its entry as the gear list has it.
Json grantArm(Player& player, int gearId);
/// Refuses the request when the storage has no room for this many more arms.
void requireRoom(Player& player, Amount arms);
/// One of `choices` at random, granted as above.
Json dropArm(Player& player, const Json& choices);
/// The slot (1 to 5) of one of the player's arms; refuses the request for an arm that is not his.
int armSlot(Player& player, Amount uid);
/// The ids of the player's arms.
std::vector<Amount> armIds(Player& player);

}  // namespace realm::gear
