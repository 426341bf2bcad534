// The guardian statue's place in the city.
#pragma once

#include "core/Engine.h"
#include "core/Unbuilt.h"

namespace vellgard {

class GuardianStatueLogic {
 public:
  static void UpdateEventSeed() { VG_UNBUILT(); }
};

}  // namespace vellgard
