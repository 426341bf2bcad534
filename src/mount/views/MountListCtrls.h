// The mounts in rarity tabs: the large list of the mount choice and of the stables, and the small strip beside a
// mount's detail. Each tab is an endless list; the tab buttons and the lists are clones of one template each.
#pragma once

#include "Views/Common/TabViewController.h"
#include "mount/views/MountPaneRows.h"

namespace vellgard::Views::Mount {

/// How many tabs a highest rarity gives (rarity 4 has none), and the rarity that a tab shows.
struct MountRareTabs {
  static int Count(int maxRareLv) { return maxRareLv >= 4 ? maxRareLv - 1 : maxRareLv; }
  static int RarityOf(int tab) { return tab <= 3 ? tab : 5; }
  /// The tab of a rarity, or 0 when it has none.
  static int TabOf(int rareLv, int tabCount);
};

class MountListCtrl : public Component, public MountManager::IMountManagerListener {
  VG_CLASS(MountListCtrl, Component)

  Ref<Node> contentGo;
  Ref<PaneLabel> haveNoMountHintLab;
  Ref<engine::PaneGrid> tabBtnGrid;
  Ref<Common::TabViewBtnCtrl> rareTabBtnProtype;
  Ref<Common::VistaEndLessScrollView> scrollListProtype;
  float mfeedAniDuration = 0.5f;

  void Init(bool canEquip, int equipKnightId, MountUidAction onClickItemIcon, MountUidAction onItemRightBtn,
            MountUidAction onEquipmentBtn, std::function<void()> onEquipMount, std::function<void()> onUpdateMountList,
            std::function<void(bool)> onEnableInput);
  void Init(bool canEquip, MountUidAction onItemRightBtn, MountUidAction onEquipmentBtn,
            std::function<void()> onUpdateMountList, std::function<void(bool)> onEnableInput) {
    Init(canEquip, 0, {}, std::move(onItemRightBtn), std::move(onEquipmentBtn), {}, std::move(onUpdateMountList),
         std::move(onEnableInput));
  }
  void Close();
  void InitScrollListsData();
  void RefreshScrollListsData();
  void UpdateItemUIByUID(int uid);
  int CurShowRare() const { return mCurShowRare; }
  const std::vector<std::vector<int>>& UIDLists() const { return mUIDLists; }

  void NotifyMountListInit(bool isSuccess) override;
  void NotifyEquipMount(bool isSuccess, bool isUnEquip, int knightId, int uniqueId) override;
  void NotifyFeedMount(bool isSuccess, int uniqueId, std::int64_t soulReduce) override;
  void NotifyFeedMountAll(bool isSuccess, std::int64_t soulReduce) override;
  void NotifyAddMountExp(bool isSuccess, int) override;
  void NotifyAddMountAdvance(bool isSuccess, int) override;
  void NotifySellMount(bool isSuccess, int uniqueId, int rareLv, int indexInRareList, std::int64_t) override;
  void NotifyReshapeMount(bool isSuccess, int uniqueId, int rareLv, int indexInRareList) override;
  void OnUpdateGameTime(std::int64_t gameTime) override;

  void OnDestroy() override;

 private:
  void InitTabBtns();
  void InitScrollLists();
  void CheckHaveNoMounts();
  void OnRareTabBtn(int tab);
  void OnInitMountItem(Common::VistaEndLessScrollView& view, Common::ItemVistaEndLessScroll& row, int dataIndex);
  void RemoveMount(int uniqueId, int rareLv);
  // What every row's ride and feed buttons ask.
  void OnMountEquip(int uid, bool isUnEquip);
  void OnMountFeed(int uid);
  /// The list index of a mount's rarity; -1 when no tab shows it.
  int ListOf(int rareLv) const;
  Ref<ItemMountList> VisibleRowOf(int uid);
  engine::Task DelayUpdateItemByUID(int uid, float delay);
  engine::Task DelayUpdateAllItems(float delay);
  engine::Task DelayRepositionTabBtns();
  void EnableInput(bool enable) const;

  int mListNum = 1;
  bool mCanEquip = false;
  int mEquipKnightId = 0;
  int mCurShowRare = 1;
  GUICommon::KnightInfo mEquipKnightInfo;
  std::int64_t mLastUpdateGameTime = 0;
  MountUidAction mOnClickItemIcon, mOnItemRightBtn, mOnEquipmentBtn;
  std::function<void()> mOnEquipMountAction, mOnUpdateMountList;
  std::function<void(bool)> mOnEnableInput;
  std::vector<Ref<Common::TabViewBtnCtrl>> mRareTabBtns;
  std::vector<Ref<Common::VistaEndLessScrollView>> mEndLessScrolls;
  std::vector<std::vector<int>> mUIDLists;
};

class MountIconListCtrl : public Component {
  VG_CLASS(MountIconListCtrl, Component)

  struct CurSelectItem {
    int mountUid = -1, rare = -1, dataIndex = -1;
    bool IsValid() const { return mountUid >= 1 && rare >= 1 && dataIndex >= 0; }
  };

  Ref<engine::PaneGrid> tabBtnGrid;
  Ref<Common::TabViewBtnCtrl> rareTabBtnProtype;
  Ref<Common::VistaEndLessScrollView> scrollListProtype;

  void Init(MountUidAction onClickMountItem);
  void InitScrollListsData();
  void InitListsData() { InitScrollListsData(); }
  void RefreshScrollListsData();
  void SetSelectMountUid(int uid) { mCurSelectItem = {uid, -1, mCurSelectItem.dataIndex}; }
  void ForceClickRareTab(int tab);
  std::pair<int, int> GetShowingItemDataIndex(int tab) const;
  int GetMountUidByDataIndex(int tab, int dataIndex) const;
  /// Removes the entry of that mount from the tab's list and gives its place; -1, and nothing removed, when the tab
  /// lacks it.
  int DeleteMountItem(int tab, int uniqueId);
  void UpdateItemUIByUID(int uid);
  int TabCount() const { return mListNum; }
  int ShownTab() const { return mShownTab; }

 private:
  void OnClickMountItem(int rare, int dataIndex, int uid);
  void OnRareTabBtn(int tab);
  void UpdateRow(int listIndex, int dataIndex);
  void FillRow(ItemMountListLittle* row, int listIndex, int dataIndex);

  int mListNum = 1;
  int mShownTab = 1;
  std::vector<Ref<Common::TabViewBtnCtrl>> mRareTabBtns;
  std::vector<Ref<Common::VistaEndLessScrollView>> mEndLessScrolls;
  std::vector<std::vector<MountManagerModel::Mount>> mLists;
  CurSelectItem mCurSelectItem;
  MountUidAction mOnClickMountItem;
};

/// Builds the tab buttons of either list: the template is tab 1, clones make the rest.
std::vector<Ref<Common::TabViewBtnCtrl>> MakeRareTabs(Common::TabViewBtnCtrl& protype, engine::PaneGrid& grid,
                                                      int count, int width, int height,
                                                      std::function<void(int tab)> onTab);
/// The template list is list 1; clones beside it make the rest.
std::vector<Ref<Common::VistaEndLessScrollView>> MakeRareLists(Common::VistaEndLessScrollView& protype, int count);

}  // namespace vellgard::Views::Mount
