// The kingdom gate and its cross-world events.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Unbuilt.h"

namespace vellgard {

class KingdomGateLogic {
 public:
  static void UpdateEventSeed(const Hash& /*crossWorldEvents*/) { VG_UNBUILT(); }
  static void OpenKingdomGateMenu() { VG_UNBUILT(); }
};

}  // namespace vellgard
