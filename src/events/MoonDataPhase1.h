// The first phase of the moon rune event.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class MoonDataPhase1 : public engine::Tracked {
 public:
  static MoonDataPhase1& instance() { return PerSession<MoonDataPhase1>::get(); }

  void SyncData(const Hash& /*data*/) { VG_UNBUILT(); }
  void CalcRemainingTime() { VG_UNBUILT(); }
  float GetCompleteProcess() const {
    VG_UNBUILT();
    return 0;
  }

  enum Phase { Waiting, Running, Complete, Over };
  int InProc = Waiting;
  bool SystemLock = true;
  std::int64_t TimeRemaining = 0;
};

}  // namespace vellgard
