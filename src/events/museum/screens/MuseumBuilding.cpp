/*
 * Runs the three tabs of a museum's menu and asks the museum for what each one shows. OnPush works
 * out the building and the tab wanted, then indexChange prepares that tab; events wait until the
 * inventory has been read, which canGetEvent records. The artifact tab is a stack in `controller`,
 * with the category list at its root and one category's page above it. Replies can arrive after
 * the menu has closed, so their handlers test Active before touching the widgets.
 */
#include "events/museum/screens/MuseumBuilding.h"

#include "app/Datas.h"
#include "city/Building.h"
#include "city/screens/StandardBuilding.h"
#include "city/screens/StandardBuildingContent.h"
#include "core/Global.h"
#include "core/ServiceLocator.h"
#include "events/GearExchangeMan.h"
#include "events/Museum.h"
#include "events/museum/Artifact.h"
#include "events/museum/screens/ArtifactScreens.h"
#include "events/museum/screens/EventDetail.h"
#include "items/MyItems.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

constexpr char kRefreshPieces[] = "NOTIFY_REFRESH_PIECES";

std::string T(const std::string& key) { return Datas::getArString(key); }

Museum* museum() { return ServiceLocator::GetMuseum(); }

}  // namespace

VG_DESCRIBE(MuseumBuilding) {
  VG_FIELDS(toolBar, buildingContent, eventDetail, scrolllist, artifactDetailScrollView, topFrame);
}

void MuseumBuilding::Init() {
  Super::Init();
  eventDetail->Init();
  toolBar->Init();
  toolBar->indexChangedFunc = guard([this](int index) { indexChange(index); });
  buildingContent->Init();
  selectedIndex = 0;
  scrolllist->itemDelegate = this;
  scrolllist->Init();
  controller.clear();
  controller.Init();
  // The category list is the root of the stack: pushSubMenu puts the page over it, and pop2Root
  // comes back to it.
  controller.push(scrolllist.get());
  artifactDetailScrollView->Init();
  artifactDetailScrollView->backFunction(guard([this] { goBack(); }));
  delegateScrollView = artifactDetailScrollView->List();
  setTabLabels();
}

// Takes three forms of parameter: a table with "buildingInfo", whose missing "tabIndex" means 0
// (Details); a table without it, read through "infor" and "toolbarIndex"; or the building itself,
// which opens on Details.
void MuseumBuilding::OnPush(const Value& param) {
  const Hash request = param.as<Hash>();
  Shared<BuildingInfo> info;
  if (request && request.has("buildingInfo")) {
    info = request["buildingInfo"].value().as<Shared<BuildingInfo>>();
    startIndex = request.has("tabIndex") ? request["tabIndex"].toInt() : 0;
  } else if (request) {
    startIndex = request["toolbarIndex"].toInt();
    info = request["infor"].value().as<Shared<BuildingInfo>>();
  } else {
    info = param.as<Shared<BuildingInfo>>();
    startIndex = 0;
  }
  // Has to be cleared before indexChange runs below, so that opening on Events sends no request
  // yet; Resetting sends it once the inventory has come.
  canGetEvent = false;
  Super::OnPush(info);
  if (!info) return;
  buildInfo = info;
  // The page asked for is built for this building, whichever museum the menu showed before.
  towerType = buildInfo->typeId;
  // A menu that comes back keeps its tab; the tab asked for is prepared even when it is that one.
  toolBar->SelectTab(startIndex);
  indexChange(startIndex);
  selectedIndex = startIndex;
  buildingContent->UpdateData(buildInfo);
  showBuildingTitle(*menuHead, *buildInfo);
  MyItems::instance().getInventoryData(guard([this] { Resetting(); }));
  // The labels made in Init counted events for the default towerType; they are made again now that
  // the building's own type is known.
  setTabLabels();
}

// The count is added only when the museum has an event for this tower type: three running give the
// events label followed by "(3)". With no museum the plain label stands.
void MuseumBuilding::setTabLabels() {
  const int running = museum() ? museum()->getEventNum(towerType) : 0;
  std::string events = T("Common.Events");
  if (museum() && museum()->HasEvent(towerType)) events += "(" + std::to_string(running) + ")";
  toolBar->toolbarStrings = {T("Common.Details"), T("Common.Artifacts"), events};
}

// Runs when the inventory has been read. The events are asked for here only if the menu opened on
// that tab and the player is still on it; a later switch to it makes indexChange ask, as
// canGetEvent is now set.
void MuseumBuilding::Resetting() {
  if (!Active) return;
  canGetEvent = true;
  if (startIndex == Events && selectedIndex == Events && museum())
    museum()->GetEvents(towerType, guard([this] { eventDetailDelegate(); }));
}

void MuseumBuilding::indexChange(int index) {
  selectedIndex = index;
  // Arms ticked for an exchange do not outlive a change of tab. This comes before the museum test,
  // so they go even when there is no museum.
  GearExchangeMan::Instance().ClearAll();
  if (!museum()) return;
  if (index == Events) {
    // Until the events arrive, the page either hides itself, when some are known to exist, or
    // shows its description, when none are.
    museum()->HasEvent(towerType) ? eventDetail->hideSelf() : eventDetail->showDescription();
    if (canGetEvent) museum()->GetEvents(towerType, guard([this] { eventDetailDelegate(); }));
  } else if (index == Artifacts) {
    museum()->GetArtifactCategory(
        towerType, guard([this](const Museum::Categories& categories) { artifactDelegate(categories); }));
  }
}

