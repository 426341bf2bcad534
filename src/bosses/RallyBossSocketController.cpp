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
  // The server sends an empty list as a packet without bytes; it still says that no boss is left.
  std::vector<MapBoss> list;
  if (bytes && !bytes->empty()) {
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
