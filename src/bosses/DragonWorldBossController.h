// The dragon bosses on the map.
#pragma once

#include "core/Engine.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"
#include "net/socket/Packet.h"

namespace vellgard {

class DragonWorldBossController : public engine::Tracked {
 public:
  static DragonWorldBossController& instance() { return PerSession<DragonWorldBossController>::get(); }

  struct BossInfo {
    int bossId = 0;
    int status = 0;
  };
  std::optional<BossInfo> GetWorldBossInfo(int /*x*/, int /*y*/) const {
    VG_UNBUILT();
    return {};
  }
  void Init() { VG_UNBUILT(); }
  void OkMsgGetWorldBossList(const Payload& /*bytes*/) { VG_UNBUILT(); }
  void OnBossSocketMsgReceive(const Payload& /*bytes*/) { VG_UNBUILT(); }
  bool isWorldBoss(int x, int y) const { return static_cast<bool>(GetWorldBossInfo(x, y)); }
  void RefreshBossObj(Node& /*tileModel*/, int /*x*/, int /*y*/) { VG_UNBUILT(); }
  int GetCurBossId() const {
    VG_UNBUILT();
    return {};
  }
};

}  // namespace vellgard
