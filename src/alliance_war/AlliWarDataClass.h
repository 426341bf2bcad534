// The records of the alliance war.
#pragma once

#include <vector>

#include "core/HashObject.h"

namespace vellgard::AlliWarDataClass {

struct SiegeData {
  /// When the troops have gathered, and when they reach the target.
  std::int64_t siegeEndTime = 0, siegeMarchEndTime = 0;
  int siegeFromXCoord = 0, siegeFromYCoord = 0, siegeAttackXCoord = 0, siegeAttackYCoord = 0;
  std::vector<Hash> troops;
};

}  // namespace vellgard::AlliWarDataClass
