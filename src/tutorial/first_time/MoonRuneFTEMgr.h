// The tutorial of the moon runes.
#pragma once

#include "core/Engine.h"
#include "core/Unbuilt.h"

namespace vellgard {

class MoonRuneFTEMgr : public engine::Tracked {
 public:
  void Update() { VG_UNBUILT(); }
  void FixedUpdate() { VG_UNBUILT(); }
  void Draw() { VG_UNBUILT(); }
  bool isRunning() {
    VG_UNBUILT();
    return false;
  }
  bool isAllowContentTouch() {
    VG_UNBUILT();
    return true;
  }
  bool isFinished() {
    VG_UNBUILT();
    return true;
  }
  void Init() { VG_UNBUILT(); }
  void startFTE() { VG_UNBUILT(); }
};

}  // namespace vellgard
