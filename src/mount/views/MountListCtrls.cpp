/*
 * Shows the player's mounts by rarity, once as the large list with ride and feed buttons and once
 * as a strip that marks one selected mount. Both clone a template button and a template list per
 * tab, then fetch one batch of entries per rarity and fill rows when the endless list asks for
 * them. Tabs count from 1 and lists from 0, so tab n always stands for entry n - 1 of the parallel
 * vectors. In the large list, clicks go to the manager as requests, and its notices then refresh,
 * animate or remove rows. The data must be loaded after the controls exist, because it is sized by
 * the number of lists.
 */
#include "mount/views/MountListCtrls.h"

#include "Views/Common/VistaInput.h"
#include "app/Datas.h"
#include "core/CoHelper.h"

namespace vellgard::Views::Mount {
namespace {

MountManager& mounts() { return MountManager::Instance(); }

// Captions are keyed by rarity and not by tab, so tab 4 asks for Mount.MountSort5.
std::string tabCaption(int tab) {
  return tab == 1 ? Datas::getArString("Mount.MountSort1")
                  : Datas::getArString(fmt::format("Mount.MountSort{}", MountRareTabs::RarityOf(tab)));
}

template <class Row>
Ref<Row> rowOf(Common::VistaEndLessScrollView& list, int dataIndex) {
  // Gives an empty Ref when the list has no row for that index, so callers must test the result.
  const auto row = list.GetItemComByDataIndex(dataIndex);
  return row ? Ref<Row>(row->node().get<Row>()) : Ref<Row>();
}

}  // namespace

// Goes the opposite way to RarityOf. The result is a tab and not an index: callers subtract 1,
// which turns the 0 of an unshown rarity into -1.
int MountRareTabs::TabOf(int rareLv, int tabCount) {
  // Rarity 4 has no tab of its own, and no tab shows it.
  const int tab = rareLv >= 1 && rareLv <= 3 ? rareLv : rareLv == 5 ? 4 : 0;
  // A rarity can have a tab in principle that this list lacks: rarity 5 maps to tab 4, which with
  // three tabs becomes 0.
  return tab <= tabCount ? tab : 0;
}

std::vector<Ref<Common::TabViewBtnCtrl>> MakeRareTabs(Common::TabViewBtnCtrl& protype, engine::PaneGrid& grid,
                                                      int count, int width, int height,
                                                      std::function<void(int tab)> onTab) {
  std::vector<Ref<Common::TabViewBtnCtrl>> tabs;
  if (count < 1) return tabs;
  tabs.emplace_back(&protype);
  for (int tab = 2; tab <= count; ++tab) {
    Node& copy = engine::clone(protype.node(), protype.node().parent());
    copy.name = fmt::format("Rare{}", tab);
    copy.setLocalScale(Vec3(1));
    tabs.emplace_back(copy.get<Common::TabViewBtnCtrl>());
  }
  // The wiring waits until every clone exists, because each handler captures its own copy of the
  // vector. Wired in the loop above, the earlier buttons would hold a short copy and leave later
  // tabs marked as selected.
  for (int tab = 1; tab <= count; ++tab) {
    Common::TabViewBtnCtrl& button = *tabs[std::size_t(tab - 1)];
    button.SetBgSize(width, height);
    button.SetLabelTxt(tabCaption(tab));
    // Drops whatever actions the button already had, so one click runs this handler once.
    button.clickAction.clear();
    button.clickAction.push_back([tabs, tab, onTab](Common::TabViewBtnCtrl&) {
      // Each click sets the mark on every button, so the tabs act as one group; buttons that are
      // gone are skipped.
      for (std::size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i]) tabs[i]->SetIsSelect(int(i) + 1 == tab);
      onTab(tab);
    });
  }
  grid.cell = {float(width), float(height)};
  grid.requestReposition();
  return tabs;
}

