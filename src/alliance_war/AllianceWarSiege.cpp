// The alliance's siege: its state by the clock, the troops that join and leave it, and the answers that replace it.
#include <algorithm>
#include <utility>

#include "alliance/Alliance.h"
#include "alliance_war/AllianceWarController.h"
#include "app/Datas.h"
#include "core/Global.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/GUICommon.h"

namespace vellgard {
namespace {

using State = AlliWarDataClass::SiegeState;

/// Where a member chooses the knight and troops that join the siege: the march dialog, in the siege's join.
constexpr char kSiegeMenu[] = "MarchMenu";

std::string troopText(const AlliWarDataClass::SiegeTroopData& troop) {
  return "siege troop of player " + std::to_string(troop.playerId) + ", knight " + std::to_string(troop.knightId) +
         ", " + std::to_string(troop.troopAmount) + " soldiers";
}

}  // namespace

void AllianceWarController::OnReqSiegeInfo(const Siege& data) {
  if (now() < notUpdateSiegeTime || !data) {
    OnReqSiegeInfoFailed();
    return;
  }
  AllianceWarModel& war = model();
  war.siege.siegeData = data;
  war.siege.siegeIsValid = data->siegeIsValid;
  war.siegeAllianceId = Alliance::getInstance().MyAllianceId();
  if (data->siegeIsValid) {
    war.siege.SiegeFromXCoord = data->siegeFromXCoord;
    war.siege.SiegeFromYCoord = data->siegeFromYCoord;
    war.siege.SiegeAttackXCoord = data->siegeAttackXCoord;
    war.siege.SiegeAttackYCoord = data->siegeAttackYCoord;
    war.siege.SiegeAttackCityName = data->siegeAttackCityName;
    war.siege.SiegeStartTime = data->siegeStartTime;
    war.siege.SiegeEndTime = data->siegeEndTime;
    war.siege.SiegeMarchEndTime = data->siegeMarchEndTime;
    war.siege.siegeEmptySlotNum = data->siegeSlot;
    war.SiegeCnt = data->siegeCnt;
    war.SiegeCntAddTime = data->siegeCntAddTime;
    SortSiegeItemByPlrId(*data);
    UIEvtManager().OnReqSiegeInfo(data);
  }
  SiegeStateSync();
}

// A refresh that the state machine asked for and that was dropped or refused must not leave the machine waiting
// for good: it asks again at its next step.
void AllianceWarController::OnReqSiegeInfoFailed() { mIsSiegeStateSyncing = false; }

void AllianceWarController::OnReqStartSiege(const Hash& data, const std::string& siegeToCityName) {
  if (!data || data.size() == 0) return;
  model().siege.SiegeStartTime = data.child("startTime").toLong();
  model().siege.SiegeEndTime = data.child("endTime").toLong();
  model().siege.SiegeAttackCityName = siegeToCityName;
  QuerySiegeState(now());
}

void AllianceWarController::GetSiegeInfo() {
  if (ForgetFormerAllianceSiege()) return;
  if (!model().siege.siegeData->siegeIsValid) return ReqSiegeInfo();
  UIEvtManager().OnReqSiegeInfo(model().siege.siegeData);
}

// The siege is kept with the alliance that the game believed the player in when it came. A ruler let in again while
// the war was open got his alliance's siege before his game heard of the alliance, and a refresh that repeats the
// same siege stamps it with nothing new: so once the alliance changes the siege is dropped and, in an alliance, asked
// for again at once, lest the war say for a whole refresh that the alliance lays none. True when the realm was asked.
bool AllianceWarController::ForgetFormerAllianceSiege() {
  AllianceWarModel& war = model();
  const int alliance = Alliance::getInstance().MyAllianceId();
  if (war.siegeAllianceId == alliance) return false;
  war.siegeAllianceId = alliance;
  if (!war.siege.siegeData->siegeIsValid && war.siege.SiegeStartTime == 0 && war.siege.SiegeEndTime == 0) return false;
  Global::Log("the stored siege belongs to a former alliance: dropped");
  war.siege = {};
  notUpdateSiegeTime = 0;
  mIsSiegeStateSyncing = false;
  QuerySiegeState(now());
  if (alliance == 0) return false;
  mIsSiegeStateSyncing = true;
  ReqSiegeInfo();
  return true;
}

void AllianceWarController::SiegeStateSync() {
  mIsSiegeStateSyncing = false;
  QuerySiegeState(now());
}

void AllianceWarController::QuerySiegeState(std::int64_t t) {
  const std::int64_t start = SiegeStartTime(), end = SiegeEndTime(), marchEnd = SiegeMarchEndTime();
  const auto& siege = *model().siege.siegeData;
  State state = State::SiegeNotStart;
  if (start <= t && t < end - kJoinClosesBeforeEnd)
    state = State::Sieging;
  else if (end - kJoinClosesBeforeEnd <= t && t < end)
    state = State::SiegingEnd;
  else if (end <= t && t < marchEnd && siege.siegeIsValid && !siege.troops.empty())
    state = State::SiegeMarching;
  OnSiegeStateChange(state);
}

void AllianceWarController::UpdateSiegeState(std::int64_t t) {
  const auto askServer = [this] {
    if (mIsSiegeStateSyncing) return;
    mIsSiegeStateSyncing = true;
    ReqSiegeInfo();
  };
  switch (mSiegeState) {
    case State::SiegeNotStart:
      if (SiegeStartTime() - t <= 0) QuerySiegeState(t);
      break;
    case State::Sieging:
      if (JoinSiegeEndTime() - t <= 0) QuerySiegeState(t);
      break;
    case State::SiegingEnd:
      if (SiegeEndTime() - t <= 0) askServer();
      break;
    case State::SiegeMarching:
      if (SiegeMarchEndTime() - t <= 0) askServer();
      break;
    case State::InValid:
      break;
  }
}

void AllianceWarController::UpdateSecondSiege(std::int64_t t) {
  ForgetFormerAllianceSiege();
  AllianceWarModel& war = model();
  if (war.SiegeCntAddTime >= 1 && war.SiegeCntAddTime <= t && war.SiegeCnt < war.maxSiegeCnt) {
    war.SiegeCntAddTime += war.siegeCntAddInterval;
    war.SiegeCnt += 1;
  }
  UpdateSiegeState(t);
}

void AllianceWarController::OnSiegeStateChange(State state) {
  if (state == mSiegeState) return;
  // Once the siege takes nobody, a join that was left open would only be refused.
  if (std::exchange(mSiegeState, state) == State::Sieging) OnSiegeFinish();
  UIEvtManager().OnSiegeStateChange(state);
}

void AllianceWarController::OnSiegeJoin(const AlliWarDataClass::SiegeTroopData& newData) {
  Global::Log("joined: " + troopText(newData));
  // The realm's answer about the new alliance's siege holds this troop already.
  if (ForgetFormerAllianceSiege()) return;
  auto& siege = *model().siege.siegeData;
  // A troop that joins a siege that this game does not know of: another officer has laid it meanwhile. The troop
  // alone would list it under no siege, without its places, its clock or the way to join it; the realm is asked for
  // the whole siege, whose answer the hold must not drop.
  if (!siege.siegeIsValid) return ReqSiegeInfo();
  if (std::ranges::any_of(siege.troops, [&](const auto& troop) { return troop.sameTroop(newData); })) return;
  siege.troops.push_back(newData);
  siege.siegeSlot -= 1;
  SortSiegeItemByPlrId(siege);
  UIEvtManager().OnReqSiegeInfo(model().siege.siegeData);
  SetNotUpdateSiegeTime();
}

void AllianceWarController::OnSiegeLeft(const AlliWarDataClass::SiegeTroopData& newData) {
  Global::Log("left: " + troopText(newData));
  if (ForgetFormerAllianceSiege()) return;
  auto& siege = *model().siege.siegeData;
  const auto gone = std::ranges::find_if(siege.troops, [&](const auto& troop) { return troop.sameTroop(newData); });
  if (gone != siege.troops.end()) {
    siege.troops.erase(gone);
    siege.siegeSlot += 1;
  }
  SortSiegeItemByPlrId(siege);
  UIEvtManager().OnReqSiegeInfo(model().siege.siegeData);
  SetNotUpdateSiegeTime();
}

void AllianceWarController::SortSiegeItemByPlrId(AlliWarDataClass::SiegeData& data) {
  std::ranges::sort(data.troops, {}, &AlliWarDataClass::SiegeTroopData::playerId);
}

void AllianceWarController::SetNotUpdateSiegeTime() { notUpdateSiegeTime = now() + kSiegeHoldSeconds; }

void AllianceWarController::ReqAttendSiege() {
  if (IAllianceWarJS* bridge = JSAllianceWar()) bridge->PopAttendSiegeMenu(SiegeAttackXCoord(), SiegeAttackYCoord());
}

void AllianceWarController::ReqRecallSiegeTroop(const AlliWarDataClass::SiegeTroopData& troopData) {
  if (IAllianceWarJS* bridge = JSAllianceWar()) bridge->RecallSiegeTroop(troopData);
}

void AllianceWarController::SiegeStartNotify(const std::string& siegeToCityName) {
  if (haveNotifySiege) return;
  if (IAllianceWarJS* bridge = JSAllianceWar()) bridge->SiegeStartNotify(siegeToCityName);
}

void AllianceWarController::OnSiegeCancel() {
  GUICommon::Instance().ToastMsg(Datas::getArString("Allw.Rallyend"));
  OnSiegeFinish();
}

// The join goes from under whatever came over it, and a march dialog that was opened for another march stays.
void AllianceWarController::OnSiegeFinish() {
  if (!MenuMgr::exists()) return;
  const auto dialog = MenuMgr::Instance().getMenu(kSiegeMenu);
  if (dialog && MenuMgr::Instance().hasMenuByName(kSiegeMenu)) dialog->SendMenuMessage("CloseSiegeJoin");
}

}  // namespace vellgard
