// A march against the world boss: fought at once on the realm, its score handed to the boss's pane.
#pragma once

#include <functional>

#include "net/http/Request.h"

namespace vellgard::WorldBoss {

class WorldBossMarch {
 public:
  /// `sent` runs once the realm has answered.
  static void send(const FieldTable& form, std::function<void()> sent);
};

}  // namespace vellgard::WorldBoss
