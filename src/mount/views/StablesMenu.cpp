#include "mount/views/StablesMenu.h"

#include "Views/Common/VistaInput.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/Building.h"
#include "city/screens/StandardBuilding.h"
#include "city/screens/StandardBuildingContent.h"
#include "core/Global.h"
#include "mount/views/MountRows.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

MountManager& mounts() { return MountManager::Instance(); }

}  // namespace

VG_DESCRIBE(MountSoulsPage) { VG_FIELDS(list, hint, noTroops, selected, willGet, soulsLab, chosenBar, btnConvert); }
VG_DESCRIBE(StablesMenu) { VG_FIELDS(buildingContent, mountTab, soulsPage); }

// Troops into souls.

void MountSoulsPage::Init() {
  UIObject::Init();
  list->itemDelegate = this;
  list->Init();
  btnConvert->txt = Datas::getArString("Mount.Convert");
  btnConvert->OnClick = guard([this] { ReqConvertTroops(); });
}

void MountSoulsPage::InitUI() {
  choices.clear();
  chosenOrder.clear();
  mTotalNum = 0;
  for (const TroopToConvert& troop : mounts().GetTroopListConvertSoul()) {
    choices.push_back(makeShared<TroopChoice>(TroopChoice{troop, 0}));
    mTotalNum += troop.troopOwnNum;
  }
  list->SetData(choices);
  list->ResetPos();
  noTroops->SetVisible(choices.empty());
  showChoice();
  showSouls();
}

void MountSoulsPage::showSouls() {
  soulsLab->txt = Datas::getArString("Mount.SoulsOwned", {Global::NumFormat(mounts().SoulNum())});
}

void MountSoulsPage::showChoice() {
  std::int64_t total = 0, souls = 0;
  for (const auto& choice : choices) {
    total += choice->chosen;
    souls += choice->chosen * choice->troop.soulPerUnit;
  }
  chosenBar->Init(double(total), double(std::max<std::int64_t>(mTotalNum, 1)));
  selected->txt = Datas::getArString("Mount.SelectedTroops", {Global::NumFormat(total), Global::NumFormat(mTotalNum)});
  willGet->txt = Datas::getArString("Mount.SoulsDesc", {Global::NumFormat(souls)});
  btnConvert->SetDisabled(total <= 0);
}

void MountSoulsPage::HandleItemAction(const std::string& action, const Value& param) {
  if (action != TroopSoulRow::kChanged) return;
  const int troopId = param.as<Shared<TroopChoice>>()->troop.troopId;
  if (std::ranges::find(chosenOrder, troopId) == chosenOrder.end()) chosenOrder.push_back(troopId);
  showChoice();
}

void MountSoulsPage::ReqConvertTroops() {
  std::int64_t total = 0;
  for (const auto& choice : choices) total += choice->chosen;
  if (total <= 0) return;
  // More than half of the city's troops: ask first.
  if (mTotalNum > 0 && double(total) / double(mTotalNum) > 0.5)
    return MenuMgr::Instance().PushConfirmDialog(Datas::getArString("Mount.ConvertConfirm"), "",
                                                 guard([this] { DoReqConvertTroops(); }), nullptr, true);
  DoReqConvertTroops();
}

void MountSoulsPage::DoReqConvertTroops() {
  std::vector<std::int64_t> troops;
  for (const int troopId : chosenOrder)
    for (const auto& choice : choices)
      if (choice->troop.troopId == troopId) {
        troops.push_back(troopId);
        troops.push_back(choice->chosen);
      }
  mounts().ReqSellTroop(troops);
}

void MountSoulsPage::Update() { list->Update(); }

void MountSoulsPage::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  DrawFields();
}

// The menu.

void StablesMenu::Init() {
  tabArray = {buildingContent, mountTab, soulsPage};
  Super::Init(true);
  buildingContent->Init();
  soulsPage->Init();
  shownTab = 0;
}

void StablesMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  showBuilding(param.as<Shared<BuildingInfo>>());
  titleTab->SelectTab(selectedTab = 0);
  shownTab = 0;
  mounts().RegistView(*this);
  soulsPage->showSouls();
}

void StablesMenu::showBuilding(Shared<BuildingInfo> info) {
  showBuildingTitle(*menuHead, *info);
  buildingContent->UpdateData(std::move(info));
}

void StablesMenu::OnTopTabChange(int index) {
  // The mount pane is made on its first showing and then only shown and hidden.
  if (mountTab->IsTabSelected() != (index == 1)) mountTab->SetIsTabSelected(index == 1);
  if (index == 2) soulsPage->InitUI();
}

void StablesMenu::Update() {
  Super::Update();
  if (shownTab != selectedTab) OnTopTabChange(shownTab = selectedTab);
  tabArray[selectedTab]->Update();
}

void StablesMenu::UpdateData() {
  if (const auto shown = buildingContent->buildingInfo)
    showBuilding(Building::instance().buildingInfo(shown->slotId, shown->typeId));
}

void StablesMenu::OnPopOver() {
  mounts().UnRegistView(*this);
  buildingContent->Clear();
  mountTab->UnloadObject();
  Super::OnPopOver();
}

void StablesMenu::handleNotification(const std::string& type, const Value& body) {
  followConstruction(*this, buildingContent->buildingInfo, type, body);
}

bool StablesMenu::OnBackButton() {
  // While a mount animates the panes take no input, and the back key waits with them.
  if (!Views::Common::VistaMediator::IsVistaInputEnable()) return true;
  return selectedTab == 1 && mountTab->OnBackButton();
}

void StablesMenu::NotifyMountListInit(bool isSuccess) {
  if (isSuccess) soulsPage->showSouls();
}

void StablesMenu::NotifyFeedMount(bool isSuccess, int, std::int64_t) {
  if (isSuccess) soulsPage->showSouls();
}

void StablesMenu::NotifyFeedMountAll(bool isSuccess, std::int64_t) {
  if (isSuccess) soulsPage->showSouls();
}

void StablesMenu::NotifySellMount(bool isSuccess, int, int, int, std::int64_t) {
  if (isSuccess) soulsPage->showSouls();
}

void StablesMenu::NotifySellTroop(bool, std::int64_t) { soulsPage->InitUI(); }

}  // namespace vellgard
