// The personal bosses on the map.
#pragma once

#include "bosses/MapBoss.h"
#include "core/Engine.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"
#include "net/socket/Packet.h"

namespace vellgard {

class PersonalBossController : public engine::Tracked {
 public:
  static PersonalBossController& instance() { return PerSession<PersonalBossController>::get(); }

  void Init() { VG_UNBUILT(); }
  void OkMsgGetPersonalBossList(const Payload& /*bytes*/) { VG_UNBUILT(); }
  void OnBossSocketMsgReceive(const Payload& /*bytes*/) { VG_UNBUILT(); }
  bool isWorldBoss(int x, int y) const { return static_cast<bool>(GetWorldBossInfo(x, y)); }
  Shared<MapBoss> GetWorldBossInfo(int /*x*/, int /*y*/) const {
    VG_UNBUILT();
    return {};
  }
  void RefreshBossObj(Node& /*tileModel*/, int /*x*/, int /*y*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
