// The rally bosses on the map.
#pragma once

#include "core/Engine.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"
#include "net/socket/Packet.h"

namespace vellgard {

class RallyBossSocketController : public engine::Tracked {
 public:
  static RallyBossSocketController& instance() { return PerSession<RallyBossSocketController>::get(); }

  void Init() { VG_UNBUILT(); }
  void OkMsgGetRallyBossList(const Payload& /*bytes*/) { VG_UNBUILT(); }
  void OnBossSocketMsgReceive(const Payload& /*bytes*/) { VG_UNBUILT(); }

  int leaderMarchStatus = 0;
};

}  // namespace vellgard
