// The content block of one owned mount: picture, name and level, the values it lends its rider, its full degree
// with the feed cost, its experience, its rider, and the buttons feed, sell, reshape, unequip and add experience.
// Its screen forwards the mount manager's successes and its tick to it.
#pragma once

#include <optional>
#include <tuple>

#include "Views/Common/PaneInputBlock.h"
#include "mount/views/MountPaneRows.h"

namespace vellgard::Views::GameCommonWidgets {
class GeneralIconWidget;
}

namespace vellgard::Views::Common {
class TweenVistaLabelNum;
class TweensGroup;
}  // namespace vellgard::Views::Common

namespace vellgard::Views::Mount {

class MountDetailInfo : public Component {
  VG_CLASS(MountDetailInfo, Component)

  Ref<PaneLabel> mountNameLab, mountLvLab, knightLvReqLab, attackAddLab, lifeAddLab, speedAddLab, loadAddLab,
      troopLimitAddLab, criticalAddLab, fullPregressVal, feedCostLab, expRateLab, knightLvLab, knightNameLab;
  std::vector<Ref<PaneLabel>> extAttrAddLabs;
  Ref<Common::TweensGroup> mountLvAniCom;
  Ref<PaneImage> attackIcon, rewardAttackIcon, lifeIcon, rewardLifeIcon, mountImageSp, newMountImageSp;
  Ref<PaneWidget> mountImageBgRare1, mountImageBgRare2, fullProgressBarFg;
  Ref<PaneBar> fullProgressBar, expProgressBar;
  Ref<Common::TweenVistaProgressBar> fullProgressBarAni, expBarAniCom;
  Ref<Common::TweenVistaLabelNum> expValAniCom;
  Ref<PaneButton> boostExpBtn, feedBtn, sellBtn, reshapeBtn, unEquipBtn;
  Ref<Node> knightInfoGo;
  /// The rider's portrait is made in the middle of this.
  Ref<PaneWidget> knightIconAnchor;
  Ref<GameCommonWidgets::GeneralIconWidget> knightIconTemplate;
  bool isPopupDetailMenu = false;

  void Init(int mountUid);
  int GetMountUID() const { return mMountUid; }
  void InitMountInfo();
  int FullDegree() const { return mFullDegree; }
  void SetFullDegree(int value);
  void StopAllAnimation();
  /// Leaves the unequip button off for a moment, then as it was.
  engine::Task DelayEnableUnEquip(float delay);

  /// True when the result concerned the shown mount.
  bool NotifyEquipMount(bool isUnEquip, int knightId, int uniqueId);
  void NotifyFeedMount(int uniqueId, std::int64_t soulReduce);
  void NotifyFeedMountAll(std::int64_t soulReduce);
  void NotifyAddMountExp(int uniqueId);
  void NotifyAddMountAdvance(int uniqueId);
  void NotifyUpgradeMountGear(int uniqueId);
  void OnUpdateGameTime(std::int64_t gameTime);
  /// The full degree as it stands now, with the feed cost and whether the souls owned pay it.
  void UpdateFullDegree();

  // Buttons.
  void ClickFeed();
  void ClickSell();
  void ClickReshape();
  void ClickUnEquip();
  void ClickBoostExp();

  /// What the add-experience dialog is told the mount can take.
  int NeedExp() const { return needExp; }

  void OnDisable() override;
  void OnDestroy() override;

 private:
  void InitAttrbutes(int mountId, int curLevel);
  void SetFeedNeedSoulInfo(const MountGDS::Row& gds, int fullDegree, const MountAdvanceGDS::Row& advance);
  void SetExpProgressBar(int mountId, int exp, int curLevel, int star);
  void InitKnightInfo(int knightId);
  void BeginFullDegreeAni(int toFullDegree);
  engine::Task BeginExpBarAni(int mountUid, int mountId, int toLevel, int toExp, int star);
  void OnUseBoostExpItem(int itemId, int itemNum);
  void OnUseAdvanceItem(int itemId, int itemNum);
  void EnableUIInput(bool enable);
  void animateTo(const MountManagerModel::Mount& mount, bool withFullDegree);
  std::string levelText(int level) const;
  void placeButtons(bool withReshape);

  int mMountUid = 0, mCurLevel = 0, mCurExp = 0, needExp = 0, mFullDegree = 0;
  std::int64_t mLastUpdateGameTime = 0;
  MountGDS::Row mGds;
  MountAdvanceGDS::Row newMountAdvanceGDS;
  MountExtraValues extra;
  bool isTroopLimit = false;
  Ref<GameCommonWidgets::GeneralIconWidget> knightIcon;
  engine::TaskHandle expTask;
  /// Holds the panes' input while the bars fill; a soft restart begins a new count that it leaves alone.
  Common::PaneInputBlock inputBlock;
  std::optional<std::tuple<Vec3, Vec3, Vec3>> buttonHomes;
};

}  // namespace vellgard::Views::Mount
