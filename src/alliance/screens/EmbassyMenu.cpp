/*
 * Shows the embassy in two tabs, the building's details and the allies' encamped troops, and fills
 * the row of each ally. OnPush fetches the allies into troopData, whose three states steer the
 * second tab: no value stands for no alliance, an empty list for no camped troops, and otherwise
 * the rows are drawn. Building data reaches the details tab and the title through UpdateData.
 * OnPopOver drops the rows and the allies again.
 */
#include "alliance/screens/EmbassyMenu.h"

#include "app/Datas.h"
#include "app/Phrases.h"
#include "city/Building.h"
#include "city/screens/StandardBuilding.h"
#include "city/screens/StandardBuildingContent.h"
#include "core/Global.h"
#include "core/Text.h"
#include "engine/text/Markup.h"
#include "gamedata/assets/TextureMgr.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(AllianceTroopItem) { VG_FIELDS(bgLabel, nameLabel, raceLabel); }

void AllianceTroopItem::SetRowData(const Value& data) {
  const auto* ally = data.find<Embassy::EncampedAlliesInfo>();
  // Data of another type leaves the row as it was, texts included.
  if (!ally) return;
  nameLabel->txt = engine::Markup::escape(ally->allyName);
  // The upkeep is so much food: a common noun after its figure.
  title->txt = captioned("Common.UpKeep", Global::NumSimlify2(ally->upkeep)) + " " +
               Text::lowerFirst(Datas::getArString("ResourceName.a1"));
  description->txt = withColon(Datas::getArString("Embassy.SentFrom")) + " (" + ally->x + ", " + ally->y + ")";
  raceLabel->image = TextureMgr::instance().LoadLocalRaceTexture("icon_Race40", ally->raceId);
  btnSelect->txt = Datas::getArString("Common.Message");
  // The click comes later, so the handler keeps its own copy of the name instead of the pointer
  // into the row's data.
  btnSelect->OnClick = [name = ally->allyName] {
    MenuMgr::Instance().PushMenuForTap("EmailMenu", Hash{{"subMenu", "compose"}, {"name", name}}.toValue());
  };
}

void AllianceTroopItem::Draw() {
  const WidgetGroup group(*this);
  drawAll(bgLabel, nameLabel, title, description, raceLabel, btnSelect);
}

VG_DESCRIBE(EmbassyMenu) {
  VG_FIELDS(toolBar, content, troopList, troopItem, allianceStatusLabel, seperateLine, viewAllianceBtn);
}

void EmbassyMenu::Init() {
  Super::Init();
  toolBar->Init();
  troopList->Init(troopItem);
  // The embassy is popped first so that it does not stay beneath the alliance menu. The handler
  // captures nothing, so it does not depend on this menu after the pop.
  viewAllianceBtn->OnClick = [] {
    MenuMgr& menus = MenuMgr::Instance();
    menus.PopMenu();
    menus.PushMenu("AllianceMenu", -1);
  };
  content->Init();
}

void EmbassyMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  troopData = Embassy::instance().encampedAllies();
  if (troopData) {
    viewAllianceBtn->visible = false;
    viewAllianceBtn->SetDisabled(true);
    const bool any = !troopData->empty();
    seperateLine->visible = any;
    allianceStatusLabel->visible = !any;
    allianceStatusLabel->txt = Datas::getArString("Embassy.NoAlliesCamp");
    // Cleared even when no rows follow, since the empty case skips SetData.
    troopList->Clear();
    if (any) {
      std::vector<Value> rows;
      for (const auto& ally : *troopData) rows.push_back(Value::box(ally));
      troopList->SetData(rows);
      troopList->ResetPos();
    }
  } else {
    allianceStatusLabel->visible = true;
    allianceStatusLabel->txt = Datas::getArString("Embassy.NotInAlliance");
    seperateLine->visible = false;
    viewAllianceBtn->visible = true;
    viewAllianceBtn->SetDisabled(false);
    viewAllianceBtn->txt = Datas::getArString("Embassy.ViewAlliance");
  }
  UpdateData(param.as<Shared<BuildingInfo>>());
  toolBar->toolbarStrings = {Datas::getArString("Common.Details"), Datas::getArString("Embassy.EncampedAllies")};
}

void EmbassyMenu::UpdateData() {
  // Looks the building up anew by the slot and type of the one shown; before a building has been
  // set there is nothing to look up.
  if (buildingInfo) UpdateData(Building::instance().buildingInfo(buildingInfo->slotId, buildingInfo->typeId));
}

void EmbassyMenu::UpdateData(const Shared<BuildingInfo>& info) {
  // Null keeps the building that is already shown, with its title.
  if (!info) return;
  buildingInfo = info;
  content->UpdateData(buildingInfo);
  showBuildingTitle(*menuHead, *buildingInfo);
}

void EmbassyMenu::Update() {
  Super::Update();
  if (toolBar->selectedIndex() == 1)
    troopList->Update();
  else
    content->Update();
}

void EmbassyMenu::DrawItem() {
  toolBar->Draw();
  if (toolBar->selectedIndex() == 0) return content->Draw();
  if (troopData && !troopData->empty()) return drawAll(seperateLine, troopList);
  // Reached without rows to draw: an empty list gets the text alone, no alliance gets the button
  // as well.
  allianceStatusLabel->Draw();
  if (!troopData) viewAllianceBtn->Draw();
}

void EmbassyMenu::handleNotification(const std::string& type, const Value& body) {
  followConstruction(*this, buildingInfo, type, body);
}

void EmbassyMenu::OnPopOver() {
  troopList->Clear();
  content->Clear();
  troopData.reset();
  Super::OnPopOver();
}

}  // namespace vellgard
