// Whether the costly visual effects are on.
#pragma once

#include "core/Engine.h"
#include "core/Unbuilt.h"

namespace vellgard {

class GfxSwitch {
 public:
  static void Init() { VG_UNBUILT(); }
  static void UpdateByServer(bool /*enabled*/) { VG_UNBUILT(); }
  static bool IsEnabled() {
    VG_UNBUILT();
    return true;
  }
};

}  // namespace vellgard
