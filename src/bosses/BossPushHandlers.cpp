/*
 * Opens the battle info envelope of a push packet and routes the message inside it by its type and
 * by whose march it is. Other players' marches go to the march controllers. The player's own rally
 * marches go to the war hall, sorted by status, while own marches against a dragon are dropped
 * here.
 */
#include "bosses/BossPushHandlers.h"

#include "app/Datas.h"
#include "bosses/DragonBossMarchController.h"
#include "bosses/RallyBossMarchController.h"
#include "bosses/WarHallDataController.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "net/proto/PBMsgBattleInfo.pb.h"
#include "net/proto/PBMsgMarchInfo.pb.h"

namespace vellgard {
namespace {

using BattleInfo = PBMsgBattleInfo::PBMsgBattleInfo;
using MarchInfo = PBMsgMarchInfo::PBMsgMarchInfo;

bool IsMyMarch(const MarchInfo& march) { return march.fromplayerid() == Datas::Instance().tvuid(); }

void tellWarHall(const MarchInfo& march) {
  // A march counts as still at home when start and target are the same tile, such as 12,7 and
  // 12,7. With the rally status but another target it matches no branch and is ignored.
  const bool stillAtHome = march.fromx() == march.tox() && march.fromy() == march.toy();
  if (stillAtHome && march.marchstatus() == Constant::MarchStatus::RALLYBOSS_RALLY)
    WarHallDataController::instance().SetRallyBossId(march);
  else if (march.marchstatus() == Constant::MarchStatus::RETURNING)
    WarHallDataController::instance().SetFinishMarchInfo(march);
  else if (march.marchstatus() == Constant::MarchStatus::RALLYBOSS_ATTACK)
    WarHallDataController::instance().SetNewMarchInfo(march);
}

}  // namespace

void NewBattleInfoHandler::Handle(const Payload& bytes) {
  const auto info = decodePayload<BattleInfo>(bytes);
  if (info.type() != BATTLE_TYPE_BOSS && info.type() != BATTLE_TYPE_MARCH) {
    Global::Log("Packet battleInfo use an invalid type!");
    return;
  }
  if (!info.has_msg()) return;
  // The boss message is passed on undecoded; a march is decoded here because its player id decides
  // whether it goes any further.
  if (info.type() == BATTLE_TYPE_BOSS)
    DragonWorldBossController::instance().OnBossSocketMsgReceive(info.msg());
  else if (const auto march = Global::DeserializePBMsgFromBytes<MarchInfo>(info.msg()); !IsMyMarch(march))
    DragonBossMarchController::instance().OnMarchReceive(march);
}

void NewRallyBossMarchHandler::Handle(const Payload& bytes) {
  if (!bytes) return;
  const auto info = decodePayload<BattleInfo>(bytes);
  if (!info.has_msg()) return;
  const auto march = Global::DeserializePBMsgFromBytes<MarchInfo>(info.msg());
  if (IsMyMarch(march))
    tellWarHall(march);
  else
    RallyBossMarchController::instance().OnMarchReceive(march);
}

}  // namespace vellgard
