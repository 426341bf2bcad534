#pragma once

#include "bosses/BossMarches.h"

namespace vellgard {

/// The marches against dragon bosses. A switch to another world forgets them.
class DragonBossMarchController : public BossMarchTable {
 public:
  static DragonBossMarchController& instance() { return PerSession<DragonBossMarchController>::get(); }
};

}  // namespace vellgard
