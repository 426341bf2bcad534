// The links to the game's communities.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Unbuilt.h"

namespace vellgard {

class CommunityController {
 public:
  static void Update(const Hash& /*data*/) { VG_UNBUILT(); }

  struct State {
    std::string status;
    std::int64_t startTime = 0, endTime = 0;
  };
  static bool IsHaveActivity() {
    VG_UNBUILT();
    return false;
  }
  static std::optional<State> FacebookState() {
    VG_UNBUILT();
    return {};
  }
  static std::optional<State> DiscordState() {
    VG_UNBUILT();
    return {};
  }
};

}  // namespace vellgard
