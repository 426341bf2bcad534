#pragma once

#include "bosses/BossMarches.h"

namespace vellgard {

/// The marches of other players against rally bosses.
class RallyBossMarchController : public BossMarchTable {
 public:
  static RallyBossMarchController& instance() { return PerSession<RallyBossMarchController>::get(); }
};

}  // namespace vellgard
