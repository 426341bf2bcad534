// The arms that the player owns.
#pragma once

#include "core/Engine.h"
#include "core/Unbuilt.h"
#include "gear/Arm.h"

namespace vellgard {

class Weaponry : public engine::Tracked {
 public:
  void Clear() { VG_UNBUILT(); }
  void AddArm(const Shared<Arm>& /*arm*/) { VG_UNBUILT(); }
  Shared<Arm> GetArmsByGId(int /*gearId*/) {
    VG_UNBUILT();
    return {};
  }
};

}  // namespace vellgard
