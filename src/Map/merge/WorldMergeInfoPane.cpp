// Tells when which worlds merge, and what that means. It stands in for the main pane, which comes back when it closes.
#include "Map/merge/WorldMergeData.h"
#include "Views/Common/TabViewController.h"
#include "Views/Common/VistaMenuPane.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "Views/Common/VistaScrollView.h"
#include "app/Datas.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard::WorldMerge {

using namespace Views::Common;

// A page that lists the plans, in the order of mergeGroupList.
class WorldMergeSchedulePane : public VistaMenuPane {
  VG_CLASS(WorldMergeSchedulePane, VistaMenuPane)

  void OnInitWithData(const Value& obj) override {
    listMergeSchedule->Clear();
    // Given anything other than merge data, the page stays empty.
    if (const auto* data = obj.find<WorldMergeData>())
      for (const auto& plan : data->mergeGroupList) listMergeSchedule->AddItem(plan);
  }

 private:
  Ref<VistaScrollView> listMergeSchedule;
};

VG_DESCRIBE(WorldMergeSchedulePane) { VG_FIELDS(listMergeSchedule); }

// Hands the merge data that it was opened with to each page of its tabs, and keeps it for the way
// back to the main pane.
class WorldMergeInfoPane : public VistaMenuPane {
  VG_CLASS(WorldMergeInfoPane, VistaMenuPane)

  void Init() override {
    Super::Init();
    InitMenuHeadInfo(Datas::getArString("WorldMerge.MainTile"));
  }

  void OnInitWithData(const Value& obj) override {
    data = obj;
    for (const auto& pane : tabView->contentPanes) pane->InitWithObject(data);
  }

  void CloseMenu() override {
    MenuMgr::Instance().PopVistaMenuPane();
    // The main pane gets the same data back, so it can list the plans without asking the realm
    // again.
    MenuMgr::Instance().PushVistaMenuPane(VistaMenuPaneName::WorldMergeMainMenu, data);
  }

  bool OnBackButton() override {
    // Back has to go through CloseMenu as well, or the player would not return to the main pane.
    CloseMenu();
    return true;
  }

 private:
  Ref<TabViewController> tabView;
  Value data;
};

VG_DESCRIBE(WorldMergeInfoPane) { VG_FIELDS(tabView); }

}  // namespace vellgard::WorldMerge
