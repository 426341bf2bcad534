/*
 * Connects the stables' events with the components that show one mount or a list to choose from.
 * The detail pane and the pop-up listen to MountManager and pass successful results to their
 * MountDetailInfo, which does the drawing. They differ when the shown mount is sold or reshaped:
 * the pane moves on to a neighbour in its strip, while the pop-up closes. The equip menu hands its
 * callbacks to a mount list and opens the pop-up for a tapped icon. Panes start listening once
 * they have a mount to show and stop when they are disabled or left.
 */
#include "mount/views/MountPanes.h"

#include "Views/Common/VistaInput.h"
#include "Views/Common/VistaMenuPaneName.h"
#include "app/Datas.h"
#include "core/CoHelper.h"
#include "core/Global.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard::Views::Mount {
namespace {

MountManager& mounts() { return MountManager::Instance(); }

}  // namespace

// The detail beside the strip.

VG_DESCRIBE(MountDetailPane) {
  VG_FIELDS(backBtn, mountDetailCom, mountListCom);
  VG_MESSAGES(OnBackBtnAction);
}

// May be called again for another mount. A uid that the stables do not know opens the strip on the
// first tab.
void MountDetailPane::Init(int mountUid, std::function<void()> onBackBtn) {
  mOnBackBtnAction = std::move(onBackBtn);
  mountDetailCom->Init(mountUid);
  const auto mount = mounts().GetMountByUniqueId(mountUid);
  InitMountList(mountUid, mount ? mount->rareLv : 1);
  hearMounts(true);
}

void MountDetailPane::InitMountList(int defaultSelectUid, int defaultRareLv) {
  // The strip gets its callback once; later calls only move the selection and reload the data.
  // OnEnable reads the same flag to tell whether the pane has been set up.
  if (!mIsMountListInit) {
    mountListCom->Init(guard([this](int uid) { InitMountDetail(uid); }));
    mIsMountListInit = true;
  }
  mountListCom->SetSelectMountUid(defaultSelectUid);
  mountListCom->InitScrollListsData();
  // Turns a rarity into a tab number: 1 to 4 stay as they are and higher ones move down by one, so
  // 5 opens tab 4 and 6 opens tab 5. Rarities 4 and 5 therefore share a tab. MoveOn uses the same
  // rule, and the two must change together.
  mountListCom->ForceClickRareTab(defaultRareLv > 4 ? defaultRareLv - 1 : defaultRareLv);
}

void MountDetailPane::InitMountDetail(int mountUid) { mountDetailCom->Init(mountUid); }

// Also reached from MoveOn when no mount is left to show. Animations are stopped before the
// owner's callback takes over.
void MountDetailPane::OnBackBtnAction() {
  mountDetailCom->StopAllAnimation();
  if (mOnBackBtnAction) mOnBackBtnAction();
}

void MountDetailPane::OnEnable() {
  // The pane can be enabled before its first Init, when there is no mount to update yet.
  if (!mIsMountListInit) return;
  hearMounts(true);
  // Souls won on another tab meanwhile may pay for the feed now, and the mount has gone on growing hungry.
  mountDetailCom->UpdateFullDegree();
}

void MountDetailPane::OnDisable() { hearMounts(false); }

void MountDetailPane::NotifyMountListInit(bool isSuccess) {
  if (!isSuccess) return;
  mountListCom->InitScrollListsData();
  // A list read again after a change on another device of the ruler's: the mount shows as the realm holds it now.
  if (mounts().GetMountByUniqueId(mountDetailCom->GetMountUID())) {
    mountDetailCom->StopAllAnimation();
    mountDetailCom->InitMountInfo();
  }
}

void MountDetailPane::NotifyEquipMount(bool isSuccess, bool isUnEquip, int knightId, int uniqueId) {
  if (isSuccess) mountDetailCom->NotifyEquipMount(isUnEquip, knightId, uniqueId);
}

void MountDetailPane::NotifyFeedMount(bool isSuccess, int uniqueId, std::int64_t soulReduce) {
  if (isSuccess) mountDetailCom->NotifyFeedMount(uniqueId, soulReduce);
}

void MountDetailPane::NotifyFeedMountAll(bool isSuccess, std::int64_t soulReduce) {
  if (isSuccess) mountDetailCom->NotifyFeedMountAll(soulReduce);
}

void MountDetailPane::NotifyAddMountExp(bool isSuccess, int uniqueId) {
  if (isSuccess) mountDetailCom->NotifyAddMountExp(uniqueId);
}

void MountDetailPane::NotifyAddMountAdvance(bool isSuccess, int uniqueId) {
  if (!isSuccess) return;
  mountDetailCom->NotifyAddMountAdvance(uniqueId);
  // The strip's icons carry stars too, so its rows are refreshed along with the detail.
  mountListCom->RefreshScrollListsData();
}

