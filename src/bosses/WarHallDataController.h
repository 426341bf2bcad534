// What the war hall lists.
#pragma once

#include "core/Engine.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class WarHallDataController : public engine::Tracked {
 public:
  static WarHallDataController& instance() { return PerSession<WarHallDataController>::get(); }

  void Init() { VG_UNBUILT(); }
};

}  // namespace vellgard
