// Glory that an event gives as a reward.
#pragma once

#include "core/Engine.h"

namespace vellgard {

struct GloryEventReward : engine::Record {
  int gloryCount = 0;
};

}  // namespace vellgard
