#include "bosses/PersonalBossController.h"

#include "core/Global.h"
#include "net/proto/PBMsgPersonalBossInfo.pb.h"
#include "net/proto/PBMsgPersonalBossListSocket.pb.h"
#include "net/socket/NewSocketNet.h"

namespace vellgard {

PersonalBossController::PersonalBossController()
    : BossOnMap({"Prefabs/Partical/boss_shouren_000", {-0.5f, 3.5f, 0}, 2.7f}) {}

void PersonalBossController::Init() {
  NewSocketNet::Instance().RegisterConnectedHandlers(guard([this] { GetPersonalBossList(); }));
}

void PersonalBossController::GetPersonalBossList() {
  getPersonalBossList(guard([this](const std::vector<MapBoss>& list) { getPersonalBossListOkfunction(list); }));
}

void PersonalBossController::OkMsgGetPersonalBossList(const Payload& bytes) {
  // Without a message every boss on the map goes. An empty message is an empty list, which says the same of this
  // kind.
  if (!bytes) return KillAllBoss();
  std::vector<MapBoss> list;
  if (!bytes->empty()) {
    const auto message = Global::DeserializePBMsgFromBytes<PBMsgPersonalBossInfo::PBMsgPersonalBossInfo>(bytes);
    for (const auto& boss : message.bosslist()) list.push_back(mapBossOf(boss, boss.pbid()));
  }
  receiveList(list);
}

void PersonalBossController::OnBossSocketMsgReceive(const Payload& bytes) {
  if (!bytes) return;
  const auto boss = Global::DeserializePBMsgFromBytes<PBMsgPersonalBossListSocket::PBMsgPersonalBossListSocket>(bytes);
  applyOne(mapBossOf(boss, boss.pbid()));
}

}  // namespace vellgard
