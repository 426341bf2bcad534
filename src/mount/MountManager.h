// The player's mounts.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class MountManager : public engine::Tracked {
 public:
  static MountManager& Instance() { return PerSession<MountManager>::get(); }

  void UpdateSeed(const Hash& /*seed*/) { VG_UNBUILT(); }
  void ReqMountListInit() { VG_UNBUILT(); }
  bool MountSysSwitchOn() const {
    VG_UNBUILT();
    return false;
  }
  void ReqUseMountItem(int /*itemId*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
