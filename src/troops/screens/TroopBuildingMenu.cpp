/*
 * Runs the common part of the menus for buildings that hold troops: tabs, the building's details
 * and the queue. TrainingMenu adds the page for one troop and turns notifications into refreshes
 * of the right depth, from counts alone up to the lists a new building level opens. The rows send
 * a click by message to the menu named for them, which pushes the page. The building record is set
 * by `OnPush` and dropped by `OnPopOver`, and refreshes in between look it up again.
 */
#include "troops/screens/TroopBuildingMenu.h"

#include "app/Phrases.h"
#include "city/Building.h"
#include "city/BuildingQueueMgr.h"
#include "city/screens/StandardBuilding.h"
#include "city/screens/StandardBuildingContent.h"
#include "core/Global.h"
#include "engine/device/Device.h"
#include "troops/screens/QueueTab.h"
#include "troops/screens/TrainTroop.h"
#include "troops/screens/UnitIcon.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/sound/SoundMgr.h"
#include "ui/widgets/Button.h"

namespace vellgard {

using namespace Constant::TroopTrainType;

VG_DESCRIBE(TroopBuildingMenu) {
  VG_FIELDS(content, queueTab);
  VG_MESSAGES(SelectTab);
}

void TroopBuildingMenu::Init() {
  Super::Init(true);
  for (const auto& tab : tabArray) tab->Init();
}

void TroopBuildingMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  SelectTab(Details);
  showBuilding(param.as<Shared<BuildingInfo>>());
}

// Keeps the title bar and `selectedTab` in step. `Update` uses the index with `at`, so it must be
// that of a tab in `tabArray`.
void TroopBuildingMenu::SelectTab(int index) {
  titleTab->SelectTab(index);
  selectedTab = index;
}

void TroopBuildingMenu::showBuilding(Shared<BuildingInfo> info) {
  buildingInfo = std::move(info);
  content->UpdateData(buildingInfo);
  showBuildingTitle(*menuHead, *buildingInfo);
}

void TroopBuildingMenu::Update() {
  Super::Update();
  // Hidden tabs stand still, and so does the selected one while a page lies over it.
  if (!GetTopSubMenu()) tabArray.at(std::size_t(selectedTab))->Update();
}

void TroopBuildingMenu::UpdateData() {
  // Looked up afresh by slot and type, so that the details do not go on showing an outdated
  // record. Before a push and after closing there is no building and nothing is done.
  if (buildingInfo) showBuilding(Building::instance().buildingInfo(buildingInfo->slotId, buildingInfo->typeId));
}

void TroopBuildingMenu::handleNotification(const std::string& type, const Value& body) {
  followConstruction(*this, buildingInfo, type, body);
}

void TroopBuildingMenu::OnPopOver() {
  ClearMenuStack();
  content->Clear();
  // Ends the tab's hold on the queue, so that it does not follow it behind a closed menu.
  queueTab->Clear();
  buildingInfo = {};
  Super::OnPopOver();
}

VG_DESCRIBE(TrainingMenu) {
  VG_FIELDS(menuTrainTroop);
  VG_MESSAGES(ClickTroop, SwitchToTrainList, OnDismissOk);
}

void TrainingMenu::Init() {
  Super::Init();
  menuTrainTroop->Init(this);
}

void TrainingMenu::OnPopOver() {
  menuTrainTroop->Clear();
  Super::OnPopOver();
}

void TrainingMenu::UpdateData() {
  Super::UpdateData();
  // Beyond the building's details, the troop page and the counts can be affected too.
  OnDismissOk();
}

void TrainingMenu::handleNotification(const std::string& type, const Value& body) {
  // A change in the number of units leaves requirements and building alone, so refreshing the
  // counts is enough.
  if (type == "BarrackUnitsCntUp" || type == "WallUnitsCntUp") return OnDismissOk();
  // The second type is spelled just as the queue rows send it, and a change on one side alone
  // would stop the refresh.
  if (type == "Train" || type == "cancel_trian") {
    // The order has changed what is left for an upgrade.
    Super::UpdateData();
    return CheckTroopReq();
  }
  Super::handleNotification(type, body);
  // The base class has already dealt with the construction here. Only then are the subclass's
  // lists compared with what the building now offers.
  if (type == BuildingQueueMgr::kCompleteNotice && showsBuilding()) followBuildings();
}

void TrainingMenu::ClickTroop(const Value& troopInfo) {
  PushSubMenu(menuTrainTroop.get(), troopInfo);
  SoundMgr::instance().PlayEffect("modal_open");
}

void TrainingMenu::OnDismissOk() {
  // An open page keeps its troop and chosen count and only gets new figures. The rows beneath are
  // refreshed in either case.
  if (GetTopSubMenu()) menuTrainTroop->UpdateData();
  showCounts();
}

VG_DESCRIBE(TroopItem) { VG_FIELDS(owned, lockIcon, unitIcon); }

// Expects `troopInfo` to be set by the caller.
void TroopItem::showTroop(const Value& data, const char* menuName, bool opens) {
  title->txt = troopInfo->troopName;
  description->txt = troopInfo->description;
  btnSelect->visible = opens && engine::device::isIOS();
  // The button and the row share one action, so where the button is hidden a click on the row
  // still opens the page. Everything is captured by value, including the bare `menuName` pointer,
  // which must therefore be a literal.
  btnSelect->OnClick = btnDefault.OnClick = [=] {
    const auto menu = MenuMgr::Instance().getMenu(menuName);
    if (menu && opens) menu->SendMenuMessage("ClickTroop", data);
  };
  UpdateData();
}

void TroopItem::SetRowData(const Value& data) {
  troopInfo = data.as<Shared<TroopRecord>>();
  unitIcon->ID(troopInfo->typeId);
  showTroop(data, "BarrackMenu", true);
}

void TroopItem::UpdateData() {
  if (!troopInfo) return;
  owned->txt = captioned("Common.Owned", Global::NumSimlify(troopInfo->owned));
  // A lock promises that the troop can be had later, so it is left out for troops that are not
  // trainable at all.
  lockIcon->visible = troopInfo->bLocked && troopInfo->trainable == TRAIN_ABLE;
}

VG_DESCRIBE(WallTroopItem) {}

void WallTroopItem::SetRowData(const Value& data) {
  troopInfo = data.as<Shared<TroopRecord>>();
  unitIcon->showFort(*troopInfo);
  // Unlike the barracks, which drops invisible troops from its list, an invisible defence that
  // reaches this row is shown locked and does not open.
  showTroop(data, "WallMenu", troopInfo->trainable != INVISIBLE);
}

void WallTroopItem::UpdateData() {
  if (!troopInfo) return;
  owned->txt = captioned("Common.Owned", Global::NumFormat(troopInfo->owned));
  lockIcon->visible = troopInfo->bLocked || troopInfo->trainable == INVISIBLE;
}

}  // namespace vellgard
