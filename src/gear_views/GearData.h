// What the gear screens have chosen.
#pragma once

#include "core/Engine.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class GearData : public engine::Tracked {
 public:
  static GearData& Instance() { return PerSession<GearData>::get(); }

  void Init() { VG_UNBUILT(); }
};

}  // namespace vellgard
