#include "mount/views/StablesMenu.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/GameTimeUpdateController.h"
#include "city/Building.h"
#include "city/screens/StandardBuilding.h"
#include "city/screens/StandardBuildingContent.h"
#include "core/Global.h"
#include "items/ItemIds.h"
#include "items/MyItems.h"
#include "knights/General.h"
#include "knights/KnightRows.h"
#include "mount/MountTables.h"
#include "mount/views/MountRows.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

MountManager& mounts() { return MountManager::Instance(); }

}  // namespace

VG_DESCRIBE(MountListPage) { VG_FIELDS(rarityBar, list, empty, feedAllLab, soulsLab, btnFeedAll); }
VG_DESCRIBE(MountSoulsPage) { VG_FIELDS(list, hint, noTroops, selected, willGet, soulsLab, chosenBar, btnConvert); }
VG_DESCRIBE(StablesMenu) { VG_FIELDS(buildingContent, mountPage, soulsPage, detailPage, expPage, riderPage); }

// The mounts of one rarity.

void MountListPage::Init() {
  UIObject::Init();
  rarities = mounts().shownRarities();
  rarityBar->toolbarStrings.clear();
  for (const int rarity : rarities) rarityBar->toolbarStrings.push_back(rarityName(rarity));
  rarityBar->Init();
  rarityBar->indexChangedFunc = guard([this](int) {
    refresh();
    list->ResetPos();
  });
  list->itemDelegate = this;
  list->Init();
  btnFeedAll->txt = Datas::getArString("Mount.FeedAll");
  btnFeedAll->OnClick = guard([] { mounts().ReqFeedMountAll(); });
}

int MountListPage::shownRarity() const {
  const int index = std::clamp(rarityBar->selectedIndex(), 0, std::max(0, int(rarities.size()) - 1));
  return rarities.empty() ? 1 : rarities[index];
}

void MountListPage::refresh() {
  const auto shown = mounts().GetMountItemsByRareLv(shownRarity());
  list->SetData(shown);
  empty->SetVisible(shown.empty());
  showFeedAll();
}

void MountListPage::showFeedAll() {
  int cost = 0, count = 0;
  mounts().GetFeedAllCost(cost, count);
  feedAllLab->txt = Datas::getArString("Mount.FeedAllDesc", {count, cost});
  soulsLab->txt = Datas::getArString("Mount.SoulsOwned", {Global::NumFormat(mounts().SoulNum())});
  btnFeedAll->SetDisabled(cost < 1 || mounts().SoulNum() < cost);
}

void MountListPage::Update() {
  rarityBar->Update();
  list->Update();
}

void MountListPage::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  DrawFields();
}

void MountListPage::HandleItemAction(const std::string& action, const Value& param) {
  if (action == MountRow::kChosen && owner) owner->openDetail(param.as<Shared<MountItem>>()->uniqueId);
}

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

// One mount.

void StablesMenu::Init() {
  tabArray = {buildingContent, mountPage, soulsPage};
  Super::Init(true);
  buildingContent->Init();
  mountPage->owner = this;
  mountPage->Init();
  soulsPage->Init();
  for (SubMenu* page : std::initializer_list<SubMenu*>{detailPage, expPage, riderPage}) page->Init(this);
  shownTab = 0;
}

void StablesMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  showBuilding(param.as<Shared<BuildingInfo>>());
  titleTab->SelectTab(selectedTab = 0);
  mounts().RegistView(*this);
  refreshAll();
}

void StablesMenu::showBuilding(Shared<BuildingInfo> info) {
  showBuildingTitle(*menuHead, *info);
  buildingContent->UpdateData(std::move(info));
}

void StablesMenu::refreshAll() {
  mountPage->refresh();
  soulsPage->showSouls();
  if (GetTopSubMenu() == detailPage) detailPage->show();
}

void StablesMenu::Update() {
  Super::Update();
  if (shownTab != selectedTab) {
    shownTab = selectedTab;
    if (shownTab == 2) soulsPage->InitUI();
    if (shownTab == 1) mountPage->refresh();
  }
  if (const auto page = GetTopSubMenu())
    page->Update();
  else
    tabArray[selectedTab]->Update();
}

void StablesMenu::DrawTitle() {
  if (!GetTopSubMenu()) Super::DrawTitle();
}

void StablesMenu::UpdateData() {
  if (const auto shown = buildingContent->buildingInfo)
    showBuilding(Building::instance().buildingInfo(shown->slotId, shown->typeId));
}

void StablesMenu::OnPopOver() {
  mounts().UnRegistView(*this);
  buildingContent->Clear();
  Super::OnPopOver();
}

void StablesMenu::handleNotification(const std::string& type, const Value& body) {
  followConstruction(*this, buildingContent->buildingInfo, type, body);
}

bool StablesMenu::OnBackButton() {
  if (GetTopSubMenu()) {
    PopSubMenu();
    return true;
  }
  return false;
}

void StablesMenu::openDetail(int mountUid) { PushSubMenu(detailPage, mountUid); }
void StablesMenu::openExp(int mountUid) { PushSubMenu(expPage, mountUid); }
void StablesMenu::openRider(int mountUid) { PushSubMenu(riderPage, mountUid); }

void StablesMenu::closePage(const SubMenu& page) {
  if (GetTopSubMenu() == &page) PopSubMenu();
}

void StablesMenu::NotifyMountListInit(bool isSuccess) {
  if (isSuccess) refreshAll();
}

void StablesMenu::NotifyEquipMount(bool isSuccess, bool, int, int) {
  if (!isSuccess) return;
  closePage(*riderPage);
  refreshAll();
}

void StablesMenu::NotifyFeedMount(bool isSuccess, int, std::int64_t) {
  if (isSuccess) refreshAll();
}

void StablesMenu::NotifyFeedMountAll(bool isSuccess, std::int64_t) {
  if (isSuccess) refreshAll();
}

void StablesMenu::NotifyAddMountExp(bool isSuccess, int) {
  if (!isSuccess) return;
  closePage(*expPage);
  refreshAll();
}

void StablesMenu::NotifyAddMountAdvance(bool isSuccess, int) {
  if (isSuccess) refreshAll();
}

void StablesMenu::NotifyUpgradeMountGear(bool isSuccess, int, int, int) {
  if (isSuccess) refreshAll();
}

void StablesMenu::mountGone(int uniqueId, int rareLv) {
  // The reported place is that of the model's stored list; the page goes by the order it showed.
  if (GetTopSubMenu() == detailPage && detailPage->shownMount() == uniqueId) detailPage->moveOn(rareLv);
  refreshAll();
}

void StablesMenu::NotifySellMount(bool isSuccess, int uniqueId, int rareLv, int indexInRareList, std::int64_t) {
  if (isSuccess) mountGone(uniqueId, rareLv);
}

void StablesMenu::NotifyReshapeMount(bool isSuccess, int uniqueId, int rareLv, int indexInRareList) {
  if (isSuccess) mountGone(uniqueId, rareLv);
}

void StablesMenu::NotifySellTroop(bool isSuccess, std::int64_t) {
  soulsPage->InitUI();
  if (isSuccess) mountPage->refresh();
}

void StablesMenu::OnUpdateGameTime(std::int64_t gameTime) {
  // Hunger moves slowly: a look every ten seconds follows it.
  if (gameTime % 10 == 0 && Active) refreshAll();
}

}  // namespace vellgard