void MountDetailPane::NotifyUpgradeMountGear(bool isSuccess, int uniqueId, int, int) {
  if (isSuccess) mountDetailCom->NotifyUpgradeMountGear(uniqueId);
}

// Selling and reshaping both take the mount out of the strip, so they share MoveOn. The index sent
// with the event is not used.
void MountDetailPane::NotifySellMount(bool isSuccess, int uniqueId, int rareLv, int, std::int64_t) {
  MoveOn(isSuccess, uniqueId, rareLv);
}

void MountDetailPane::NotifyReshapeMount(bool isSuccess, int uniqueId, int rareLv, int) {
  MoveOn(isSuccess, uniqueId, rareLv);
}

// Removes the shown mount from the strip and selects another: a neighbour in the same tab if it
// still shows rows, else the first row of the lowest other tab that has any, else it goes back to
// the list. Events about other mounts are ignored.
void MountDetailPane::MoveOn(bool isSuccess, int uniqueId, int rareLv) {
  if (!isSuccess || uniqueId != mountDetailCom->GetMountUID()) return;
  const int tab = rareLv > 4 ? rareLv - 1 : rareLv;
  // Its place in the strip as the player saw it, whatever order the model keeps.
  const int index = mountListCom->DeleteMountItem(tab, uniqueId);
  const int tabs = mountListCom->TabCount();
  // Asked after the deletion, so the range, whose end is inclusive, no longer counts the removed
  // mount. A negative first means that the tab shows nothing.
  auto [first, end] = mountListCom->GetShowingItemDataIndex(tab);
  int nextTab = tab, nextRow = first;
  if (first >= 0) {
    // After the deletion the follower has moved up into the old index. With rows 2 to 6 showing,
    // removing index 4 selects the new row 4; removing index 7, just past the end, selects 6. An
    // index further outside falls back to the first showing row.
    if (index >= first && index <= end)
      nextRow = index;
    else if (index - 1 >= first && index - 1 <= end)
      nextRow = index - 1;
  } else {
    // 0 stands for no tab found; it ends the search at the first tab with rows and leads to the
    // way back below. If tab 2 is emptied while 1 and 3 hold mounts, tab 1 is chosen.
    nextTab = 0;
    for (int other = 1; other <= tabs && nextTab == 0; ++other) {
      if (other == tab) continue;
      if (const auto [otherFirst, otherEnd] = mountListCom->GetShowingItemDataIndex(other); otherFirst >= 0) {
        nextTab = other;
        nextRow = otherFirst;
      }
    }
  }
  // Also catches a rarity whose tab lies outside the strip, before any row is asked for.
  if (nextTab < 1 || nextTab > tabs) return OnBackBtnAction();
  if (nextTab != tab) mountListCom->ForceClickRareTab(nextTab);
  const int uid = mountListCom->GetMountUidByDataIndex(nextTab, nextRow);
  mountDetailCom->Init(uid);
  // The selection is set before the refresh, so that the refreshed rows mark the new mount and not
  // the removed one.
  mountListCom->SetSelectMountUid(uid);
  mountListCom->RefreshScrollListsData();
}

void MountDetailPane::OnUpdateGameTime(std::int64_t gameTime) { mountDetailCom->OnUpdateGameTime(gameTime); }

// The pop-up.

VG_DESCRIBE(MountDetailPopMenu) { VG_FIELDS(parentMenu, mountDetailCom); }

engine::Color MountDetailPopMenu::AttributeTxtColor(bool attributeActive) {
  // Channels run from 0 to 1, so 120 of 255 becomes about 0.47.
  return attributeActive ? engine::Color{253.f / 255, 1, 206.f / 255, 1}
                         : engine::Color{120.f / 255, 120.f / 255, 120.f / 255, 1};
}

void MountDetailPopMenu::OnInitWithData(const Value& param) {
  // Takes the nearest pop-up menu above this node, unless the field is already set. It may stay
  // null, so the code that closes the menu checks it first.
  for (Node* above = node().parent(); above && !parentMenu; above = above->parent())
    parentMenu = above->get<Common::VistaPopMenuPane>();
  // Without data of this type no mount is loaded and mShowsMount stays false, which keeps Show
  // from listening to the stables.
  if (const auto* data = param.find<MountDetailPopMenuData>()) {
    mountDetailCom->Init(data->mountUid);
    mUnEquipWillPopMenu = data->unEquipWillPopMenu;
    mShowsMount = true;
  }
  VistaPaneBase::OnInitWithData(param);
}

void MountDetailPopMenu::Show() {
  VistaPaneBase::Show();
  if (mShowsMount) hearMounts(true);
  CoHelper::Instance().StartCo(mountDetailCom->DelayEnableUnEquip(1));
}

