// The runes of the moon rune event's second phase.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Unbuilt.h"

namespace vellgard {

class MoonDataPhase2 : public engine::Tracked {
 public:
  void SyncData(const Hash& /*data*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
