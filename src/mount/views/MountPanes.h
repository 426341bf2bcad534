// The panes around one mount: the detail beside the mount strip inside the stables, the detail as a pop-up, and the
// choice of a mount for one knight.
#pragma once

#include "Views/Common/VistaMenuPane.h"
#include "mount/views/MountDetailInfo.h"
#include "mount/views/MountListCtrls.h"

namespace vellgard::Views::Mount {

class MountDetailPane : public Component, public MountManager::IMountManagerListener {
  VG_CLASS(MountDetailPane, Component)

  Ref<PaneButton> backBtn;
  Ref<MountDetailInfo> mountDetailCom;
  Ref<MountIconListCtrl> mountListCom;

  void Init(int mountUid, std::function<void()> onBackBtn);
  void InitMountList(int defaultSelectUid, int defaultRareLv);
  void InitMountDetail(int mountUid);
  void OnBackBtnAction();

  void NotifyMountListInit(bool isSuccess) override;
  void NotifyEquipMount(bool isSuccess, bool isUnEquip, int knightId, int uniqueId) override;
  void NotifyFeedMount(bool isSuccess, int uniqueId, std::int64_t soulReduce) override;
  void NotifyFeedMountAll(bool isSuccess, std::int64_t soulReduce) override;
  void NotifyAddMountExp(bool isSuccess, int uniqueId) override;
  void NotifyAddMountAdvance(bool isSuccess, int uniqueId) override;
  void NotifyUpgradeMountGear(bool isSuccess, int uniqueId, int, int) override;
  void NotifySellMount(bool isSuccess, int uniqueId, int rareLv, int indexInRareList, std::int64_t) override;
  void NotifyReshapeMount(bool isSuccess, int uniqueId, int rareLv, int indexInRareList) override;
  void OnUpdateGameTime(std::int64_t gameTime) override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void MoveOn(bool isSuccess, int uniqueId, int rareLv);

  std::function<void()> mOnBackBtnAction;
  bool mIsMountListInit = false;
};

class MountDetailPopMenu : public Common::VistaPaneBase, public MountManager::IMountManagerListener {
  VG_CLASS(MountDetailPopMenu, Common::VistaPaneBase)

  Ref<Common::VistaPopMenuPane> parentMenu;
  Ref<MountDetailInfo> mountDetailCom;

  /// The colours of the values in the pop-up: cream while the mount is fed enough, grey otherwise.
  static engine::Color AttributeTxtColor(bool attributeActive);

  void OnInitWithData(const Value& param) override;
  /// It hears the stables while it shows a mount.
  void Show() override;
  void OnLeaveScreen() override { hearMounts(false); }

  void NotifyMountListInit(bool isSuccess) override;
  void NotifyEquipMount(bool isSuccess, bool isUnEquip, int knightId, int uniqueId) override;
  void NotifyFeedMount(bool isSuccess, int uniqueId, std::int64_t soulReduce) override;
  void NotifyFeedMountAll(bool isSuccess, std::int64_t soulReduce) override;
  void NotifyAddMountExp(bool isSuccess, int uniqueId) override;
  void NotifyAddMountAdvance(bool isSuccess, int uniqueId) override;
  void NotifyUpgradeMountGear(bool isSuccess, int uniqueId, int, int) override;
  void NotifySellMount(bool isSuccess, int uniqueId, int, int, std::int64_t) override;
  void NotifyReshapeMount(bool isSuccess, int uniqueId, int, int) override;
  void OnUpdateGameTime(std::int64_t gameTime) override;

 private:
  /// The shown mount has left the stables: there is nothing more to show.
  void OnMountGone(int uniqueId);

  bool mUnEquipWillPopMenu = false, mShowsMount = false;
};

class MountEquipMenu : public Common::VistaMenuPane {
  VG_CLASS(MountEquipMenu, Common::VistaMenuPane)

  Ref<MountListCtrl> mountListCom;

  void OnInitWithData(const Value& param) override;
  void Init() override;
  void Show() override;
  void CloseMenu() override;
  int EquipKnightId() const { return mEquipKnightId; }

 private:
  void OnClickMountItemIcon(int mountUid);
  void OnEquipMountAction();
  static void EnableUIInput(bool enable);

  int mEquipKnightId = 0;
};

}  // namespace vellgard::Views::Mount
