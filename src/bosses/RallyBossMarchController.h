#pragma once

#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace PBMsgMarchInfo {
class PBMsgMarchInfo;
}

namespace vellgard {

/// The marches of other players against rally bosses.
class RallyBossMarchController {
 public:
  static RallyBossMarchController& instance() { return PerSession<RallyBossMarchController>::get(); }

  void OnMarchReceive(const PBMsgMarchInfo::PBMsgMarchInfo& /*march*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
