// Whether the city shows day and night.
#pragma once

#include "core/Engine.h"
#include "core/Unbuilt.h"

namespace vellgard {

class DayNightSwitch {
 public:
  static void Init() { VG_UNBUILT(); }
  static void UpdateByServer(bool /*enabled*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
