// The news of a ruler's state that his game adds up rather than takes whole, told to each of his devices.
#pragma once

#include <string>

#include "realm/Player.h"

namespace realm {

/// Whether the realm still keeps the news for this device: false for one that it forgot after a day asleep, while
/// another device of the ruler's went on, and for one that never took a seed. Such a device has missed news that no
/// refresh will tell again, and must take a seed anew.
bool keepsNewsOf(Player& player, const std::string& device);
/// Whether news of that kind wait for this device's next refresh: a change made on another device of the ruler's
/// that this one has not heard of yet.
bool hasYetToHear(Player& player, const std::string& device, const std::string& kind);
/// What this device's refresh tells: all the news since it last heard, whichever device was told first. The ruler's
/// other devices keep them until their own refresh.
Json takeNews(Player& player, const std::string& device);
/// The device has been sent the whole seed, and so has heard everything up to now; the others still will.
void noteSeedTaken(Player& player, const std::string& device);
/// An answer tells this device the news part at once: the ruler's other devices still hear it with their refresh.
void keepForOthers(Player& player, const std::string& device, const Json& part);
/// The news that this device has yet to hear.
Json untoldNews(Player& player, const std::string& device);
/// The news that the device which last took the whole seed has yet to hear.
Json untoldNews(Player& player);
/// The bag as this device will know it once it takes the bag whole: the gains that wait for its next refresh, which
/// adds them up, are not in it yet.
Json itemsKnownTo(Player& player, const std::string& device);
/// Adds later news to earlier ones: a later record replaces an earlier one whole, and counts add up.
void mergeNews(Json& into, const Json& later);

}  // namespace realm
