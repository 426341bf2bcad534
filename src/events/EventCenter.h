// The timed events.
#pragma once

#include "core/Engine.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class EventCenter : public engine::Tracked {
 public:
  static EventCenter& getInstance() { return PerSession<EventCenter>::get(); }

  void reqGetEventList(bool /*crossWorld*/) { VG_UNBUILT(); }
  void reqGetWorldBossInfo(int /*eventId*/, bool /*crossWorld*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
