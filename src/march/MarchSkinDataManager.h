// The march skins that the player owns.
#pragma once

#include "core/Engine.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class MarchSkinDataManager : public engine::Tracked {
 public:
  static MarchSkinDataManager& instance() { return PerSession<MarchSkinDataManager>::get(); }

  void init() { VG_UNBUILT(); }
  void ResetMarchSkinData() { VG_UNBUILT(); }
  void CheckMarchSkinExpired() { VG_UNBUILT(); }
};

}  // namespace vellgard
