// Timed queues, kept by id.
#pragma once

#include "core/Engine.h"
#include "core/Unbuilt.h"

namespace vellgard {

class BaseQueueMgr : public engine::Tracked {
 public:
  void updateQueue() { VG_UNBUILT(); }
};

}  // namespace vellgard
