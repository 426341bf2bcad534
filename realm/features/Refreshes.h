// When the client last heard of its stores, which stand still on its side until it hears again.
#pragma once

#include "realm/Feature.h"

namespace realm {

/// The client has just been told of its stores, by a seed or a refresh: notes the moment and the rates of now, which
/// bound how far its stores may lag behind until it is told again.
void noteToldStores(Player& player, Time now);

}  // namespace realm
