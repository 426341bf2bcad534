// The mines on the world map and the energy that working them takes.
#pragma once

#include "Map/mines/MineData.h"
#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class MineMgr : public engine::Tracked {
 public:
  static MineMgr& Instance() { return PerSession<MineMgr>::get(); }

  void SyncSettings(const Hash& /*mineOption*/) { VG_UNBUILT(); }
  void UpdateMining(const Hash& /*data*/) { VG_UNBUILT(); }
  void syncEnergySeed() { VG_UNBUILT(); }
  void AddMarchId(int /*tileId*/, int /*marchId*/) { VG_UNBUILT(); }
  void RmMarchId(int /*marchId*/) { VG_UNBUILT(); }
  /// The `mET` of the mine on that tile; 0 when it is unknown.
  std::int64_t miningEndOf(int /*tileId*/) const {
    VG_UNBUILT();
    return {};
  }
  void UpdateDatas(const Hash& /*answer*/) { VG_UNBUILT(); }
  Shared<MineData> GetMineById(int /*tileId*/) const {
    VG_UNBUILT();
    return {};
  }
  std::int64_t PoorDrain() const { return pDrain; }
  std::int64_t RichDrain() const { return rDrain; }

 private:
  std::int64_t pDrain = 0, rDrain = 0;
};

}  // namespace vellgard
