#include "mount/views/StablesMenu.h"

#include "Views/Common/VistaInput.h"
#include "city/Building.h"
#include "city/screens/StandardBuilding.h"
#include "city/screens/StandardBuildingContent.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"

namespace vellgard {

VG_DESCRIBE(StablesMenu) { VG_FIELDS(content, mountTab, soulsTab); }

void StablesMenu::Init() {
  tabArray = {content, mountTab, soulsTab};
  Super::Init(true);
  content->Init();
  shownTab = 0;
}

void StablesMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  showBuilding(param.as<Shared<BuildingInfo>>());
  titleTab->SelectTab(selectedTab = 0);
  shownTab = 0;
}

void StablesMenu::showBuilding(Shared<BuildingInfo> info) {
  showBuildingTitle(*menuHead, *info);
  content->UpdateData(std::move(info));
}

void StablesMenu::OnTopTabChange(int index) {
  // Each pane is made on its first showing and then only shown and hidden.
  if (mountTab->IsTabSelected() != (index == 1)) mountTab->SetIsTabSelected(index == 1);
  if (soulsTab->IsTabSelected() != (index == 2)) soulsTab->SetIsTabSelected(index == 2);
}

void StablesMenu::Update() {
  Super::Update();
  if (shownTab != selectedTab) OnTopTabChange(shownTab = selectedTab);
  tabArray[selectedTab]->Update();
}

void StablesMenu::UpdateData() {
  if (const auto shown = content->buildingInfo)
    showBuilding(Building::instance().buildingInfo(shown->slotId, shown->typeId));
}

void StablesMenu::OnPopOver() {
  content->Clear();
  // Unloaded panes are shown by nobody: the next visit makes its pane again at the first tap on its tab.
  for (const auto& tab : {mountTab, soulsTab}) {
    tab->UnloadObject();
    tab->SetIsTabSelected(false);
  }
  Super::OnPopOver();
}

void StablesMenu::handleNotification(const std::string& type, const Value& body) {
  followConstruction(*this, content->buildingInfo, type, body);
}

bool StablesMenu::OnBackButton() {
  // While a mount animates the panes take no input, and the back key waits with them.
  if (!Views::Common::VistaMediator::IsVistaInputEnable()) return true;
  return selectedTab == 1 && mountTab->OnBackButton();
}

}  // namespace vellgard
