/*
 * Runs a deployment page with two tabs: tab 0 lists the knights, tab 1 the troops with one or two
 * capacity bars beneath. Init has to come before SetData, because it gives the lists their row
 * templates, measures the troop list and clones the bars. The figures live in the LadderWarUIData
 * singleton, which the methods fetch again before they refresh. A choice made in a row arrives in
 * HandleItemAction and goes on to updateStatusBar, which recounts the troops, lays out the bars
 * and sets the send button. Clear destroys the cloned bars, so Init must run again before the page
 * is used further.
 */
#include "quests/screens/LeagueBoardLadderWarMarch.h"

#include "app/Datas.h"
#include "engine/runtime/Templates.h"
#include "march/screens/MarchResourceItem2.h"
#include "quests/LadderWar.h"
#include "quests/LadderWarUIData.h"
#include "quests/screens/LadderWarMarchCapacity.h"
#include "ui/menus/ConfirmDialog.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {
namespace {

constexpr float kDragAngle = 60;

}  // namespace

VG_DESCRIBE(LeagueBoardLadderWarMarch) {
  VG_FIELDS(scroll_general, scroll_troop, ins_GeneralItem, ins_TroopItem, ins_capacity, btnSend, des, troopNumBack,
            desBack, upperBarY, lowerBarY);
}

void LeagueBoardLadderWarMarch::Init() {
  LadderWar::instance().Init();
  uiData = &LadderWarUIData::instance();
  btnSend->txt = Datas::getArString("Ladder.DeployBtn");
  btnSend->OnClick = guard([this] { buttonSendTroops(); });
  des->txt = Datas::getArString("Ladder.HerpText");
  scroll_general->itemDelegate = this;
  scroll_troop->itemDelegate = this;
  scroll_general->Init(ins_GeneralItem);
  scroll_troop->Init(ins_TroopItem);
  // updateStatusBar works out the list's height from this figure and not from the current height,
  // so repeated calls do not add the stretch twice.
  troopListHeight = scroll_troop->rect.height;
  // Both bars are copies of one template. The null test keeps a second Init from adding another
  // pair; Clear sets them back to null.
  if (!marchCapacity) marchCapacity = &engine::clone(*ins_capacity, &node());
  if (!cadreCapacity) cadreCapacity = &engine::clone(*ins_capacity, &node());
}

// Starts from the two-bar layout; updateStatusBar at the end moves the upper bar down if there is
// no cadre bar. InitWithData has to run before the lists are handed over.
void LeagueBoardLadderWarMarch::SetData() {
  marchCapacity->rect.y = upperBarY;
  cadreCapacity->rect.y = lowerBarY;
  scroll_troop->SetResposeAngle(kDragAngle);
  uiData = &LadderWarUIData::instance();
  uiData->InitWithData();
  scroll_general->SetData(uiData->generalList);
  scroll_troop->SetData(uiData->troopList);
  scroll_general->ResetPos();
  scroll_troop->ResetPos();
  updateStatusBar();
}

// The hint changes for both tabs, but the bars are recounted only for the troops, since DrawItem
// leaves them out on tab 0.
void LeagueBoardLadderWarMarch::showGeneral(int sign) {
  showGeneralOrTroop = sign;
  showHint();
  if (sign == 1) updateStatusBar();
}

// The troop tab says so when the city has none at home to choose from, where its list would stand empty.
void LeagueBoardLadderWarMarch::showHint() {
  const bool noTroops = showGeneralOrTroop == 1 && uiData && uiData->troopList.empty();
  des->txt = Datas::getArString(noTroops                  ? "March.NoTroopsAtHome"
                                : showGeneralOrTroop == 1 ? "Ladder.TroopText"
                                                          : "Ladder.HerpText");
}

void LeagueBoardLadderWarMarch::refreshGeneral() {
  uiData = &LadderWarUIData::instance();
  // The rows go before the model rebuilds the list they were made from. Unlike SetData, a refresh
  // does not call ResetPos.
  scroll_general->ClearData();
  uiData->refreshGeneral();
  scroll_general->SetData(uiData->generalList);
  scroll_general->AutoLayout();
}

void LeagueBoardLadderWarMarch::refreshTroop() {
  uiData = &LadderWarUIData::instance();
  scroll_troop->ClearData();
  uiData->refreshTroop();
  scroll_troop->SetData(uiData->troopList);
  scroll_troop->AutoLayout();
  // The bars, the button and the hint all depend on the troop list, so they follow its rebuild.
  UpdateMarchCapacity();
  showHint();
}

void LeagueBoardLadderWarMarch::Refresh() {
  refreshGeneral();
  refreshTroop();
}