// The result holds the template itself first, so tab 1 needs no clone. A count below 1 gives no
// lists at all.
std::vector<Ref<Common::VistaEndLessScrollView>> MakeRareLists(Common::VistaEndLessScrollView& protype, int count) {
  std::vector<Ref<Common::VistaEndLessScrollView>> lists;
  if (count < 1) return lists;
  lists.emplace_back(&protype);
  for (int tab = 2; tab <= count; ++tab) {
    Node& copy = engine::clone(protype.node(), protype.node().parent());
    copy.setLocalScale(Vec3(1));
    lists.emplace_back(copy.get<Common::VistaEndLessScrollView>());
  }
  return lists;
}

VG_DESCRIBE(MountListCtrl) {
  VG_FIELDS(contentGo, haveNoMountHintLab, tabBtnGrid, rareTabBtnProtype, scrollListProtype, mfeedAniDuration);
}

void MountListCtrl::Init(bool canEquip, int equipKnightId, MountUidAction onClickItemIcon,
                         MountUidAction onItemRightBtn, MountUidAction onEquipmentBtn,
                         std::function<void()> onEquipMount, std::function<void()> onUpdateMountList,
                         std::function<void(bool)> onEnableInput) {
  mCanEquip = canEquip;
  mEquipKnightId = equipKnightId;
  mOnClickItemIcon = std::move(onClickItemIcon);
  mOnItemRightBtn = std::move(onItemRightBtn);
  mOnEquipmentBtn = std::move(onEquipmentBtn);
  mOnEquipMountAction = std::move(onEquipMount);
  mOnUpdateMountList = std::move(onUpdateMountList);
  mOnEnableInput = std::move(onEnableInput);
  // An id below 1 means no knight was given, and the rows then get an empty KnightInfo.
  mEquipKnightInfo =
      equipKnightId >= 1 ? GUICommon::Instance().GetKnightBaseInfo(equipKnightId) : GUICommon::KnightInfo{};
  // The controls are made once: a second set-up only takes the new data.
  if (mRareTabBtns.empty()) {
    // The highest rarity is turned into a number of tabs: 5 gives 4, while both 3 and 4 give 3.
    mListNum = MountRareTabs::Count(mounts().GetGDSMaxRareLv());
    InitTabBtns();
    InitScrollLists();
  }
  // The lists are filled before the first tab is clicked, since OnRareTabBtn reads mUIDLists to
  // choose the hint. Listening starts last, when the lists are ready for notices.
  InitScrollListsData();
  if (!mRareTabBtns.empty()) mRareTabBtns.front()->ForceClick();
  hearMounts(true);
}

// Undoes the hearMounts(true) at the end of Init; a new Init listens again.
void MountListCtrl::Close() { hearMounts(false); }

void MountListCtrl::OnDestroy() { Close(); }

void MountListCtrl::InitTabBtns() {
  // Without this test a count of 0 would divide by zero in the width below.
  if (mListNum < 1 || !rareTabBtnProtype || !tabBtnGrid) return;
  // The tabs share a width of 600, rounded up: four tabs get 603 / 4 = 150 each.
  mRareTabBtns = MakeRareTabs(*rareTabBtnProtype, *tabBtnGrid, mListNum, (600 + mListNum - 1) / mListNum, 64,
                              guard([this](int tab) { OnRareTabBtn(tab); }));
  engine::tasks::start(*this, DelayRepositionTabBtns());
}

// Lays the grid out once more on the next frame, after MakeRareTabs has only requested it. The
// grid is tested after the wait because it may have gone by then.
engine::Task MountListCtrl::DelayRepositionTabBtns() {
  co_await engine::nextFrame();
  if (tabBtnGrid) tabBtnGrid->reposition();
}

void MountListCtrl::InitScrollLists() {
  if (scrollListProtype) mEndLessScrolls = MakeRareLists(*scrollListProtype, mListNum);
}

// Fetches the ids anew and restarts every list. mUIDLists takes the size of mEndLessScrolls, so
// one index serves both.
void MountListCtrl::InitScrollListsData() {
  mUIDLists.assign(mEndLessScrolls.size(), {});
  for (std::size_t i = 0; i < mEndLessScrolls.size(); ++i) {
    // The ids are stored before the list's Init, as the row callback reads them. Index 3 is tab 4
    // and so asks for rarity 5.
    mUIDLists[i] = mounts().GetMountUIDsByRareLv(MountRareTabs::RarityOf(int(i) + 1));
    mEndLessScrolls[i]->Init(int(mUIDLists[i].size()),
                             guard([this](auto& view, auto& row, int index) { OnInitMountItem(view, row, index); }));
  }
  CheckHaveNoMounts();
}

