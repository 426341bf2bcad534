// Troops as other features of the realm deal in them.
#pragma once

#include "realm/Feature.h"

namespace realm {

/// Pays for troops as an order at the barracks does, and has them at once.
void trainAtOnce(City city, int type, Amount count);

/// The units of every city as a refresh tells them (`updateCityUnits`), for an answer that brought troops home.
void reportUnits(Player& player, Json& answer);

/// The defences of every city as a refresh tells them, for an answer that finished some.
void reportDefences(Player& player, Json& answer);

}  // namespace realm
