// The personal bosses on the map, which their summoner hunts alone.
#pragma once

#include "bosses/BossOnMap.h"
#include "core/Singleton.h"

namespace vellgard {

class PersonalBossController : public BossOnMap {
 public:
  static PersonalBossController& instance() { return PerSession<PersonalBossController>::get(); }
  PersonalBossController();

  /// After every connect of the push connection, the next list is taken in.
  void Init();
  void GetPersonalBossList();
  void getPersonalBossList(ListCallback callback) { listCallback = std::move(callback); }
  void getPersonalBossListOkfunction(const std::vector<MapBoss>& list) { applyList(list); }
  void OkMsgGetPersonalBossList(const Payload& bytes);
  void OnBossSocketMsgReceive(const Payload& bytes);
  void OnBossSocketMsgReceive(const MapBoss& boss) { applyOne(boss); }
  void KillSinglePersonalBoss(int x, int y) { killSingle(x, y); }
};

}  // namespace vellgard
