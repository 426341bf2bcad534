// The buffs and alerts in force.
#pragma once

#include "core/Engine.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class BuffAndAlert : public engine::Tracked {
 public:
  static BuffAndAlert& instance() { return PerSession<BuffAndAlert>::get(); }

  void updateBuff(int /*type*/, int /*itemId*/) { VG_UNBUILT(); }
  void resetBuffAndAlert() { VG_UNBUILT(); }
  void updateAlert() { VG_UNBUILT(); }
  int GetTroopSizeBoost() const {
    VG_UNBUILT();
    return {};
  }
};

}  // namespace vellgard
