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
};

}  // namespace vellgard
