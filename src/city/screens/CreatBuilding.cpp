/*
 * Lets the player choose a building for an empty slot and order it. fillList reads the offered
 * types and gives each a callback; a tapped row goes through it to gotoStandardBuilding, which
 * fills the page con2 and pushes it onto the navigator nc. Notices of changed times, queues or
 * goods lead to UpdateSubContainer, which reads the list again and swaps the selected entry for
 * its new counterpart.
 */
#include "city/screens/CreatBuilding.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/screens/BuildActionBar.h"
#include "city/screens/StandardBuilding.h"
#include "core/ServiceLocator.h"
#include "economy/RequireContent.h"
#include "economy/Resource.h"
#include "tutorial/feature/NewFteMgr.h"
#include "tutorial/first_time/FTEMgr.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(CreatBuildingItem) { VG_FIELDS(sl_lock, l_gain); }

void CreatBuildingItem::SetRowData(const Value& data) {
  const auto info = data.as<Shared<BuildingInfo>>();
  icon->image = Picture::load(Building::iconOf(info->typeId, 1));
  title->txt = info->buildName;
  description->txt = info->curLevel_description;
  l_gain->txt = info->nextLevel_description;
  sl_lock->SetVisible(info->locked);
  // The row holds its entry by shared pointer, so a tap still works on it after bd_list has been
  // refilled. callBack is set by fillList before the rows get their data.
  btnDefault.OnClick = [info] { info->callBack(info); };
}

VG_DESCRIBE(CreatBuildingPage) { VG_FIELDS(l_img, l_description, l_level, l_level_des, requirecon, statuscon); }

void CreatBuildingPage::Init() { requirecon->Init(); }

void CreatBuildingPage::Update() { requirecon->Update(); }

void CreatBuildingPage::Draw() {
  const WidgetGroup group(*this);
  DrawFields();
}

void CreatBuildingPage::show(const Shared<BuildingInfo>& info, const std::function<void()>& close) {
  l_img->image = Picture::load(Building::iconOf(info->typeId, 1));
  l_description->txt = info->description;
  l_level->txt = Datas::getArString("Common.Lv") + " 1";
  l_level_des->txt = info->nextLevel_description;
  // showOffer below asks requirecon whether the requirements are met or can be bought, so the
  // table is filled first.
  requirecon->showRequire(info->requirements);
  statuscon->showOffer(
      *info, *requirecon, "ModalBuild.ManualBuild",
      [info, close] {
        Building::instance().buildAction(info->typeId, info->curLevel, info->slotId);
        close();
      },
      // Whoever is asked first and declines stays on this page.
      [info, close](int price) {
        Building::instance().instantBuild(info->typeId, info->curLevel, info->slotId, 0, price, close);
      });
}

void CreatBuildingPage::Clear() { requirecon->Clear(); }

VG_DESCRIBE(CreatBuilding) {
  VG_FIELDS(buildingList, con2);
  VG_MESSAGES(gotoCreatBuilding, UpdateSubContainer);
}

void CreatBuilding::Init() {
  Super::Init();
  buildingList->Init();
  con2->Init();
  nc.clear();
  nc.Init();
  // One hook serves both directions: the title follows whichever view is on top after a push or a
  // pop.
  nc.pushedFunc = nc.popedFunc = guard([this](NavigatorController&) { updateTitle(); });
  nc.push(buildingList.get());
}

void CreatBuilding::OnPush(const Value& param) {
  Super::OnPush(param);
  buildingList->rect.x = con2->rect.x = 0;
  // fillList asks for the buildings of this slot and stamps it on the entries, so it has to be
  // known by then.
  slotId = param.toInt();
  menuHead->updateGold();
  updateTitle();
  fillList();
  buildingList->ResetPos();
}

void CreatBuilding::OnPopOver() {
  buildingList->Clear();
  con2->Clear();
  // The navigator lets go of the page before the selection is dropped, as updateTitle reads the
  // selection's name while the page is on top.
  nc.clear();
  bd_list.clear();
  selectBuildingInfo = nullptr;
}

void CreatBuilding::Update() {
  Super::Update();
  NewFteMgr* tutorial = ServiceLocator::GetNewFteMgr();
  // The list stands still while the tutorial runs; without a tutorial manager it stays updateable.
  buildingList->updateable = !tutorial || !tutorial->IsDoingFte();
  nc.u_Update();
}

void CreatBuilding::handleNotification(const std::string& type, const Value&) {
  // What shortens a construction changed, as on the ruler's other device, and so did the building's time and price.
  if (type == BuildingQueueMgr::kCompleteNotice || changesDurations(type)) return UpdateSubContainer();
  if (type == Resource::kCountsTaken && selectBuildingInfo && selectBuildingInfo->requirementsMoved())
    UpdateSubContainer();
}

void CreatBuilding::close() {
  if (MenuMgr::Instance().Top().get() == this) MenuMgr::Instance().PopMenu();
}

Ref<Button> CreatBuilding::st2_btn_build() const { return con2->actions().ordinaryButton(); }

void CreatBuilding::fillList() {
  bd_list = Building::instance().getCreatBuildingList(GameMain::instance().getCurCityId(), slotId);
  for (const auto& entry : bd_list) {
    entry->slotId = slotId;
    entry->callBack = guard([this](Shared<BuildingInfo> info) { gotoStandardBuilding(std::move(info)); });
  }
  buildingList->SetData(bd_list);
}

Shared<BuildingInfo> CreatBuilding::entryOf(int typeId) const {
  for (const auto& entry : bd_list)
    if (entry->typeId == typeId) return entry;
  return {};
}

void CreatBuilding::gotoCreatBuilding(int typeId) {
  if (const auto entry = entryOf(typeId)) gotoStandardBuilding(entry);
}

void CreatBuilding::UpdateSubContainer() {
  fillList();
  // A type no longer offered has no new entry; the old selection and its page then stay as they
  // were.
  if (const auto fresh = selectBuildingInfo ? entryOf(selectBuildingInfo->typeId) : nullptr) {
    selectBuildingInfo = fresh;
    UpdateSubContainerView();
  }
}

void CreatBuilding::gotoStandardBuilding(Shared<BuildingInfo> info) {
  // A tap that comes while the navigator is not in its normal state is dropped, selection and all.
  if (!nc.isNormaState()) return;
  // The selection and the page are filled before the push, because updateTitle dereferences the
  // selection once con2 is on top.
  selectBuildingInfo = std::move(info);
  UpdateSubContainerView();
  nc.push(con2.get());
}

void CreatBuilding::UpdateSubContainerView() {
  con2->show(selectBuildingInfo, guard([this] { MenuMgr::Instance().PopMenu(menuName); }));
}

void CreatBuilding::updateTitle() {
  constexpr int kTutorialStep = 304;
  const bool showsPage = nc.topUI().get() == con2.get();
  menuHead->setTitle(showsPage ? selectBuildingInfo->buildName : Datas::getArString("ModalTitle.Create_Building"));
  if (FTEMgr* tutorial = FTEMgr::GetInstance()) tutorial->showFTENext(kTutorialStep);
}

}  // namespace vellgard
