// What the war hall lists.
#pragma once

#include "core/Engine.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace PBMsgMarchInfo {
class PBMsgMarchInfo;
}

namespace vellgard {

class WarHallDataController : public engine::Tracked {
 public:
  static WarHallDataController& instance() { return PerSession<WarHallDataController>::get(); }

  void Init() { VG_UNBUILT(); }
  void SetRallyBossId(const PBMsgMarchInfo::PBMsgMarchInfo& /*march*/) { VG_UNBUILT(); }
  void SetFinishMarchInfo(const PBMsgMarchInfo::PBMsgMarchInfo& /*march*/) { VG_UNBUILT(); }
  void SetNewMarchInfo(const PBMsgMarchInfo::PBMsgMarchInfo& /*march*/) { VG_UNBUILT(); }
  void SetWarHall_CurrentState(int /*state*/) { VG_UNBUILT(); }
  int GetWarHall_CurrentState() {
    VG_UNBUILT();
    return 0;
  }
  int GetSocket_RallyBossId(const std::string& /*marchKey*/) {
    VG_UNBUILT();
    return 0;
  }
};

}  // namespace vellgard
