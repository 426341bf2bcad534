/*
 * Ties the personal bosses' messages to the shared BossOnMap code. GetPersonalBossList sends no
 * request: it stores the callback through which a later list reaches applyList.
 */
#include "bosses/PersonalBossController.h"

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
  // The id field differs by kind, pbid here and rbid for rally bosses, so the shared template is
  // handed a lambda that reads it.
  receiveListMessage<PBMsgPersonalBossInfo::PBMsgPersonalBossInfo>(bytes, [](const auto& boss) { return boss.pbid(); });
}

void PersonalBossController::OnBossSocketMsgReceive(const Payload& bytes) {
  receiveOneMessage<PBMsgPersonalBossListSocket::PBMsgPersonalBossListSocket>(
      bytes, [](const auto& boss) { return boss.pbid(); });
}

}  // namespace vellgard
