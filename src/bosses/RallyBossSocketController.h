// The rally bosses on the map, which allies fight together.
#pragma once

#include "bosses/BossOnMap.h"
#include "core/Singleton.h"

namespace PBMsgRallyBossInfo {
class PBMsgRallyBossInfo;
}

namespace vellgard {

class RallyBossSocketController : public BossOnMap {
 public:
  static RallyBossSocketController& instance() { return PerSession<RallyBossSocketController>::get(); }
  RallyBossSocketController();

  /// After every connect of the push connection, the next list is taken in.
  void Init();
  void GetRallyBossList();
  void getRallyBossList(ListCallback callback) { listCallback = std::move(callback); }
  void getRallyBossListOkfunction(const std::vector<MapBoss>& list) { applyList(list); }
  void OkMsgGetRallyBossList(const Payload& bytes);
  void OnBossSocketMsgReceive(const Payload& bytes);
  void OnBossSocketMsgReceive(const MapBoss& boss) { applyOne(boss); }
  void KillSingleRallyBoss(int x, int y) { killSingle(x, y); }

  /// The player's part in the rally against the boss last tapped.
  int rallyStatus = -1, leaderMarchStatus = 0;
};

}  // namespace vellgard
