// When the client last heard of what it holds, such as its stores, which stand still on its side until it hears again.
#pragma once

#include "realm/Feature.h"

namespace realm {

/// The client has just been told all that it holds, by a seed or a refresh: notes the moment (`Player::lastTold`) and
/// the rates of now, which bound how far its stores may lag behind until it is told again.
void noteTold(Player& player, Time now);

}  // namespace realm
