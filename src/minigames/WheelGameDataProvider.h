// The state of the wheel game.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

// One instance serves a session, reached through GetInstance(). The game reports itself as not
// enabled and its remaining time as empty text, whatever colour setting is passed.
class WheelGameDataProvider : public engine::Tracked {
 public:
  static WheelGameDataProvider& GetInstance() { return PerSession<WheelGameDataProvider>::get(); }

  void UpdateBySeed(const Hash& /*wheelgame*/) { VG_UNBUILT(); }
  bool IsWheelGameEnabled() {
    VG_UNBUILT();
    return false;
  }
  std::string TimeLeftStr(bool /*useColor*/) {
    VG_UNBUILT();
    return {};
  }
};

}  // namespace vellgard
