// The reminders that the phone shows while the game is in the background.
#pragma once

#include <string>

#include "core/Engine.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class PushNotification : public engine::Tracked {
 public:
  static PushNotification& getInstance() { return PerSession<PushNotification>::get(); }

  std::string noticesStr() {
    VG_UNBUILT();
    return {};
  }
};

}  // namespace vellgard
