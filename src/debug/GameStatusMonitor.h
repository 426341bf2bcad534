// The frame rate and memory line of a tester's build.
#pragma once

#include "core/Unbuilt.h"

namespace vellgard {

class GameStatusMonitor {
 public:
  static void Draw() { VG_UNBUILT(); }
};

}  // namespace vellgard
