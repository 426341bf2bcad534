// A mount's gear: the row of one gear slot with its pieces against what the next level needs, the panel of all the
// slots with what the gear adds to the mount, and the dialog that shows the next level and sends the upgrade.
#pragma once

#include "Views/Common/VistaDialogs.h"
#include "mount/MountManager.h"
#include "mount/views/MountAttributes.h"

namespace vellgard::Views::Common {

// The dialog for one gear upgrade, told which piece it concerns by LocalItemMountId and
// LocalMountGearId. Its setters return the dialog itself, so a caller can chain them in one
// statement.
class MontGearConfirmDialog : public VistaChoiceDialog {
  VG_CLASS(MontGearConfirmDialog, VistaChoiceDialog)

  Ref<PaneLabel> titleLab, attackAddLab, lifeAddLab, speedAddLab, loadAddLab, troopLimitAddLab;
  Ref<PaneImage> mountGearImageSp, attackIcon, lifeIcon, rewardAttackIcon, rewardLifeIcon;
  int LocalItemMountId = 0, LocalMountGearId = 0;

  void Init() override;
  MontGearConfirmDialog& SetOKBtnText(std::string text);
  MontGearConfirmDialog& SetTitle(std::string title);
  // Ignores its argument and gives back the dialog, so a chain may include it but the height stays
  // as it was.
  MontGearConfirmDialog& SetHeight(int) { return *this; }
  MontGearConfirmDialog& HaveRightBtn(bool have);
  MontGearConfirmDialog& HaveCloseBtn(bool have);
  MontGearConfirmDialog& SetBtnDimensions(int width, int height);
  /// Shows what the gear gives at that level: its own values, not the increase.
  void GearAttrbutes(int itemMountId, int mountId, int mountGearId, int nextGearLevel);
  void OKUpgradeMountGear();
};

}  // namespace vellgard::Views::Common

namespace vellgard::Views::Mount {

// One gear slot's row. Its ids, piece counts and levels are kept as fields, so the row can be
// drawn again and asked through its getters without being set up afresh.
class ItemMountGearList : public Component {
  VG_CLASS(ItemMountGearList, Component)
  static constexpr char ImgSuffix[] = "_1";

  Ref<PaneImage> mountImageSp;
  Ref<PaneButton> UpgradeBtn;
  Ref<PaneLabel> levelLab, gearRateLab, gearNameLab;
  Ref<PaneBar> gearProgressBar;
  Ref<PaneWidget> gearProgressBg;
  // Components run from 0 to 1, the fourth being the alpha, so both colours are fully opaque.
  Color green{0.33f, 0.7f, 0.2f, 1}, red{0.8f, 0.2f, 0.15f, 1};

  int ItemMountId = 0, ItemMountGearId = 0;

  void Init(int mountId, int mountGearid, const std::string& img);
  void InitMountGearInfo(int mountGearid, int mountGearlevel, const std::string& img);
  void SetMountGearProgressBar(int mountGearId, int ownGear, int curLevel);
  void ReqUpgradeMountGear();
  void NotifyUpgradeMountGear(int uniqueId, int mountGearId, int mountGearLv);
  // These getters only read what the row last stored; they ask nothing of the manager.
  int UpdateLevel() const { return updateLevel; }
  int UpdateMountId() const { return mMountId; }
  int UpdateGearId() const { return ItemMountGearId; }
  void UpdateGearInfo() {}

 private:
  void InitGreyGearImg(const std::string& img);
  void showPieces(bool topLevel);
  void setBackground(Color colour);

  int mMountId = 0, mOwnGear = 0, maxOwnGear = 0, updateLevel = 0, mCurrentLevel = 0, nextGearLevel = 0;
  MountGearGDS::Row mGearGds;
};

// The panel of all slots for one mount. It is no listener itself: MountGearDetailPane hears the
// manager, and the panel has methods of matching names without the success flag.
class MountGearDetailInfo : public Component {
  VG_CLASS(MountGearDetailInfo, Component)

  std::vector<Ref<ItemMountGearList>> Gears;
  Ref<PaneLabel> attackAddLab, lifeAddLab, speedAddLab, loadAddLab, troopLimitAddLab, criticalAddLab;
  Ref<PaneImage> attackIcon, lifeIcon, rewardAttackIcon, rewardLifeIcon, mountImageSp, newMountImageSp;
  Ref<PaneWidget> mountImageBgRare1, mountImageBgRare2;

  // Same as InitMountInfo, so either call can move an existing panel to another mount.
  void Init(int mountUid) { InitMountInfo(mountUid); }
  int GetMountUID() const { return mMountUid; }
  void InitMountInfo(int mountUid);
  void NotifyUpgradeMountGear(int uniqueId, int mountGearId, int mountGearLv);
  void OnUpdateGameTime(std::int64_t gameTime);
  // Refers to the panel's own sums: the reference follows later changes and must not outlive the
  // panel.
  const MountExtraValues& Sums() const { return extra; }

  void OnDisable() override;

 private:
  void InitAttrbutes(int mountId, int curLevel);

  MountExtraValues extra;
  int mountLimit = 0, mMountUid = 0, mCurLevel = 0;
  std::int64_t mLastUpdateGameTime = 0;
  MountGDS::Row mGds;
};

// The listener around the panel. It overrides the manager's notices for gear upgrades and game
// time, and holds the action that the back button runs.
class MountGearDetailPane : public Component, public MountManager::IMountManagerListener {
  VG_CLASS(MountGearDetailPane, Component)

  Ref<PaneButton> backBtn;
  Ref<MountGearDetailInfo> mountGearDetailCom;

  void Init(int mountUid, std::function<void()> onBackBtn);
  // Changes the mount without touching the back action. mountGearDetailCom must be set by then,
  // since it is used here without a test.
  void InitMountGearDetail(int mountUid) { mountGearDetailCom->InitMountInfo(mountUid); }
  void OnBackBtnAction();

  void NotifyUpgradeMountGear(bool isSuccess, int uniqueId, int mountGearId, int mountGearLv) override;
  void OnUpdateGameTime(std::int64_t gameTime) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::function<void()> mOnBackBtnAction;
  bool initialized = false;
};

}  // namespace vellgard::Views::Mount
