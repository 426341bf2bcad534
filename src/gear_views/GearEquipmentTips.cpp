// The equipment's tips: an arm's details over the list, compared with what the knight wears, and the note that a
// knight cannot wear it now.
#include "gear_views/GearEquipment.h"

#include "app/Datas.h"
#include "gear/GearManager.h"
#include "gear/screens/ArcSelectControl.h"
#include "gear_views/GearInformationTip.h"
#include "gear_views/GearItems.h"
#include "gear_views/GearScrollViewItem.h"
#include "gear_views/KnightPanel.h"
#include "tutorial/feature/NewFteMgr.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

constexpr double kCantEquipSeconds = 1.5;

}  // namespace

void GearEquipment::ShowTip(GearScrollViewItem* item) {
  if (!item || NewFteMgr::Instance().IsDoingFte()) return;
  inputEnabled = false;
  setEnableTabClick(false);
  panel->CanClickDetail(false);
  arcSelectControl->DisableTouch(true);
  gearTip.SetIsShowCompare(true);
  gearTip.ShowTip(item->TheArm());
  GearScrollViewItem::LightOnly(*weaponsView, tipItem, *item);
  showItem = item;
}

void GearEquipment::ChangeTip(GearScrollViewItem* item) {
  if (!item) return;
  gearTip.SetIsShowCompare(true);
  gearTip.ChangeTip(item->TheArm());
  GearScrollViewItem::LightOnly(*weaponsView, tipItem, *item);
  showItem = item;
}

void GearEquipment::HideTip(const Value&) {
  delayClickRealTime = 0;
  panel->CanClickDetail(true);
  arcSelectControl->DisableTouch(false);
  if (TipShown()) {
    // Only once the card has shrunk away do the screen and the tabs take taps again (the frame's step sees to it):
    // a second tap of the one that closed it would land on the category button under its wear button.
    if (!gearTip.IsClosing()) gearTip.CloseTip();
    GearScrollViewItem::DarkenLit(*weaponsView, tipItem);
    showItem = nullptr;
    return;
  }
  inputEnabled = true;
  setEnableTabClick(true);
  if (CantEquipShown()) cannotEquipTips->Hide();
}

void GearEquipment::ShowCantEquipTips(CantEquipCondition condition) {
  cannotEquipTips->stopTime = kCantEquipSeconds;
  cannotEquipTips->setInfoContent(Datas::getArString(
      condition == CantEquipCondition::KNIGHT_LV_NOT_MET ? "Gear.KnightsLvNotMet" : "Gear.KnightsOutside"));
  cannotEquipTips->Show();
}

void GearEquipment::EquipNow(const Value& param) {
  const auto arm = param.as<Shared<Arm>>();
  const auto knight = CurrentKnight();
  if (!arm || !knight) return;
  const auto worn = knight->GetArm(arm->Category());
  const bool takesOff = worn && worn->PlayerID() == arm->PlayerID();
  // The button may look grey but still be tapped: refuse what a drag would refuse, and change nothing.
  if (!knightAtHome()) return ShowCantEquipTips(CantEquipCondition::KNIGHT_OUTSIDE);
  if (!takesOff && !canWear(arm)) return ShowCantEquipTips(CantEquipCondition::KNIGHT_LV_NOT_MET);
  auto& gear = GearManager::Instance();
  if (worn) gear.RemoveArm(worn, knight->KnightID());
  if (!takesOff) gear.PutArm(arm, knight->KnightID());
  Refresh();
  if (tip) tip->TheArm(arm);
  HideTip();
  MenuMgr::Instance().sendNotification("UpdateKnightInfo");
  GearScrollViewItem::DarkenAll(*weaponsView);
}

}  // namespace vellgard
