// The tutorial of the moon runes.
#pragma once

#include "core/Engine.h"
#include "core/Unbuilt.h"

namespace vellgard {

class MoonRuneFTEMgr : public engine::Tracked {
 public:
  bool isFinished() {
    VG_UNBUILT();
    return true;
  }
};

}  // namespace vellgard