void MountListCtrl::CheckHaveNoMounts() {
  // Also true when there are no lists at all, as all_of holds for an empty range.
  const bool none = std::ranges::all_of(mUIDLists, [](const auto& ids) { return ids.empty(); });
  if (contentGo) contentGo->setActive(!none);
  if (!haveNoMountHintLab) return;
  // A tab of a rarity that the stables lack says so, rather than showing bare paper under its tabs.
  const std::size_t shown = std::size_t(mCurShowRare - 1);
  const bool tabEmpty = shown < mUIDLists.size() && mUIDLists[shown].empty();
  // The hint shows in two cases, and the text for having no mounts at all wins over the one for an
  // empty tab.
  haveNoMountHintLab->node().setActive(none || tabEmpty);
  haveNoMountHintLab->text = Datas::getArString(none ? "Mount.NoMounts" : "Mount.NoMountsOfRarity");
}

void MountListCtrl::OnRareTabBtn(int tab) {
  for (std::size_t i = 0; i < mEndLessScrolls.size(); ++i) mEndLessScrolls[i]->node().setActive(int(i) + 1 == tab);
  // Must be set before CheckHaveNoMounts, which uses it to find the list on show.
  mCurShowRare = tab;
  CheckHaveNoMounts();
}

// One callback serves all the lists, so the view that asks is matched by address to find its ids.
// A row is left as it is when the index is out of range or the manager no longer knows the mount.
void MountListCtrl::OnInitMountItem(Common::VistaEndLessScrollView& view, Common::ItemVistaEndLessScroll& row,
                                    int dataIndex) {
  const auto list = std::ranges::find_if(mEndLessScrolls, [&](const auto& each) { return each.get() == &view; });
  if (list == mEndLessScrolls.end()) return;
  const auto& ids = mUIDLists[std::size_t(list - mEndLessScrolls.begin())];
  if (dataIndex < 0 || dataIndex >= int(ids.size())) return;
  auto* item = row.node().get<ItemMountList>();
  if (!item || !mounts().GetMountByUniqueId(ids[std::size_t(dataIndex)])) return;
  item->Init(ids[std::size_t(dataIndex)], mCanEquip, mEquipKnightInfo, mOnClickItemIcon, mOnItemRightBtn,
             mOnEquipmentBtn, guard([this](int uid, bool isUnEquip) { OnMountEquip(uid, isUnEquip); }),
             guard([this](int uid) { OnMountFeed(uid); }));
}

// Only sends the request for the knight given to Init; the row changes when NotifyEquipMount
// brings the answer.
void MountListCtrl::OnMountEquip(int uid, bool isUnEquip) { mounts().ReqEquipMount(mEquipKnightId, uid, isUnEquip); }

void MountListCtrl::OnMountFeed(int uid) { mounts().ReqFeedMount(uid); }

int MountListCtrl::ListOf(int rareLv) const {
  const int tab = MountRareTabs::TabOf(rareLv, int(mEndLessScrolls.size()));
  return tab - 1;
}

// Redraws the rows from the ids already held. It does not pick up new mounts; only
// InitScrollListsData does that.
void MountListCtrl::RefreshScrollListsData() {
  for (const auto& list : mEndLessScrolls) list->UpdateAllItemData();
  CheckHaveNoMounts();
}

// Finds the list by the rarity the manager holds now, then refreshes that one row. An unknown
// mount, a rarity without a tab or an id not in the list is passed over silently.
void MountListCtrl::UpdateItemUIByUID(int uid) {
  const auto mount = mounts().GetMountByUniqueId(uid);
  if (!mount) return;
  const int list = ListOf(mount->rareLv);
  if (list < 0) return;
  const auto& ids = mUIDLists[std::size_t(list)];
  if (const auto at = std::ranges::find(ids, uid); at != ids.end())
    mEndLessScrolls[std::size_t(list)]->UpdateItemData(int(at - ids.begin()));
}

