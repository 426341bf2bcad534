// The stables: the building, the mounts by rarity with their details, and the troops that can be turned into souls.
// Its parameter is the stables' `Shared<BuildingInfo>`.
#pragma once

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

/// The mounts of one rarity at a time, and feeding them all.
class MountListPage : public UIObject, public IEventHandler {
  VG_CLASS(MountListPage, UIObject)

  void Init() override;
  void Update() override;
  void Draw() override;
  void HandleItemAction(const std::string& action, const Value& param) override;
  /// Shows the mounts again, and what feeding them all costs.
  void refresh();
  int shownRarity() const;

  Ref<StablesMenu> owner;

 private:
  void showFeedAll();

  Ref<ToolBar> rarityBar;
  Ref<ScrollList> list;
  Ref<Label> empty, feedAllLab, soulsLab;
  Ref<Button> btnFeedAll;
  std::vector<int> rarities;
};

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

/// One mount: its values, hunger, experience, gear, and what can be done with it. Its parameter is the unique id.
class MountDetailPage : public SubMenu, public IEventHandler {
  VG_CLASS(MountDetailPage, SubMenu)

  void OnPush(const Value& param) override;
  void Update() override;
  void HandleItemAction(const std::string& action, const Value& param) override;
  void show();
  int shownMount() const { return mountUid; }
  /// After the mount has gone: the mount that took its place in the list as it was shown, or back to the list.
  void moveOn(int rareLv);

 private:
  void feed();
  void sell();
  void ride();
  void advance();

  Ref<Label> picture, rarity, level, stars, rider, values, expNote, advanceNote, gearHeading;
  Ref<PercentBar> hungerBar, expBar;
  Ref<Button> btnFeed, btnExp, btnRide, btnAdvance, btnSell, btnReshape;
  Ref<ScrollList> gearList;
  int mountUid = 0;
  /// The mounts of its rarity, in the order of the list when it was shown.
  std::vector<int> shownOrder;
};

/// The mashes the player owns, each with how many to feed. Its parameter is the unique id.
class MountExpPage : public SubMenu, public IEventHandler {
  VG_CLASS(MountExpPage, SubMenu)

  void OnPush(const Value& param) override;
  void Update() override;
  void HandleItemAction(const std::string& action, const Value& param) override;

  /// The experience that takes the mount from where it is to the top level of its star.
  static std::int64_t neededExp(const MountItem& mount);

 private:
  Ref<Label> heading, nothing;
  Ref<ScrollList> items;
  int mountUid = 0;
};

/// The knights who are free to ride. Its parameter is the unique id.
class MountRiderPage : public SubMenu, public IEventHandler {
  VG_CLASS(MountRiderPage, SubMenu)

  void OnPush(const Value& param) override;
  void Update() override;
  void HandleItemAction(const std::string& action, const Value& param) override;

 private:
  Ref<Label> heading, nobody;
  Ref<ScrollList> candidates;
  int mountUid = 0;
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

  void openDetail(int mountUid);
  void openExp(int mountUid);
  void openRider(int mountUid);
  /// Closes the page on top when it is that one.
  void closePage(const SubMenu& page);

  // What the mount manager tells.
  void NotifyMountListInit(bool isSuccess) override;
  void NotifyEquipMount(bool isSuccess, bool isUnEquip, int knightId, int uniqueId) override;
  void NotifyFeedMount(bool isSuccess, int uniqueId, std::int64_t soulReduce) override;
  void NotifyFeedMountAll(bool isSuccess, std::int64_t soulReduce) override;
  void NotifyAddMountExp(bool isSuccess, int uniqueId) override;
  void NotifyAddMountAdvance(bool isSuccess, int uniqueId) override;
  void NotifyUpgradeMountGear(bool isSuccess, int uniqueId, int mountGearId, int gearLv) override;
  void NotifySellMount(bool isSuccess, int uniqueId, int rareLv, int indexInRareList, std::int64_t curSouls) override;
  void NotifyReshapeMount(bool isSuccess, int uniqueId, int rareLv, int indexInRareList) override;
  void NotifySellTroop(bool isSuccess, std::int64_t getSoulNum) override;
  void OnUpdateGameTime(std::int64_t gameTime) override;

 protected:
  void DrawTitle() override;

 private:
  void showBuilding(Shared<BuildingInfo> info);
  void refreshAll();
  void mountGone(int uniqueId, int rareLv);

  Ref<StandardBuildingContent> buildingContent;
  Ref<MountListPage> mountPage;
  Ref<MountSoulsPage> soulsPage;
  Ref<MountDetailPage> detailPage;
  Ref<MountExpPage> expPage;
  Ref<MountRiderPage> riderPage;
  int shownTab = 0;
};

}  // namespace vellgard
