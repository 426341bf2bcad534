#pragma once

#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace PBMsgMarchInfo {
class PBMsgMarchInfo;
}

namespace vellgard {

/// The marches of other players against dragon bosses.
class DragonBossMarchController {
 public:
  static DragonBossMarchController& instance() { return PerSession<DragonBossMarchController>::get(); }

  void OnMarchReceive(const PBMsgMarchInfo::PBMsgMarchInfo& /*march*/) { VG_UNBUILT(); }
  /// Forgets the marches it keeps, as a switch to another world must.
  void ClearMarchDic() { VG_UNBUILT(); }
};

}  // namespace vellgard
