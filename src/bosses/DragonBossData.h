// The march lines towards dragon bosses.
#pragma once

#include "core/Engine.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class DragonBossData : public engine::Tracked {
 public:
  static DragonBossData& instance() { return PerSession<DragonBossData>::get(); }

  void Update() { VG_UNBUILT(); }
};

}  // namespace vellgard