// Empty when the mount is unknown, has no tab, is not in the ids, or has no row at the moment.
Ref<ItemMountList> MountListCtrl::VisibleRowOf(int uid) {
  const auto mount = mounts().GetMountByUniqueId(uid);
  const int list = mount ? ListOf(mount->rareLv) : -1;
  if (list < 0) return {};
  const auto& ids = mUIDLists[std::size_t(list)];
  const auto at = std::ranges::find(ids, uid);
  if (at == ids.end()) return {};
  return rowOf<ItemMountList>(*mEndLessScrolls[std::size_t(list)], int(at - ids.begin()));
}

void MountListCtrl::EnableInput(bool enable) const {
  if (mOnEnableInput) mOnEnableInput(enable);
}

void MountListCtrl::NotifyMountListInit(bool isSuccess) {
  if (isSuccess) InitScrollListsData();
}

void MountListCtrl::NotifyEquipMount(bool isSuccess, bool isUnEquip, int, int uniqueId) {
  if (!isSuccess) return;
  // The row is refreshed after riding and after taking off alike, but the caller's action below
  // runs only for riding.
  UpdateItemUIByUID(uniqueId);
  if (!isUnEquip && mOnEquipMountAction) mOnEquipMountAction();
}

void MountListCtrl::NotifyFeedMount(bool isSuccess, int uniqueId, std::int64_t) {
  if (!isSuccess) return;
  const auto row = VisibleRowOf(uniqueId);
  // A row out of view is filled from the model when it comes back.
  if (!row) return;
  // The animation and the delayed refresh take the same time, so the row gets its new values when
  // the animation ends.
  row->DoFeedAnimation(mfeedAniDuration);
  CoHelper::Instance().StartCo(DelayUpdateItemByUID(uniqueId, mfeedAniDuration));
}

engine::Task MountListCtrl::DelayUpdateItemByUID(int uid, float delay) {
  // The input comes back even when the list has gone meanwhile.
  const auto enable = mOnEnableInput;
  // Tested after the wait, as the list may be destroyed while the coroutine sleeps.
  const Ref<MountListCtrl> self(this);
  if (enable) enable(false);
  co_await engine::seconds(delay);
  if (enable) enable(true);
  if (self) self->UpdateItemUIByUID(uid);
}

void MountListCtrl::NotifyFeedMountAll(bool isSuccess, std::int64_t) {
  if (!isSuccess) return;
  for (std::size_t i = 0; i < mEndLessScrolls.size(); ++i) {
    // Lists out of sight need no animation and are redrawn at once; the one on show waits for
    // DelayUpdateAllItems.
    if (int(i) + 1 != mCurShowRare) {
      mEndLessScrolls[i]->UpdateAllItemData();
      continue;
    }
    // Rows that are missing or inactive are skipped, so only those in use animate.
    for (const auto& row : mEndLessScrolls[i]->GetAllItemsInList())
      if (auto* item = row ? row->node().get<ItemMountList>() : nullptr; item && row->node().active())
        item->DoFeedAnimation(mfeedAniDuration);
  }
  // A single delayed refresh serves all the animated rows, so input is blocked once and not once
  // per row.
  CoHelper::Instance().StartCo(DelayUpdateAllItems(mfeedAniDuration));
}

engine::Task MountListCtrl::DelayUpdateAllItems(float delay) {
  const auto enable = mOnEnableInput;
  const Ref<MountListCtrl> self(this);
  if (enable) enable(false);
  co_await engine::seconds(delay);
  if (enable) enable(true);
  if (self) self->RefreshScrollListsData();
}

void MountListCtrl::NotifyAddMountExp(bool isSuccess, int) {
  // The whole set is redrawn, as this handler does not use the notice's number to single out a
  // row.
  if (isSuccess) RefreshScrollListsData();
}

void MountListCtrl::NotifyAddMountAdvance(bool isSuccess, int) {
  if (isSuccess) RefreshScrollListsData();
}

