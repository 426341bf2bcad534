/*
 * Maps city ids to seed keys and back, and asks GameMain for the city on show only once the game
 * exists.
 */
#include "app/CurrentCity.h"

#include "app/GameMain.h"
#include "core/Global.h"

namespace vellgard {

int currentCity() { return GameMain::exists() ? GameMain::instance().getCurCityId() : 0; }

std::string keyOfCity(int cityId) { return fmt::format("city{}", cityId); }

int cityOfKey(std::string_view key) {
  constexpr std::string_view kPrefix = "city";
  return key.starts_with(kPrefix) ? Global::INT32(Value(std::string(key.substr(kPrefix.size())))) : 0;
}

}  // namespace vellgard
