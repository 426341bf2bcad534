// The personal bosses on the map.
#pragma once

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
};

}  // namespace vellgard