// The rarity comes from the notice and is not looked up, so the removal works even if the manager
// has already dropped the mount.
void MountListCtrl::RemoveMount(int uniqueId, int rareLv) {
  // The entry that holds the mount, found in this list's own order, whatever place the model reported.
  const int list = ListOf(rareLv);
  if (list >= 0) {
    auto& ids = mUIDLists[std::size_t(list)];
    if (const auto at = std::ranges::find(ids, uniqueId); at != ids.end()) {
      // Taken before the erase, which makes the iterator invalid. With ids 7, 9 and 12, removing 9
      // gives index 1, and 12 then moves to 1.
      const int index = int(at - ids.begin());
      // The id goes before the row, so a row filled again during RemoveItem already reads the
      // shortened ids.
      ids.erase(at);
      mEndLessScrolls[std::size_t(list)]->RemoveItem(index);
    }
  }
  // Removing the last mount of a tab must bring up the hint for it.
  CheckHaveNoMounts();
}

void MountListCtrl::NotifySellMount(bool isSuccess, int uniqueId, int rareLv, int, std::int64_t) {
  if (isSuccess) RemoveMount(uniqueId, rareLv);
}

void MountListCtrl::NotifyReshapeMount(bool isSuccess, int uniqueId, int rareLv, int) {
  if (isSuccess) RemoveMount(uniqueId, rareLv);
}

void MountListCtrl::OnUpdateGameTime(std::int64_t gameTime) {
  // With whole numbers this lets through only a later time: after 100, another 100 is stopped by
  // 100.5 and 101 passes. It keeps repeated calls from redrawing every row.
  if (double(mLastUpdateGameTime) + 0.5 >= double(gameTime)) return;
  for (const auto& list : mEndLessScrolls) list->UpdateAllItemData();
  if (mOnUpdateMountList) mOnUpdateMountList();
  mLastUpdateGameTime = gameTime;
}

// The strip.

VG_DESCRIBE(MountIconListCtrl) { VG_FIELDS(tabBtnGrid, rareTabBtnProtype, scrollListProtype); }

// Makes the controls only; InitScrollListsData must follow before there are rows to show.
void MountIconListCtrl::Init(MountUidAction onClickMountItem) {
  mOnClickMountItem = std::move(onClickMountItem);
  mListNum = MountRareTabs::Count(mounts().GetGDSMaxRareLv());
  // Here the shared width is 580, again rounded up: three tabs get 582 / 3 = 194 each.
  if (rareTabBtnProtype && tabBtnGrid)
    mRareTabBtns = MakeRareTabs(*rareTabBtnProtype, *tabBtnGrid, mListNum, (580 + mListNum - 1) / mListNum, 56,
                                guard([this](int tab) { OnRareTabBtn(tab); }));
  if (scrollListProtype) mEndLessScrolls = MakeRareLists(*scrollListProtype, mListNum);
}

void MountIconListCtrl::InitScrollListsData() {
  mLists.assign(mEndLessScrolls.size(), {});
  for (std::size_t i = 0; i < mEndLessScrolls.size(); ++i) {
    mLists[i] = mounts().GetMountItemsByRareLv(MountRareTabs::RarityOf(int(i) + 1));
    // The callback captures its list index, so unlike the large list it need not search for the
    // view.
    mEndLessScrolls[i]->Init(int(mLists[i].size()), guard([this, i](auto&, auto& row, int index) {
                               FillRow(row.node().template get<ItemMountListLittle>(), int(i), index);
                             }));
  }
}

// Refills one row in place. For a row that is not there, rowOf gives an empty Ref and FillRow does
// nothing.
void MountIconListCtrl::UpdateRow(int listIndex, int dataIndex) {
  if (listIndex < 0 || listIndex >= int(mEndLessScrolls.size())) return;
  FillRow(rowOf<ItemMountListLittle>(*mEndLessScrolls[std::size_t(listIndex)], dataIndex).get(), listIndex, dataIndex);
}

