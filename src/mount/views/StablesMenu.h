// The stables: the building, the mounts by rarity with their details and gear, and the troops that can be turned into
// souls.
// Its parameter is the stables' `Shared<BuildingInfo>`.
#pragma once

#include "Views/Common/VistaContainer.h"
#include "mount/MountManager.h"
#include "ui/menus/ComposedMenu.h"
#include "ui/menus/SubMenu.h"
#include "ui/widgets/IEventHandler.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class PercentBar;
class ScrollList;
class StablesMenu;
class StandardBuildingContent;
class ToolBar;
struct BuildingInfo;
struct TroopChoice;

/// Troops of the current city, chosen with sliders and turned into souls.
class MountSoulsPage : public UIObject, public IEventHandler {
  VG_CLASS(MountSoulsPage, UIObject)

  void Init() override;
  void Update() override;
  void Draw() override;
  void HandleItemAction(const std::string& action, const Value& param) override;
  /// Lists the troops afresh and clears the choice.
  void InitUI();
  void showSouls();

 private:
  void ReqConvertTroops();
  void DoReqConvertTroops();
  void showChoice();

  Ref<ScrollList> list;
  Ref<Label> hint, noTroops, selected, willGet, soulsLab;
  Ref<PercentBar> chosenBar;
  Ref<Button> btnConvert;
  std::vector<Shared<TroopChoice>> choices;
  /// Troop ids in the order in which they were first chosen.
  std::vector<int> chosenOrder;
  std::int64_t mTotalNum = 0;
};

class StablesMenu : public ComposedMenu, public IEventHandler, public MountManager::IMountManagerListener {
  VG_CLASS(StablesMenu, ComposedMenu)

  void Init() override;
  void OnPush(const Value& param) override;
  void Update() override;
  void UpdateData() override;
  void OnPopOver() override;
  void handleNotification(const std::string& type, const Value& body) override;
  void HandleItemAction(const std::string& action, const Value& param) override {}
  bool OnBackButton() override;

  // What the mount manager tells the souls page.
  void NotifyMountListInit(bool isSuccess) override;
  void NotifyFeedMount(bool isSuccess, int uniqueId, std::int64_t soulReduce) override;
  void NotifyFeedMountAll(bool isSuccess, std::int64_t soulReduce) override;
  void NotifySellMount(bool isSuccess, int uniqueId, int rareLv, int indexInRareList, std::int64_t curSouls) override;
  void NotifySellTroop(bool isSuccess, std::int64_t getSoulNum) override;

 private:
  void showBuilding(Shared<BuildingInfo> info);
  void OnTopTabChange(int index);

  Ref<StandardBuildingContent> buildingContent;
  /// The mounts, a pane of the pane layer.
  Ref<Views::Common::VistaTabContainer> mountTab;
  Ref<MountSoulsPage> soulsPage;
  int shownTab = 0;
};

}  // namespace vellgard
