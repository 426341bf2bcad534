#include "app/CurrentCity.h"

#include "app/GameMain.h"

namespace vellgard {

int currentCity() { return GameMain::exists() ? GameMain::instance().getCurCityId() : 0; }

std::string keyOfCity(int cityId) { return fmt::format("city{}", cityId); }

}  // namespace vellgard