// listIndex is not tested here, so mLists must already have been filled by InitScrollListsData.
void MountIconListCtrl::FillRow(ItemMountListLittle* row, int listIndex, int dataIndex) {
  const auto& items = mLists[std::size_t(listIndex)];
  if (!row || dataIndex < 0 || dataIndex >= int(items.size())) return;
  const auto& mount = items[std::size_t(dataIndex)];
  // The mark follows the mount's id and not its place, so it stays right when a removal shifts the
  // rows.
  row->Init(mount, guard([this](int rare, int index, int uid) { OnClickMountItem(rare, index, uid); }),
            mount && mount->uniqueId == mCurSelectItem.mountUid);
}

void MountIconListCtrl::RefreshScrollListsData() {
  for (const auto& list : mEndLessScrolls) list->UpdateAllItemData();
}

void MountIconListCtrl::ForceClickRareTab(int tab) {
  if (tab >= 1 && tab <= int(mRareTabBtns.size())) mRareTabBtns[std::size_t(tab - 1)]->ForceClick();
}

void MountIconListCtrl::OnRareTabBtn(int tab) {
  for (std::size_t i = 0; i < mEndLessScrolls.size(); ++i) mEndLessScrolls[i]->node().setActive(int(i) + 1 == tab);
  mShownTab = tab;
}

// An unknown tab gives -1 for both indices.
std::pair<int, int> MountIconListCtrl::GetShowingItemDataIndex(int tab) const {
  if (tab < 1 || tab > int(mEndLessScrolls.size())) return {-1, -1};
  return mEndLessScrolls[std::size_t(tab - 1)]->GetShowingItemDataIndex();
}

// Gives -1 for a bad tab, an index out of range or an empty entry.
int MountIconListCtrl::GetMountUidByDataIndex(int tab, int dataIndex) const {
  if (tab < 1 || tab > int(mLists.size())) return -1;
  const auto& items = mLists[std::size_t(tab - 1)];
  if (dataIndex < 0 || dataIndex >= int(items.size()) || !items[std::size_t(dataIndex)]) return -1;
  return items[std::size_t(dataIndex)]->uniqueId;
}

int MountIconListCtrl::DeleteMountItem(int tab, int uniqueId) {
  if (tab < 1 || tab > int(mLists.size())) return -1;
  auto& items = mLists[std::size_t(tab - 1)];
  const auto at = std::ranges::find_if(items, [&](const auto& mount) { return mount && mount->uniqueId == uniqueId; });
  if (at == items.end()) return -1;
  const int index = int(at - items.begin());
  items.erase(at);
  // Called after the erase so that both sides agree on the new order; the index was taken before
  // it.
  mEndLessScrolls[std::size_t(tab - 1)]->RemoveItem(index);
  return index;
}

// Searches every list and stops at the first match, as the return leaves both loops.
void MountIconListCtrl::UpdateItemUIByUID(int uid) {
  for (std::size_t list = 0; list < mLists.size(); ++list)
    for (std::size_t i = 0; i < mLists[list].size(); ++i)
      if (mLists[list][i] && mLists[list][i]->uniqueId == uid) return UpdateRow(int(list), int(i));
}

void MountIconListCtrl::OnClickMountItem(int rare, int dataIndex, int uid) {
  const CurSelectItem before = mCurSelectItem;
  // The new id is stored before the old row is refilled, because FillRow compares against it.
  // Going from mount 7 in row 2 to mount 9 in row 5, row 2 is redrawn without its mark and then
  // row 5 with one.
  mCurSelectItem.mountUid = uid;
  const int beforeTab = MountRareTabs::TabOf(before.rare, mListNum);
  // At this point the id is new but the rarity and index are still the old ones, so this asks
  // whether the former row is known. After SetSelectMountUid the rarity is -1, and all rows are
  // redrawn instead.
  if (mCurSelectItem.IsValid() && beforeTab >= 1)
    UpdateRow(beforeTab - 1, before.dataIndex);
  else
    RefreshScrollListsData();
  mCurSelectItem.rare = rare;
  mCurSelectItem.dataIndex = dataIndex;
  if (const int tab = MountRareTabs::TabOf(rare, mListNum); tab >= 1) UpdateRow(tab - 1, dataIndex);
  if (mOnClickMountItem) mOnClickMountItem(uid);
}

}  // namespace vellgard::Views::Mount
