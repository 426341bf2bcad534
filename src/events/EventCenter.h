// The timed events.
#pragma once

#include <functional>
#include <string>

#include "core/Engine.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class EventCenter : public engine::Tracked {
 public:
  static EventCenter& getInstance() { return PerSession<EventCenter>::get(); }

  void reqGetEventList(bool /*crossWorld*/) { VG_UNBUILT(); }
  void reqGetWorldBossInfo(int /*eventId*/, bool /*crossWorld*/) { VG_UNBUILT(); }
  /// Claims the rank prize of a ladder-war event; the callback gets the list of prizes.
  void reqGetladderWarPrize(const std::string& /*eventId*/, const std::function<void(const Value&)>& /*resultFunc*/) {
    VG_UNBUILT();
  }
};

}  // namespace vellgard
