// What the ladder war's screens show.
#pragma once

#include "core/Engine.h"
#include "core/Unbuilt.h"

namespace vellgard {

class LadderWarUIData {
 public:
  static void Free() { VG_UNBUILT(); }
};

}  // namespace vellgard
