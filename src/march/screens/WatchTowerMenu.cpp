// The watchtower's menu: the building, the attacks on their way to the city, and the search for mines.
#include "Map/mines/MineMgr.h"
#include "Map/mines/ScanMinesPage.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "city/screens/StandardBuilding.h"
#include "core/Global.h"
#include "items/InventoryObj.h"
#include "march/Watchtower.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

// One attack on its way. Name, target and strength are written when the row gets its data, while
// the countdown is redrawn at each clock tick from the shared attack.
class IncomingAttackItem : public ListItem {
  VG_CLASS(IncomingAttackItem, ListItem)

  void SetRowData(const Value& data) override {
    attack = data.as<Shared<IncomingAttack>>();
    title->txt = attack->attacker.empty() ? Datas::getArString("WatchTower.Unknown") : attack->attacker;
    // An origin X of 0 or less counts as unknown and selects the text without an origin. Both
    // texts receive the same four values, so the target stays in the first two places.
    description->txt = Datas::getArString(attack->fromXCoord > 0 ? "WatchTower.TargetFrom" : "WatchTower.Target",
                                          {attack->toXCoord, attack->toYCoord, attack->fromXCoord, attack->fromYCoord});
    // A troop count of 0 or less means the strength is not known, not that the army is empty.
    strength->txt = attack->troopCount > 0 ? countPhrase("WatchTower.Strength", attack->troopCount)
                                           : Datas::getArString("WatchTower.StrengthUnknown");
    UpdateData();
  }

  void UpdateData() override {
    if (!attack) return;
    // Elapsed time out of needed time: 300 needed and 120 remaining gives 180 of 300. The total is
    // kept at 1 or more for an attack with no travel time.
    progress->Init(double(attack->needed - attack->timeRemaining), double(std::max<std::int64_t>(1, attack->needed)));
    progress->txt = Global::timeFormatStrPlus(attack->timeRemaining);
  }

  void FollowClock() override { UpdateData(); }

 private:
  Ref<Label> strength;
  Ref<PercentBar> progress;
  Shared<IncomingAttack> attack;
};

VG_DESCRIBE(IncomingAttackItem) { VG_FIELDS(strength, progress); }

// The menu shows the building, the attacks on the current city with the offer to hide it, or the
// mine search, one tab at a time. The attack list is kept current on each tab, while the search
// page is updated and drawn just on its own.
class WatchTowerMenu : public StandardBuilding {
  VG_CLASS(WatchTowerMenu, StandardBuilding)

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void OnPopOver() override;

  void SelectTab(int tab) { titleTab->SetSelectedIndex(tab); }
  void ClearResultList() { scanPage->discardResults(); }

 protected:
  void DrawItem() override;

 private:
  // The values are toolbar indexes. Search must stay last, because Init() also uses it as the
  // number of tabs that are always there.
  enum Tab { Upgrade, Attacks, Search };

  void showAttacks();

  Ref<ToolBar> titleTab;
  Ref<ScrollList> attacks;
  Ref<Label> quiet;
  Ref<ItemHide> hideRow;
  Ref<ScanMinesPage> scanPage;
  // The attacks last handed to the list; showAttacks() compares against it to avoid rebuilding the
  // rows at each update.
  std::vector<Shared<IncomingAttack>> shown;
};

VG_DESCRIBE(WatchTowerMenu) {
  VG_FIELDS(titleTab, attacks, quiet, hideRow, scanPage);
  // Makes these two methods callable as messages, so a rename here must be matched by whoever
  // sends them.
  VG_MESSAGES(SelectTab, ClearResultList);
}

void WatchTowerMenu::Init() {
  Super::Init();
  attacks->Init();
  scanPage->Init();
  // Search is 2, so two captions remain and a search caption from an earlier Init() is dropped
  // before it may be added again. Without this, repeated calls would pile up tabs.
  titleTab->toolbarStrings.resize(Search);
  if (MineMgr::Instance().SysLockState()) titleTab->toolbarStrings.push_back(Datas::getArString("TileConquest.Search"));
  titleTab->indexChangedFunc = guard([this](int tab) {
    // The search page is opened by the tab change and not by Init(), so its work starts when the
    // player goes there.
    if (tab == Search) scanPage->open();
  });
  constexpr int kHiddenSeconds = 86'400;
  hideRow->title->txt = Datas::getArString("WatchTower.HideTitle");
  hideRow->price->txt = std::to_string(Watchtower::kHidePrice);
  hideRow->progress->Init({}, 0, kHiddenSeconds);
  hideRow->btnSelect->txt = Datas::getArString("WatchTower.Hide");
  hideRow->btnSelect->OnClick = [] { Watchtower::instance().useHide(); };
}

void WatchTowerMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  // Opens on the attacks when the current city has any, otherwise on the building.
  titleTab->SelectTab(Watchtower::instance().GetAttackNumOfCurCity() > 0 ? Attacks : Upgrade);
  showAttacks();
}

void WatchTowerMenu::Update() {
  Super::Update();
  showAttacks();
  attacks->Update();
  if (titleTab->selectedIndex() == Search) scanPage->Update();
}

void WatchTowerMenu::OnPopOver() {
  Super::OnPopOver();
  attacks->Clear();
  attacks->ClearData();
  // Emptied along with the list's data. If it kept the old attacks, the next opening could find
  // them unchanged and leave the list blank.
  shown.clear();
  scanPage->clearUIObject();
  Watchtower::instance().IsSyncScanArr = false;
}

void WatchTowerMenu::showAttacks() {
  const Watchtower& tower = Watchtower::instance();
  // New data is set just when the attacks differ, which also covers a change of current city. The
  // countdowns, the notice for no attacks and the hide offer are refreshed on each call, since
  // they can change while the attacks do not.
  if (auto incoming = tower.attacksOn(GameMain::instance().getCurCityId()); incoming != shown) {
    shown = std::move(incoming);
    attacks->SetData(shown);
  }
  attacks->UpdateData();
  quiet->SetVisible(shown.empty());
  hideRow->description->txt =
      Datas::getArString(tower.remainingAntiScoutingTime() > 0 ? "WatchTower.HiddenNow" : "WatchTower.HideOffer");
  hideRow->Update();
}

void WatchTowerMenu::DrawItem() {
  titleTab->Draw();
  if (titleTab->selectedIndex() == Upgrade) buildingContent->Draw();
  if (titleTab->selectedIndex() == Attacks) drawAll(attacks, quiet, hideRow);
  if (titleTab->selectedIndex() == Search) scanPage->Draw();
}

}  // namespace vellgard
