// The requests of the gear system.
#pragma once

#include "core/Engine.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class GearNet : public engine::Tracked {
 public:
  static GearNet& Instance() { return PerSession<GearNet>::get(); }

  void knightGearList() { VG_UNBUILT(); }
  void Update() { VG_UNBUILT(); }
  void requestJewelOnGearList() { VG_UNBUILT(); }
};

}  // namespace vellgard
