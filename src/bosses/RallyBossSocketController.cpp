/*
 * Does for rally bosses what PersonalBossController does for personal ones: on each connect it
 * stores the callback for the next list, and both the list and single messages pass through the
 * templates of BossOnMap.
 */
#include "bosses/RallyBossSocketController.h"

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
  // In the rally messages the id is called rbid, so the lambda reads that field for the shared
  // code.
  receiveListMessage<PBMsgRallyBossInfo::PBMsgRallyBossInfo>(bytes, [](const auto& boss) { return boss.rbid(); });
}

void RallyBossSocketController::OnBossSocketMsgReceive(const Payload& bytes) {
  receiveOneMessage<PBMsgRallyBossListSocket::PBMsgRallyBossListSocket>(bytes,
                                                                        [](const auto& boss) { return boss.rbid(); });
}

}  // namespace vellgard
