// The state of the ladder war.
#pragma once

#include "core/Engine.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class LadderWar : public engine::Tracked {
 public:
  /// The city whose knight and troops defend the rank; 0 without one.
  static int CityId() {
    VG_UNBUILT();
    return 0;
  }
  static LadderWar& instance() { return PerSession<LadderWar>::get(); }

  void updateData() { VG_UNBUILT(); }
  /// The running ladder-war event; 0 without one.
  int LadderWarEventId() {
    VG_UNBUILT();
    return 0;
  }
  std::int64_t NextAttackTime() {
    VG_UNBUILT();
    return {};
  }
};

}  // namespace vellgard
