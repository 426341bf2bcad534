// The march lines towards dragon bosses.
#pragma once

#include "bosses/DragonBossMarchController.h"

namespace vellgard {

class DragonBossData : public BossMarchLines {
 public:
  static DragonBossData& instance() { return PerSession<DragonBossData>::get(); }
  DragonBossData() : BossMarchLines(DragonBossMarchController::instance(), true) {}
};

}  // namespace vellgard
