// The skills that knights learn.
#pragma once

#include "core/Engine.h"
#include "core/Unbuilt.h"

namespace vellgard {

class GeneralSkillManager {
 public:
  static void SetSysOpen(bool /*open*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