void LeagueBoardLadderWarMarch::updateStatusBar() {
  uiData = &LadderWarUIData::instance();
  marchCapacity->SetVisible(false);
  cadreCapacity->SetVisible(false);
  if (showGeneralOrTroop == 1) {
    marchCapacity->SetVisible(true);
    cadreCapacity->SetVisible(true);
    const bool cadre = uiData->MaxCadreTroops() >= 1;
    cadreCapacity->SetVisible(cadre);
    // With the default positions 300 and 364, a lone bar moves down to 364 and the list grows by
    // 64. With a cadre bar the march bar stays at 300 and the list keeps its measured height. The
    // list is laid out again only when its height really changes.
    marchCapacity->rect.y = cadre ? upperBarY : lowerBarY;
    if (const float height = troopListHeight + (cadre ? 0 : lowerBarY - upperBarY);
        height != scroll_troop->rect.height) {
      scroll_troop->rect.height = height;
      scroll_troop->AutoLayout();
      scroll_troop->UpdateItems(true);
    }
    const LadderWar& war = LadderWar::instance();
    if (war.TempKnightId() > 0 || war.TempCityId() > 0)
      uiData->CalcTroops(0, 0);
    else
      uiData->CalcTroops();
    // The model works out its limits first, and only then are the rows told to update theirs.
    uiData->UpdateTroopLimit();
    UpdateTroopLimit();
  }
  // Runs on the knights' tab too, so the send button follows the selection whichever tab is open.
  UpdateMarchCapacity();
  marchCapacity->InitUI();
  cadreCapacity->InitUI();
}

void LeagueBoardLadderWarMarch::UpdateMarchCapacity() {
  uiData = &LadderWarUIData::instance();
  uiData->UpdateMaxTroops();
  const bool selected =
      uiData->SelectedBasicTroops() > 0 || uiData->ExceededTacticsTroops() > 0 || uiData->CadreTacticsTroops() > 0;
  // Without a single selected troop the button stays off, whatever LadderWar would allow.
  btnSend->EnableBlueButton(selected && LadderWar::instance().mayChangeDeployment(uiData->getChangeDepoly()));
  marchCapacity->SetData(uiData->SelectedBasicTroops(), uiData->ExceededTacticsTroops(), uiData->MaxTroops(), false,
                         uiData->ExistBasicTroops());
  cadreCapacity->SetData(0, uiData->CadreTacticsTroops(), uiData->MaxCadreTroops(), true, uiData->ExistCadreTroops());
}

void LeagueBoardLadderWarMarch::UpdateTroopLimit() {
  for (const auto& row : scroll_troop->Items())
    if (auto* troopRow = dynamic_cast<MarchResourceItem2*>(row.get())) troopRow->UpdateTroopLimit();
}

// Only the troop list heeds the lock: Update skips it while a slider is held, so that dragging the
// slider does not scroll the list as well.
void LeagueBoardLadderWarMarch::LockScrollList(bool isLock) { troopListLocked = isLock; }

void LeagueBoardLadderWarMarch::buttonSendTroops() {
  const LadderWar& war = LadderWar::instance();
  // If either value is non-zero the march goes out at once; otherwise it waits for the dialog's
  // callback. That callback captures nothing, so it does not depend on this page still being
  // there.
  if (war.IsTroopLoss() != 0 || war.IsChangeDefTroop() != 0) return LadderWarUIData::instance().excuteMarch();
  auto& menus = MenuMgr::Instance();
  const auto dialog = menus.getConfirmDialog();
  dialog->setShortLayout();
  menus.PushConfirmDialog(
      Datas::getArString("Ladder.Text2"), "", [] { LadderWarUIData::instance().excuteMarch(); }, nullptr, true);
}

void LeagueBoardLadderWarMarch::SetVisible(bool isShow) {
  visible = isShow;
  scroll_general->SetVisible(isShow);
  scroll_troop->SetVisible(isShow);
}

void LeagueBoardLadderWarMarch::HandleItemAction(const std::string& action, const Value&) {
  if (action == MarchResourceItem2::kTroopChosen) {
    updateStatusBar();
  } else if (action == "TouchDownSlider") {
    LockScrollList(true);
  } else if (action == "TouchUpSlider") {
    LockScrollList(false);
    // Limits are brought up to date when the slider is let go, not while it moves.
    LadderWarUIData::instance().UpdateTroopLimit();
    UpdateTroopLimit();
  }
}

void LeagueBoardLadderWarMarch::Update() {
  if (showGeneralOrTroop == 0) {
    scroll_general->Update();
  } else if (!troopListLocked) {
    scroll_troop->Update();
  }
}

void LeagueBoardLadderWarMarch::DrawItem() {
  const GuiGroup group(rect);
  if (showGeneralOrTroop == 0) {
    scroll_general->Draw();
  } else {
    scroll_troop->Draw();
    if (troopNumBack) troopNumBack->Draw();
    marchCapacity->Draw();
    cadreCapacity->Draw();
  }
  if (desBack) desBack->Draw();
  des->Draw();
  btnSend->Draw();
}

void LeagueBoardLadderWarMarch::Clear() {
  scroll_general->Clear();
  scroll_troop->Clear();
  // The bars are clones made by Init, so their nodes are destroyed here. DrawItem and
  // UpdateMarchCapacity use the bars without a null test, so neither may run between this and the
  // next Init.
  for (const auto& bar : {marchCapacity, cadreCapacity})
    if (bar) engine::destroyNodeOf(bar.get());
  marchCapacity = cadreCapacity = nullptr;
}

}  // namespace vellgard
