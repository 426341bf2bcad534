/*
 * Hosts the building's details, the stored arms and, while jewels are open, the combining tab, and
 * shows whichever the title tabs pick. Every switch ends in OnMenuTabChanged: from a tap, from
 * OnPush or SetTablIndex, or from Update when selectedTab differs from shownTab. Notifications are
 * passed on to the arms tab for its sell button, rebuild its list after the arm menu closes, or
 * refresh building and storage as construction goes on.
 */
#include "gear/screens/BlackSmithMenu.h"

#include "app/Datas.h"
#include "city/Building.h"
#include "city/screens/StandardBuilding.h"
#include "city/screens/StandardBuildingContent.h"
#include "core/ServiceLocator.h"
#include "engine/device/Preferences.h"
#include "gear/GearManager.h"
#include "gear/GearSysController.h"
#include "gear/screens/BlackSmithEquipTab.h"
#include "gear_views/JewelCombineTab.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"

namespace vellgard {

VG_DESCRIBE(BlackSmithMenu) {
  VG_FIELDS(buildingTab, equipTab, combineTab);
  VG_MESSAGES(SetTablIndex);
}

void BlackSmithMenu::Init() {
  // The jewels' combining tab joins these while the realm has the jewels open.
  auto* gates = ServiceLocator::GetGearSysController();
  const bool jewels = combineTab && (!gates || gates->IsOpenEmbed());
  // The position in tabArray is the tab index used throughout: 0 for the building, 1 for the arms,
  // 2 for combining. The titles below are pushed in the same order, so both lists must change
  // together.
  tabArray = {buildingTab, equipTab};
  if (jewels) tabArray.push_back(combineTab);
  Super::Init(true);
  titleTab->toolbarStrings = {Datas::getArString("Common.Details"), Datas::getArString("Common.BlacksmithEquipTab")};
  if (jewels) titleTab->toolbarStrings.push_back(Datas::getArString("Common.CombineTab"));
  // Hidden even when it did not join tabArray, since the widget exists whether or not the jewels
  // are open.
  if (combineTab) combineTab->SetVisible(false);
  titleTab->indexChangedFunc = guard([this](int index) { OnMenuTabChanged(index); });
  enableTabClick = true;
  buildingTab->Init();
  equipTab->Init();
  equipTab->SetVisible(false);
  shownTab = -1;
}

void BlackSmithMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  // A param that is no table is read as the BuildingInfo itself, and the menu then opens on tab 0.
  const Hash table = param.as<Hash>();
  Shared<BuildingInfo> info =
      table ? table["info"].value().as<Shared<BuildingInfo>>() : param.as<Shared<BuildingInfo>>();
  if (info) showBuilding(info);
  const int index = table ? table["index"].toInt() : 0;
  // Back from the work on an arm, the arms tab shows the kind of arm the player went to improve.
  if (table && table.has("category")) equipTab->ShowCategory(table["category"].toInt());
  // An index outside tabArray falls back to 0: with the jewels closed there are two tabs, so a
  // request for 2 opens the building's details.
  titleTab->SelectTab(selectedTab = index >= 1 && index < std::ssize(tabArray) ? index : 0);
  // Also sets shownTab, so the next Update finds no difference and does not switch a second time.
  OnMenuTabChanged(selectedTab);
  // The manager's storage is brought up to date before the tab shows it; handleNotification keeps
  // the same order.
  GearManager::Instance().UpdateStorageByBuilding();
  equipTab->UpdateStorage();
}

void BlackSmithMenu::showBuilding(Shared<BuildingInfo> info) {
  // The title reads the info first, because the next line moves the pointer away.
  showBuildingTitle(*menuHead, *info);
  buildingTab->UpdateData(std::move(info));
}

// Opens the arms tab whatever the argument holds.
void BlackSmithMenu::SetTablIndex(const Value&) {
  titleTab->SelectTab(selectedTab = 1);
  OnMenuTabChanged(1);
}

// Sets both indexes, so it may be called directly or from the title's callback. Opening tab 2
// writes 0 under a key that ends in the world's id, so each world keeps its own notice.
void BlackSmithMenu::OnMenuTabChanged(int index) {
  selectedTab = index;
  shownTab = index;
  if (combineTab) {
    combineTab->OnMenuTabChanged(index);
    combineTab->SetVisible(index == JewelCombineTab::kTabIndex);
  }
  equipTab->SetVisible(index == 1);
  if (index == 1) equipTab->OnMenuTabChanged();
  // The combining tab has been seen: what is new there is no longer news.
  if (index == 2)
    engine::preferences::setInt(fmt::format("JewelCombineNewNotification{}", Datas::Instance().worldid()), 0);
}

void BlackSmithMenu::Update() {
  Super::Update();
  // Catches a selectedTab that was changed without the callback having run.
  if (selectedTab != shownTab) OnMenuTabChanged(selectedTab);
  if (selectedTab == 0)
    buildingTab->Update();
  else if (selectedTab == 1)
    equipTab->Update();
}

// While enableTabClick is true the head takes touches even with a tip open; once it is false, the
// tip decides.
bool BlackSmithMenu::headTakesTouches() { return enableTabClick || !equipTab->TipShown(); }

void BlackSmithMenu::DrawTitle() {
  // With tab clicks off, the title is drawn in the paint pass alone and skipped in the passes that
  // handle input, so it stays visible without reacting.
  if (!enableTabClick && !IsPaint()) return;
  Super::DrawTitle();
}

void BlackSmithMenu::UpdateData() {
  // Fetches the info again by slot and type, as the one on show may be out of date. Before a
  // building has been shown there is nothing to refresh.
  if (const auto shown = buildingTab->buildingInfo)
    showBuilding(Building::instance().buildingInfo(shown->slotId, shown->typeId));
}

void BlackSmithMenu::handleNotification(const std::string& type, const Value& body) {
  if (type == "updateSellBtn") return equipTab->handleUpdateSellBtn();
  if (type == "cancelSellBtn") return equipTab->greySellBtn();
  if (type == TopMenuChange::kType) {
    const auto* change = body.find<TopMenuChange>();
    // Work in the arm menu may have changed the arms, so the list is rebuilt when that menu is
    // popped while the arms tab is selected.
    if (change && change->kind == "pop" && change->oldTop && change->oldTop->GetMenuName() == "ArmMenu" &&
        selectedTab == 1)
      equipTab->RebuildShown();
    return;
  }
  const auto before = buildingTab->buildingInfo;
  followConstruction(*this, before, type, body);
  // A finished building can change the storage limit. A menu that is not active skips this, and
  // OnPush does the same refresh when it is opened again.
  if (type == "building_progress_complete" && Active) {
    GearManager::Instance().UpdateStorageByBuilding();
    equipTab->UpdateStorage();
  }
}

bool BlackSmithMenu::OnBackButton() {
  // The combining tab gets the back button first; the base class handles it only if that tab
  // returns false.
  if (combineTab && selectedTab == JewelCombineTab::kTabIndex && combineTab->OnBackButton()) return true;
  return Super::OnBackButton();
}

void BlackSmithMenu::OnPop() { Super::OnPop(); }

void BlackSmithMenu::OnPopOver() {
  buildingTab->Clear();
  if (combineTab) {
    combineTab->SetVisible(false);
    combineTab->OnClear();
  }
  equipTab->OnPopOver();
  Super::OnPopOver();
}

}  // namespace vellgard
