// The gear model.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"
#include "gear/Knights.h"
#include "gear/Weaponry.h"

namespace vellgard {

class GearManager : public engine::Tracked {
 public:
  static GearManager& Instance() { return PerSession<GearManager>::get(); }

  void UpdateBySeed(const Hash& /*seed*/) { VG_UNBUILT(); }
  Knights& GearKnights() { return knights; }
  Weaponry& GearWeaponry() { return weaponry; }
  bool IsStoneIDLegal(int /*id*/) {
    VG_UNBUILT();
    return {};
  }

  bool HasEnoughGearStorage() {
    VG_UNBUILT();
    return true;
  }
  std::string GetArmName(const Shared<Arm>& /*arm*/) {
    VG_UNBUILT();
    return {};
  }

 private:
  Knights knights;
  Weaponry weaponry;
};

}  // namespace vellgard
