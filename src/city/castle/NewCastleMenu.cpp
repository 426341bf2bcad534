/*
 * Runs a menu of four pages around one held building record. A push takes the record and the
 * wanted tab from its parameter, fills the building page and loads that tab; later tab changes go
 * through the same loadTab. Notifications re-read the record or go on to followConstruction, and a
 * pop drops it, so what arrives afterwards is ignored.
 */
#include "city/castle/NewCastleMenu.h"

#include "city/Building.h"
#include "city/castle/ConquerContent.h"
#include "city/castle/OverviewContent.h"
#include "city/screens/StandardBuilding.h"
#include "city/screens/StandardBuildingContent.h"
#include "city/skins/SkinContent.h"
#include "city/skins/SkinList.h"
#include "core/Constant.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/ToolBar.h"

namespace vellgard {

VG_DESCRIBE(NewCastleMenu) {
  VG_FIELDS(standardBuildingContent, overviewContent, conquerContent, skinContent, skin_list);
  VG_MESSAGES(UpdateSkin, UpdateMarchSkin);
}

void NewCastleMenu::Init() {
  Super::Init(true);
  titleTab->indexChangedFunc = guard([this](int tab) { loadTab(tab); });
  // The order has to match the Tab enum, since Update uses selectedTab as an index here: 2 is
  // Conquests and must give conquerContent.
  tabArray = {standardBuildingContent, overviewContent, conquerContent, skinContent};
  for (const auto& page : tabArray) page->Init();
  skin_list->Init(this);
}

void NewCastleMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  const Hash request = param.as<Hash>();
  UpdateData(request["buildingInfor"].value().as<Shared<BuildingInfo>>());
  // An index outside the tabs moves to the nearest one, so 7 opens Skins (3) and the at() in
  // Update stays in range.
  selectedTab = std::clamp<int>(request["tabIndex"].toInt(), Details, Skins);
  titleTab->SelectTab(selectedTab);
  skinContent->setSkinContentTabIndex(request["SkinContentTabIndex"].toInt());
  // Loaded here directly, so the first page has its data whether or not SelectTab reports a
  // change.
  loadTab(selectedTab);
}

void NewCastleMenu::loadTab(int tab) {
  // Details has no branch, because UpdateData has already filled its page.
  if (tab == Overview) overviewContent->setData();
  if (tab == Conquests) conquerContent->setData(g_buildInfor);
  if (tab == Skins) skinContent->setData();
}

void NewCastleMenu::UpdateData() {
  if (g_buildInfor) UpdateData(Building::instance().buildingInfo(g_buildInfor->slotId, g_buildInfor->typeId));
}

void NewCastleMenu::UpdateData(Shared<BuildingInfo> info) {
  // The record must not be null: the title dereferences it.
  g_buildInfor = std::move(info);
  showBuildingTitle(*menuHead, *g_buildInfor);
  standardBuildingContent->UpdateData(g_buildInfor);
}

void NewCastleMenu::handleNotification(const std::string& type, const Value& body) {
  if (!g_buildInfor) return;
  if (type == Constant::Notice::SKIN_LOAD) {
    UpdateData();
    return PushSubMenu(skin_list.get(), body);
  }
  followConstruction(*this, g_buildInfor, type, body);
}

void NewCastleMenu::GoBackMenu() { skin_list->DefaultBack({}); }

void NewCastleMenu::UpdateSkin(const Value& skins) { skinContent->changeSkin(skins.as<CityCastle::Skins>()); }

void NewCastleMenu::UpdateMarchSkin(const Value& skins) {
  skinContent->changeMarchSkin(skins.as<MarchSkinDataManager::Skins>());
}

void NewCastleMenu::Update() {
  Super::Update();
  tabArray.at(std::size_t(selectedTab))->Update();
}

void NewCastleMenu::FixedUpdate() {
  Super::FixedUpdate();
  overviewContent->FixedUpdate();
}

void NewCastleMenu::OnPopOver() {
  g_buildInfor = {};
  standardBuildingContent->Clear();
  overviewContent->Clear();
  conquerContent->Clear();
  skinContent->Clear();
  skin_list->Clear();
}

}  // namespace vellgard