void MuseumBuilding::eventDetailDelegate() {
  if (!Active) return;
  setTabLabels();
  eventDetail->setDisplay();
}

void MuseumBuilding::artifactDelegate(const std::vector<Shared<ArtifactCategory>>& categories) {
  if (!Active) return;
  Global::Log("===================");
  for (const auto& category : categories)
    Global::Log(fmt::format("category {}: {} artifacts", category->category, category->artifactList.size()));
  scrolllist->SetData(categories);
  // A fresh list brings the category list back into view, closing any page over it; readAgain
  // avoids this on purpose by not going through here.
  controller.pop2Root();
}

void MuseumBuilding::HandleItemAction(const std::string& action, const Value& param) {
  if (action == ArtifactCategoryItem::kClickAction) return pushSubMenu(param.as<Shared<ArtifactCategory>>());
  if (action == "PreviewGear") return (void)MenuMgr::Instance().PushMenuForTap("GearPreviewMenu", param, "trans_pop");
  // Only the artifact rows hold sliders, and they lie in the category page's list.
  if (action == "updateable" && delegateScrollView)
    delegateScrollView->scrollAble = param.as<Hash>()["updateable"].toInt() != 0;
}

void MuseumBuilding::pushSubMenu(const Shared<ArtifactCategory>& category) {
  if (!category) return;
  // Kept so that readAgain can find the same category in a new list, where the objects may be
  // different ones.
  shownCategory = category->category;
  artifactDetailScrollView->SetData(category);
  controller.push(artifactDetailScrollView.get());
}

void MuseumBuilding::goBack() { controller.pop(); }

// Refreshing the pieces needs no open menu, and readAgain tests Active itself. Whatever is left
// goes to followConstruction, and only while the menu is active.
void MuseumBuilding::handleNotification(const std::string& type, const Value& body) {
  if (type == "previous_progress_complete") return;
  if (type == kRefreshPieces) return handleRefreshPieces();
  if (type == GearExchangeMan::kReadAgain) return readAgain();
  if (Active) followConstruction(*this, buildInfo, type, body);
}

// The tab in view is read again, and the category page shown stays, with its artifacts as the realm now has them.
void MuseumBuilding::readAgain() {
  if (!Active || !museum()) return;
  if (selectedIndex == Events) return museum()->GetEvents(towerType, guard([this] { eventDetailDelegate(); }));
  if (selectedIndex != Artifacts) return;
  museum()->GetArtifactCategory(towerType, guard([this](const Museum::Categories& categories) {
                                  if (!Active) return;
                                  scrolllist->SetData(categories);
                                  // A stack of one holds just the list, so there is no page to
                                  // renew. With two, the page gets its category's new data, or
                                  // keeps what it shows if that category is no longer listed.
                                  if (controller.GetStackSize() < 2) return;
                                  const auto shown = std::ranges::find(categories, shownCategory,
                                                                       [](const auto& each) { return each->category; });
                                  if (shown != categories.end()) artifactDetailScrollView->SetData(*shown);
                                }));
}

void MuseumBuilding::handleRefreshPieces() { artifactDetailScrollView->RefreshAllPieces(); }

// Looks the building up again by slot and type, since the one held may be out of date. If the
// lookup finds nothing, the overload below leaves the menu as it is.
void MuseumBuilding::UpdateData() {
  if (buildInfo) UpdateData(Building::instance().buildingInfo(buildInfo->slotId, buildInfo->typeId));
}

void MuseumBuilding::UpdateData(Shared<BuildingInfo> info) {
  if (!info) return;
  buildInfo = std::move(info);
  buildingContent->UpdateData(buildInfo);
  showBuildingTitle(*menuHead, *buildInfo);
}

// Only the tab in view is stepped, and DrawItem follows the same choice; the toolbar runs on every
// tab.
void MuseumBuilding::Update() {
  Super::Update();
  toolBar->Update();
  if (selectedIndex == Details) buildingContent->Update();
  if (selectedIndex == Artifacts) controller.u_Update();
  if (selectedIndex == Events) eventDetail->Update();
}

void MuseumBuilding::DrawBackground() {
  Super::DrawBackground();
  if (topFrame && topFrame->image) drawAll(topFrame);
}

void MuseumBuilding::DrawTitle() { drawAll(toolBar); }

void MuseumBuilding::DrawItem() {
  if (selectedIndex == Details) buildingContent->Draw();
  if (selectedIndex == Artifacts) controller.DrawItems();
  if (selectedIndex == Events) eventDetail->Draw();
}

void MuseumBuilding::OnPop() {
  Super::OnPop();
  controller.pop2Root();
}

// The contents are emptied here and not in OnPop, which only returns the artifact tab to its list.
// The ticked arms are forgotten too, so the next opening starts with none.
void MuseumBuilding::OnPopOver() {
  Super::OnPopOver();
  buildingContent->Clear();
  eventDetail->Clear();
  controller.pop2Root();
  scrolllist->Clear();
  artifactDetailScrollView->OnClear();
  GearExchangeMan::Instance().ClearAll();
}

}  // namespace vellgard
