#include "bosses/RallyBossSocketController.h"

#include "core/Global.h"
#include "net/proto/PBMsgRallyBossInfo.pb.h"
#include "net/proto/PBMsgRallyBossListSocket.pb.h"
#include "net/socket/NewSocketNet.h"

namespace vellgard {

RallyBossSocketController::RallyBossSocketController()
    : BossOnMap({"Prefabs/Partical/langya_000", {-0.5f, 3.5f, 0}, 2.7f}) {}

void RallyBossSocketController::Init() {
  NewSocketNet::Instance().RegisterConnectedHandlers(guard([this] { GetRallyBossList(); }));
}

void RallyBossSocketController::GetRallyBossList() {
  getRallyBossList(guard([this](const std::vector<MapBoss>& list) { getRallyBossListOkfunction(list); }));
}

void RallyBossSocketController::OkMsgGetRallyBossList(const Payload& bytes) {
  // Without a message every boss on the map goes. An empty message is an empty list, which says the same of this
  // kind.
  if (!bytes) return KillAllBoss();
  std::vector<MapBoss> list;
  if (!bytes->empty()) {
    const auto message = Global::DeserializePBMsgFromBytes<PBMsgRallyBossInfo::PBMsgRallyBossInfo>(bytes);
    for (const auto& boss : message.bosslist()) list.push_back(mapBossOf(boss, boss.rbid()));
  }
  receiveList(list);
}

void RallyBossSocketController::OnBossSocketMsgReceive(const Payload& bytes) {
  if (!bytes) return;
  const auto boss = Global::DeserializePBMsgFromBytes<PBMsgRallyBossListSocket::PBMsgRallyBossListSocket>(bytes);
  applyOne(mapBossOf(boss, boss.rbid()));
}

}  // namespace vellgard
