// The hospital's screen: the wounded, the treatments under way, and who is in each.
#include "app/CurrentCity.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/screens/StandardBuildingContent.h"
#include "net/http/LoomNet.h"
#include "troops/Altar.h"
#include "troops/Barracks.h"
#include "troops/TroopRules.h"
#include "troops/screens/QueueTab.h"
#include "troops/screens/TroopBuildingMenu.h"
#include "troops/screens/WoundedTabs.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/SubMenu.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {

/// The patients of one treatment. The page of a running one closes when it ends.
class TreatTroopContent : public SubMenu {
  // The owning AltarMenu pushes this page with one shared TreatInfo, so the page reads the queue's
  // own record and can recognise it by pointer in `Update`.
  VG_CLASS(TreatTroopContent, SubMenu)

  using SubMenu::Init;
  void Init(ComposedMenu* parent) override {
    Super::Init(parent);
    scrolList->Init();
    speedBtn->OnClick = guard([this] { MenuMgr::Instance().PushMenu("TreatSpeedUpMenu", treatInfo, "trans_pop"); });
  }

  void OnPush(const Value& param) override {
    Super::OnPush(param);
    treatInfo = param.as<Shared<Barracks::TreatInfo>>();
    // Judged once per push. With a start time of 500, a push at 499 gives a waiting treatment and
    // one at 500 a running one, which can be sped up.
    bWait = GameMain::unixtime() < treatInfo->startTime;
    speedBtn->visible = !bWait;
    scrolList->SetData(listPatients(treatInfo->treatTroops));
    scrolList->ResetPos();
  }

  void Update() override {
    scrolList->Update();
    // The running treatment is the queue's first, so once another record or none stands there,
    // this one has ended or been cancelled. A waiting treatment is not first yet and must be
    // exempt, or its page would close on the first update.
    if (!bWait && Barracks::instance().TreatQueue.First() != treatInfo) DefaultBack({});
  }

  void Clear() {
    scrolList->ClearData();
    scrolList->Clear();
  }

 private:
  Ref<ScrollList> scrolList;
  Ref<Button> speedBtn;
  Shared<Barracks::TreatInfo> treatInfo;
  bool bWait = false;
};

VG_DESCRIBE(TreatTroopContent) { VG_FIELDS(scrolList, speedBtn); }

class AltarMenu : public TroopBuildingMenu {
  VG_CLASS(AltarMenu, TroopBuildingMenu)

  static constexpr int kManageTab = 3;

  void Init() override {
    Super::Init();
    treatTroopContent->Init(this);
    titleTab->indexChangedFunc = guard([this](int index) { indexChangedFunc(index); });
  }

  // The base class selects the Details tab during its own push, so the capacity warning has to be
  // looked at afterwards or its jump to Choose would be undone.
  void OnPush(const Value& param) override {
    Super::OnPush(param);
    if (Altar::instance().hasCapacityWarning()) OpenTreatTroopList(Choose);
  }

  // The lists are emptied while their data is still held. The base call then clears the menu
  // stack, the queue tab and the building record.
  void OnPopOver() override {
    treatWoundedSoldierContent->Clear();
    woundedSolidierManagementContent->Clear();
    treatTroopContent->Clear();
    Super::OnPopOver();
  }

  // Loads the tab's data, then moves the title bar and `selectedTab` onto it. The base `SelectTab`
  // does not load anything itself, hence the explicit first call.
  void OpenTreatTroopList(int index) {
    indexChangedFunc(index);
    SelectTab(index);
  }

  void SwitchToTreatList() { OpenTreatTroopList(Queue); }
  void OpenTreatQueue(const Value& treatInfo) { PushSubMenu(treatTroopContent.get(), treatInfo); }
  void OpenWoundTroopManage() { indexChangedFunc(kManageTab); }

 private:
  // Each tab is filled at the moment it is opened. The two wounded tabs ask the server, while the
  // queue tab follows the local queue.
  void indexChangedFunc(int index) {
    if (index == Details) content->UpdateButtonStatue();
    if (index == Choose) fetchWounded(treatWoundedSoldierContent);
    if (index == Queue) queueTab->setData(Barracks::instance().TreatQueue);
    if (index == kManageTab) fetchWounded(woundedSolidierManagementContent);
  }

  void fetchWounded(Ref<WoundedTab> tab) {
    const auto show = [this, tab](const Hash& answer) {
      // The answer comes some time after the request. If the menu was left meanwhile, filling the
      // tab would put rows back into a list that `OnPopOver` has already emptied.
      if (!Active) return;
      if (!answer["ok"].toBool())
        return MenuMgr::Instance().PushMessage(Datas::getArString("OpenHospital.FetchFailed"));
      // The selection is set up anew before the rows are built, so that the rows do not start from
      // the choices of an earlier visit.
      Barracks::instance().InitTreatSelect();
      tab->setData(answer);
    };
    LoomNet::ReqInjuredTroopsList({currentCity()}, guard(show));
  }

  Ref<TreatWoundedSoldierContent> treatWoundedSoldierContent;
  Ref<WoundedSolidierManagementContent> woundedSolidierManagementContent;
  Ref<TreatTroopContent> treatTroopContent;
};

VG_DESCRIBE(AltarMenu) {
  VG_FIELDS(treatWoundedSoldierContent, woundedSolidierManagementContent, treatTroopContent);
  VG_MESSAGES(OpenTreatTroopList, SwitchToTreatList, OpenTreatQueue, OpenWoundTroopManage);
}

}  // namespace vellgard
