// The requests of the moon rune event.
#pragma once

#include "core/Unbuilt.h"

namespace vellgard {

class MoonRuneDataProvider {
 public:
  static void ClaimPhaseOneReward() { VG_UNBUILT(); }
};

}  // namespace vellgard
