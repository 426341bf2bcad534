// The gear that the player has picked to hand in at an exchange.
#pragma once

#include "core/Engine.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"
#include "gear/Arm.h"

namespace vellgard {

class GearExchangeMan : public SingletonCS<GearExchangeMan> {
 public:
  std::vector<Shared<Arm>> GetSelectedGears(int /*gearId*/) {
    VG_UNBUILT();
    return {};
  }
};

class GearDataFactory {
 public:
  static Shared<Arm> CreateArm(int /*gearId*/) {
    VG_UNBUILT();
    return {};
  }
};

}  // namespace vellgard
