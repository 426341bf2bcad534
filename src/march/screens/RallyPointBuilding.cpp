// The rally point's menu: the building, and the marches that the city has out.
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "city/screens/StandardBuilding.h"
#include "core/Global.h"
#include "march/March.h"
#include "march/RallyPoint.h"
#include "march/screens/MarchPictures.h"
#include "march/screens/RallyMarchInfo.h"
#include "ui/menus/NavigatorController.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

// One march in the list. The row keeps the shared march, so each clock tick can redraw the time
// and troop count from its current values without new row data.
class RallyMarchItem : public ListItem {
  VG_CLASS(RallyMarchItem, ListItem)

  void SetRowData(const Value& data) override {
    march = data.as<Shared<MarchVO>>();
    icon->image = Picture::find(pictureOfMarch(*march));
    btnSelect->OnClick = guard([this] { handlerDelegate->HandleItemAction("view", march); });
    UpdateData();
  }

  void UpdateData() override {
    if (!march) return;
    title->txt = march->titleStr;
    description->txt = countPhrase("March.TroopCount", totalOf(march->troopsLeft()));
    // The bar shows time elapsed out of time needed: 600 needed with 150 remaining gives 450 of
    // 600. The lower bound of 1 keeps the total above zero for a march that needs no time.
    progress->Init(double(march->needed - march->timeRemaining), double(std::max<std::int64_t>(1, march->needed)));
    // A march that shows no time puts its status on the bar instead.
    progress->txt =
        march->showTime ? Global::timeFormatStr(march->timeRemaining) : March::getMarchStatusString(march->marchStatus);
  }

  void FollowClock() override { UpdateData(); }

 private:
  Ref<PercentBar> progress;
  Shared<MarchVO> march;
};

VG_DESCRIBE(RallyMarchItem) { VG_FIELDS(progress); }

/// The list of the current city's marches.
class RallyMarchList : public UIObject {
  VG_CLASS(RallyMarchList, UIObject)

  void Init() override {
    list->Init();
    // An empty optional differs from every list, even an empty one, so the next Update() fills the
    // labels and decides on the notice for no marches.
    shown.reset();
  }

  void Update() override {
    const int cityId = GameMain::instance().getCurCityId();
    // The list is rebuilt when the marches differ from those last shown. The slot and capacity
    // texts are refreshed in this branch too, so a change in them alone waits until the marches
    // change or Init() runs.
    if (auto marches = RallyPoint::instance().getMoveMentList(cityId); marches != shown) {
      list->SetData(marches);
      none->SetVisible(marches.empty());
      slots->txt = Datas::getArString("March.Slots", {Attack::marchesOut(cityId), Attack::marchSlots(cityId)});
      capacity->txt = Datas::getArString("March.Capacity", {Global::NumFormat(March::getTroopMax(cityId))});
      shown = std::move(marches);
    }
    // Runs outside the comparison, because times and troop counts move on while the list of
    // marches stays the same.
    list->UpdateData();
    list->Update();
  }

  void Draw() override {
    const WidgetGroup group(*this);
    DrawFields();
  }

  Ref<ScrollList> list;

 private:
  Ref<Label> slots, capacity, none;
  std::optional<March::Marches> shown;
};

VG_DESCRIBE(RallyMarchList) { VG_FIELDS(list, slots, capacity, none); }

// The menu has two tabs, and the marches tab holds a page stack of its own: the list is the root,
// and choosing a row pushes marchInfo over it. Rows reach this class through itemDelegate, and
// marchInfo pops itself from the same stack.
class RallyPointBuilding : public StandardBuilding, public IEventHandler {
  VG_CLASS(RallyPointBuilding, StandardBuilding)

  void Init() override {
    Super::Init();
    marches->list->itemDelegate = this;
    marches->Init();
    marchInfo->Init(&pages);
    pages.clear();
    pages.Init();
    // The list goes in first as the root, which is what the tab handler below returns to.
    pages.push(marches.get());
    // Changing tabs closes an open march page, so coming back to the marches starts at the list.
    titleTab->indexChangedFunc = guard([this](int) { pages.pop3Root(); });
  }

  void OnPush(const Value& param) override {
    Super::OnPush(param);
    titleTab->SelectTab(Attack::marchesOut(GameMain::instance().getCurCityId()) > 0 ? Marches : Upgrade);
    // Brings the list up to date for the current city at once, without waiting for the next
    // Update().
    marches->Update();
  }

  void Update() override {
    Super::Update();
    pages.u_Update();
  }

  void FixedUpdate() override { pages.u_FixedUpdate(); }

  void OnPopOver() override {
    Super::OnPopOver();
    marches->list->Clear();
    marchInfo->Clear();
  }

  INavigatorController* getmyNavigator() override { return &pages; }

  // The action name can be ignored because the rows of this list send just "view", with the march
  // as parameter.
  void HandleItemAction(const std::string& /*action*/, const Value& march) override {
    marchInfo->showMarchInfo(march.as<Shared<MarchVO>>());
    pages.push(marchInfo.get());
  }

 protected:
  void DrawItem() override {
    titleTab->Draw();
    // The page stack is drawn on the marches tab alone, though Update() and FixedUpdate() keep it
    // running on either tab.
    titleTab->selectedIndex() == Upgrade ? buildingContent->Draw() : pages.DrawItems();
  }

 private:
  enum Tab { Upgrade, Marches };

  Ref<ToolBar> titleTab;
  Ref<RallyMarchList> marches;
  Ref<RallyMarchInfo> marchInfo;
  NavigatorController pages;
};

VG_DESCRIBE(RallyPointBuilding) { VG_FIELDS(titleTab, marches, marchInfo); }

}  // namespace vellgard