void MountDetailPopMenu::NotifyMountListInit(bool isSuccess) {
  const int shown = mountDetailCom->GetMountUID();
  if (!isSuccess || shown <= 0) return;
  // A list read again can lack the shown mount without any event for a sale; it is then treated as
  // one that was sold.
  if (!mounts().GetMountByUniqueId(shown)) return OnMountGone(shown);
  mountDetailCom->StopAllAnimation();
  mountDetailCom->InitMountInfo();
}

void MountDetailPopMenu::NotifyEquipMount(bool isSuccess, bool isUnEquip, int knightId, int uniqueId) {
  if (!isSuccess) return;
  // The result tells whether the event concerned the shown mount, so a dismount elsewhere does not
  // close this menu. It closes only if the opener asked for that in the data.
  const bool shown = mountDetailCom->NotifyEquipMount(isUnEquip, knightId, uniqueId);
  if (shown && isUnEquip && mUnEquipWillPopMenu && parentMenu) parentMenu->CloseMenu();
}

void MountDetailPopMenu::NotifyFeedMount(bool isSuccess, int uniqueId, std::int64_t soulReduce) {
  if (isSuccess) mountDetailCom->NotifyFeedMount(uniqueId, soulReduce);
}

void MountDetailPopMenu::NotifyFeedMountAll(bool isSuccess, std::int64_t soulReduce) {
  if (isSuccess) mountDetailCom->NotifyFeedMountAll(soulReduce);
}

void MountDetailPopMenu::NotifyAddMountExp(bool isSuccess, int uniqueId) {
  if (isSuccess) mountDetailCom->NotifyAddMountExp(uniqueId);
}

void MountDetailPopMenu::NotifyAddMountAdvance(bool, int uniqueId) { mountDetailCom->NotifyAddMountAdvance(uniqueId); }

void MountDetailPopMenu::NotifyUpgradeMountGear(bool isSuccess, int uniqueId, int, int) {
  if (isSuccess) mountDetailCom->NotifyUpgradeMountGear(uniqueId);
}

void MountDetailPopMenu::NotifySellMount(bool isSuccess, int uniqueId, int, int, std::int64_t) {
  if (isSuccess) OnMountGone(uniqueId);
}

void MountDetailPopMenu::NotifyReshapeMount(bool isSuccess, int uniqueId, int, int) {
  if (isSuccess) OnMountGone(uniqueId);
}

void MountDetailPopMenu::OnMountGone(int uniqueId) {
  if (uniqueId != mountDetailCom->GetMountUID()) return;
  // Its buttons would ask for a mount that the realm no longer holds.
  if (parentMenu) return parentMenu->CloseMenu();
  // With no menu around it to close, the detail is emptied instead.
  mountDetailCom->Init(0);
}

void MountDetailPopMenu::OnUpdateGameTime(std::int64_t gameTime) { mountDetailCom->OnUpdateGameTime(gameTime); }

// The choice of a mount.

VG_DESCRIBE(MountEquipMenu) { VG_FIELDS(mountListCom); }

void MountEquipMenu::OnInitWithData(const Value& param) {
  // A null parameter means that no knight was given. The id is only stored here; the list receives
  // it in Show.
  mEquipKnightId = param.isNull() ? 0 : Global::INT32(param);
  VistaMenuPane::OnInitWithData(param);
}

void MountEquipMenu::Init() {
  VistaMenuPane::Init();
  InitMenuHeadInfo(Datas::getArString("Mount.MountListTitle"));
}

void MountEquipMenu::Show() {
  VistaMenuPane::Show();
  // EnableUIInput is static and uses no state of this menu, so unlike the two lambdas it is passed
  // without a guard.
  mountListCom->Init(true, mEquipKnightId, guard([this](int uid) { OnClickMountItemIcon(uid); }), {}, {},
                     guard([this] { OnEquipMountAction(); }), {}, &MountEquipMenu::EnableUIInput);
}

void MountEquipMenu::OnClickMountItemIcon(int mountUid) {
  auto data = makeShared<MountDetailPopMenuData>();
  data->mountUid = mountUid;
  // A dismount made in the pop-up leaves it open, since the player came to look at the mount.
  data->unEquipWillPopMenu = false;
  MenuMgr::Instance().PushVistaMenuPane(Common::VistaMenuPaneName::MountDetailPopMenu, Value(data));
}

void MountEquipMenu::OnEquipMountAction() {
  // Calls the override below, so the list is closed together with the menu.
  CloseMenu();
  GUICommon::Instance().BlockGestureInput(2.0f);
}

// Switches the input through the shared mediator and not for this menu alone, so a caller that
// turns it off has to turn it on again.
void MountEquipMenu::EnableUIInput(bool enable) { Common::VistaMediator::EnableVistaInput(enable); }

void MountEquipMenu::CloseMenu() {
  // The list is closed first, while the menu that holds it is still up.
  mountListCom->Close();
  VistaMenuPane::CloseMenu();
}

}  // namespace vellgard::Views::Mount
