// The buffs that glory grants.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Unbuilt.h"

namespace vellgard {

class GloryBuff {
 public:
  static void UpdateData(const Hash& /*data*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
