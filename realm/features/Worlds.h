// The worlds of the realm: each keeps a character of its own for every device that began one there.
#pragma once

#include <string>

#include "realm/World.h"

namespace realm {

bool worldExists(int number);
/// The name that players know a world by; its number for a world that the realm does not keep.
std::string worldName(int number);

/// The world that the device signed into last, or `otherwise` when it has not signed in yet.
int lastWorldOf(World& world, const std::string& device, int otherwise);

/// Whether the device plays this player in one of the worlds.
bool playsPlayer(World& world, const std::string& device, int playerId);

/// Lets `device` play the account's player and, in every other world, the characters that the device which played
/// him there has; answers the world that those characters were played in last.
int carryCharacters(World& world, int playerId, const std::string& device);

}  // namespace realm
