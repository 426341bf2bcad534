// The rows of the mount panes: the icon of a mount with its marks and stars, the large row of a mount list and the
// small row of the mount strip. They send no request: what a tap asks goes to the callbacks of their list.
#pragma once

#include <functional>

#include "Views/Common/VistaEndLessScrollView.h"
#include "Views/Common/VistaItem.h"
#include "mount/MountManager.h"
#include "mount/views/MountAttributes.h"
#include "ui/widgets/GUICommon.h"

namespace vellgard::Views::Common {
class TweenVistaProgressBar;
class UiInputSlider;
class VistaFiniteStateIndicator;
}  // namespace vellgard::Views::Common

namespace vellgard::Views::Mount {

using MountUidAction = std::function<void(int uniqueId)>;

class IconMount : public Component {
  VG_CLASS(IconMount, Component)

  Ref<PaneImage> iconSp, equipedTex, cantEquipTex;
  Ref<Common::VistaFiniteStateIndicator> star;
  int maxStars = 5;

  void Init(int mountId, int level, bool cantEquip, bool isEquiped, int starNum);
  void SetIsEquiped(bool equiped);
  void SetCantEquip(bool cantEquip);
};

class ItemMountList : public Common::ItemVistaEndLessScroll {
  VG_CLASS(ItemMountList, Common::ItemVistaEndLessScroll)

  Ref<PaneLabel> mountNameLvLab, mountReshape, attackAddLab, lifeAddLab, speedAddLab, loadAddLab, troopLimitAddLab,
      criticalAddLab, fullDegreeValLab, ownerNameLab;
  Ref<PaneImage> attackIcon, rewardAttackIcon, lifeIcon, rewardLifeIcon;
  Ref<PaneBar> fullProgressBar;
  Ref<PaneWidget> fullProgressBarFg, mountIconBtnGo;
  Ref<Common::TweenVistaProgressBar> fullProgressBarAni;
  Ref<PaneButton> feedBtn, equipBtn, equipmentBtn, rightBtn;
  Ref<IconMount> mountIcon;

  int UniqueId() const { return uniqueId_; }
  void Init(int uniqueId, bool isInEquipMenu, const GUICommon::KnightInfo& toEquipknight, MountUidAction onClickIcon,
            MountUidAction onItemRightBtn, MountUidAction onEquipmentBtn, std::function<void(int, bool)> onMountEquip,
            MountUidAction onMountFeed);
  /// The mount's live full degree; 0 without a mount.
  int FullDegree() const;
  void SetFullDegree(int value);
  void DoFeedAnimation(float duration);
  void StopFeedAnimation();
  void UpdateNewAttrbutes() { extra.ZeroAdvance(); }

  // The row's buttons.
  void ClickIcon();
  void ClickFeed();
  void ClickEquip();
  void ClickEquipment();
  void ClickRight();

  void OnDisable() override { extra.ZeroGear(); }

 private:
  void CheckMountCanFeed();
  void CheckMountEquiped(bool isInEquipMenu);
  void InitAttributes();
  Ref<IconMount> icon();

  MountManagerModel::Mount mMount;
  MountGDS::Row mGds;
  GUICommon::KnightInfo mToEquipknight;
  MountUidAction mOnClickIcon, mOnRightBtn, mOnEquipmentBtn, mOnMountFeed;
  std::function<void(int, bool)> mOnMountEquip;
  MountExtraValues extra;
  int uniqueId_ = 0;
};

class ItemMountListLittle : public Common::ItemVistaEndLessScroll {
  VG_CLASS(ItemMountListLittle, Common::ItemVistaEndLessScroll)
  using OnClickItem = std::function<void(int rare, int dataIndex, int uniqueId)>;

  Ref<PaneWidget> selectedLightTex;
  Ref<IconMount> mountIcon;
  int MountUniqueId = 0, Rare = 0;

  void Init(const MountManagerModel::Mount& mount, OnClickItem onClickItem, bool isSelect);
  void SetIsSelect(bool selected);
  void OnClick();

 private:
  OnClickItem mOnClickItem;
};

/// A troop kind of the souls tab: how many of it, from none to all, are to become souls.
class ItemTroopConvertSoul : public Common::VistaItem {
  VG_CLASS(ItemTroopConvertSoul, Common::VistaItem)
  using OnSelectNumChange = std::function<void(int troopId, std::int64_t count)>;
  static constexpr std::string_view ResPath = "Prefabs/Vista/Mount/ItemTroopConvertSoul";

  Ref<PaneImage> troopIconSp;
  Ref<PaneLabel> troopNameLab, minLab, maxLab;
  Ref<Common::UiInputSlider> sliderCom;
  int TroopId = 0;

  void Init(const TroopToConvert& troop, OnSelectNumChange onSelectNumChange);
  void OnSliderValueChanged(std::int64_t value);

 private:
  OnSelectNumChange mOnSelectNumChange;
};

}  // namespace vellgard::Views::Mount
