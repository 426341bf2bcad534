// The city slots and when each is released.
#pragma once

#include <string>
#include <vector>

#include "city/City.h"
#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class CityQueue : public engine::Tracked {
 public:
  static CityQueue& instance() { return PerSession<CityQueue>::get(); }

  void init(const Hash& /*seed*/) { VG_UNBUILT(); }
  void updateQueue() { VG_UNBUILT(); }
  void UpdateSeedGateState(int /*cityId*/, const std::string& /*gateStatus*/) { VG_UNBUILT(); }
  std::vector<Shared<City>> Cities;
  int MaxReleasedCityCnt = 0;
};

}  // namespace vellgard
