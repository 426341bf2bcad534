/*
 * Turns the player's level into the gate's building state and the cross-world events into its
 * event state, and has the city view refresh the gate. setPlayerLevel and UpdateEventSeed store
 * what they are given and end in refresh, which reckons the event state anew; OnUpdateGameTime
 * asks the view only when that state changes. The event state rests on the building state, so the
 * level has to be stored before refresh runs.
 */
#include "city/KingdomGateLogic.h"

#include "Views/Common/VistaDialogs.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/QVRPlayer.h"
#include "city/GuardianStatueLogic.h"
#include "city/IBuildingController.h"
#include "core/Constant.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/GUICommon.h"

namespace vellgard {
namespace {

using namespace Views::Common;

// Null while there is no GameMain; both users here test for that.
IBuildingController* cityView() { return GameMain::exists() ? GameMain::instance().GetBuildingController() : nullptr; }

void FreshBuildingInCity(int buildingType) {
  if (auto* view = cityView()) view->RefreshBuildingState(buildingType);
}

const char* gatePicture() {
  const int order = GameMain::instance().getCurCityOrder();
  if (order == GameMain::HOLLOWPEAKS_CITY_ORDER) return "Textures/building/qandor_kingdom_gate_0";
  if (order == GameMain::REEDMERE_CITY_ORDER) return "Textures/building/kingdom_gate_0";
  return Datas::Instance().getRaceId() == 1 ? "Textures/building/dwarf_kingdom_gate_0"
                                            : "Textures/building/elf_kingdom_gate_0";
}

void goToGate() {
  auto* view = cityView();
  if (!view || GameMain::IsWorldLevel(GameMain::instance().curSceneLevel())) return;
  MenuMgr::Instance().pop2Menu("MainChrom");
  view->MoveCameraToSlot(Constant::FixedBuildingSlot::GATEKINGDOM, true);
}

template <class Dialog>
Dialog& pushNotice(VistaMenuPaneName pane, const char* textKey) {
  const Ref dialog = MenuMgr::Instance().PushVistaMenuPane(pane)->get<Dialog>();
  return dialog->SetContent(Datas::getArString(textKey)).HaveRightBtn(false).HaveCloseBtn(false);
}

}  // namespace

void GuardianStatueLogic::UpdateBuildingState() { FreshBuildingInCity(Constant::Building::GUARDIAN); }

void KingdomGateLogic::UpdateBuildingState() {
  // A seed without "xp" falls back to the current player's Title.
  const Hash xp = GameMain::getSeed().at("xp");
  setPlayerLevel(xp ? xp["lvl"].toInt() : QVRPlayer::CurrentPlayer().Title);
}

void KingdomGateLogic::setPlayerLevel(int level) {
  // The highest bound is tested first: level 9 gives CANT_SEE, 10 to 14 LOCK, 15 and up UNLOCK.
  mCurBuildState = level >= UNLOCK     ? BuildingState::UNLOCK
                   : level >= CAN_SEEN ? BuildingState::LOCK
                                       : BuildingState::CANT_SEE;
  refresh();
}

void KingdomGateLogic::UpdateEventSeed(const Hash& crossWorldEvtVo) {
  // Optional, because a plain 0 would win against each real start time. Events of 100 to 200 and
  // 150 to 300 merge into one span, 100 to 300; with no events both times end as 0.
  std::optional<std::int64_t> earliest;
  mEventEndTime = 0;
  for (const auto& [key, event] : crossWorldEvtVo) {
    const std::int64_t start = event.at("startTime").toLong();
    earliest = std::min(earliest.value_or(start), start);
    mEventEndTime = std::max(mEventEndTime, event.at("endTime").toLong());
  }
  mEventStartTime = earliest.value_or(0);
  refresh();
}

KingdomGateLogic::EventState KingdomGateLogic::eventStateAt(std::int64_t gameTime) const {
  // Both ends count as running: for a span of 100 to 200, 99 is coming, 100 and 200 are valid, 201
  // is over. Until the gate is unlocked the times do not matter.
  if (mCurBuildState != BuildingState::UNLOCK || mEventEndTime < gameTime) return EventState::EVENT_END;
  return gameTime < mEventStartTime ? EventState::EVENT_COMING : EventState::EVENT_VALID;
}

void KingdomGateLogic::refresh() {
  mCurEventState = eventStateAt(GameMain::unixtime());
  FreshBuildingInCity(Constant::Building::GATE_OF_KINGDOM);
}

void KingdomGateLogic::OnUpdateGameTime(std::int64_t gameTime) {
  const EventState state = eventStateAt(gameTime);
  // std::exchange stores the new state and yields the old one, so a tick without a change asks
  // nothing of the view.
  if (std::exchange(mCurEventState, state) != state) FreshBuildingInCity(Constant::Building::GATE_OF_KINGDOM);
}

void KingdomGateLogic::HintKingDomGateUnlock(int newPlayerLv) {
  // Matches level 15 alone, so later levels do not repeat the notice.
  if (newPlayerLv != UNLOCK) return;
  auto& dialog = pushNotice<ConfirmDialogWithTex>(VistaMenuPaneName::ConfirmDialogWithTex, "CrossWorld.event_4");
  dialog.SetMainTex(engine::Picture::load(gatePicture())).OkDelegation = goToGate;
}

void KingdomGateLogic::OpenKingdomGateMenu() const {
  // CANT_SEE and INVALID open nothing.
  if (mCurBuildState == BuildingState::UNLOCK) GUICommon::Instance().PushCrossWorldEvtMenu();
  if (mCurBuildState == BuildingState::LOCK)
    pushNotice<ConfirmDialogCS>(VistaMenuPaneName::ConfirmDialog, "CrossWorld.event_3");
}

}  // namespace vellgard
