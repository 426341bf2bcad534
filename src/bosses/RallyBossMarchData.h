// The march lines towards rally bosses.
#pragma once

#include "bosses/RallyBossMarchController.h"

namespace vellgard {

class RallyBossMarchData : public BossMarchLines {
 public:
  static RallyBossMarchData& instance() { return PerSession<RallyBossMarchData>::get(); }
  RallyBossMarchData() : BossMarchLines(RallyBossMarchController::instance(), false) {}
};

}  // namespace vellgard
