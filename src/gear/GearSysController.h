// Which parts of the gear system are open.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Unbuilt.h"

namespace vellgard {

class GearSysController : public engine::Tracked {
 public:
  void UpdateFromSettingSeed(const Hash& /*serverSetting*/) { VG_UNBUILT(); }
  void InitGearData() { VG_UNBUILT(); }
  bool IsOpenGearSys() {
    VG_UNBUILT();
    return {};
  }
  struct Condition {
    static constexpr int kBuildingLevel = 1;
    int type = 0, key = 0, value = 0;
  };
  bool CheckIsGearSysUnlocked(const std::function<void()>& /*yesFunc*/,
                              const std::function<void(const std::vector<Condition>&)>& /*noFunc*/) {
    VG_UNBUILT();
    return true;
  }
};

}  // namespace vellgard
