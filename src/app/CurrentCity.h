// Which city the player is looking at, and where a city's entries lie in the seed.
#pragma once

#include <string>
#include <string_view>

namespace vellgard {

/// The id of the city on show; 0 while there is no game.
int currentCity();

/// "city7": the key of a city in the seed's tables.
std::string keyOfCity(int cityId);
/// 7 for "city7"; 0 for a key that names no city.
int cityOfKey(std::string_view key);

}  // namespace vellgard
