// The dragon bosses on the map.
#pragma once

#include "core/Engine.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class DragonWorldBossController : public engine::Tracked {
 public:
  static DragonWorldBossController& instance() { return PerSession<DragonWorldBossController>::get(); }

  void Init() { VG_UNBUILT(); }
};

}  // namespace vellgard
