/// The timed offers that a purchase of gems can earn something from: the beginner's chest, the reward chest of the
/// universal offer, the buy events of the store and the blue-light steps.
#pragma once

#include "realm/Feature.h"

namespace realm::offers {

/// A first credit of a package of `gems`: moves what it earns into the bag and fills "rewards", "blueLight" and
/// "buyEvent" of the purchase's answer.
void purchased(Player& player, Amount gems, Json& answer);

/// The buy events that the store lists beside its packages, keyed "a0", "a1", ...: each with the purchases that still
/// earn its chest as its limit, and none that the player has bought up.
Json buyEvents(Player& player);

}  // namespace realm::offers
