// The knight of the equip screen: his figure with five gear slots, the arms he wears as slot tiles, his portrait and
// values, his mount, the arrows to his neighbours and the button to his details. It is where an arm is dropped: the
// slot of a held arm lights up, and a put arm flashes as it settles in.
#pragma once

#include <array>
#include <optional>

#include "gear/Knight.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

namespace vellgard {

class GearScrollViewItem;
class GeneralIcon;
class MountIcon;
class MountItem;
class UIObjectAlphaTween;

class KnightPanel : public UIObject {
  VG_CLASS(KnightPanel, UIObject)

 public:
  static constexpr int kPositions = Constant::Gear::ArmPositionNumber;
  /// The positions in the order they are drawn.
  static constexpr std::array<int, kPositions> kDrawSequence = {1, 0, 4, 2, 3};

  void Init() override;
  void Update() override;
  void Draw() override;
  void OnPopOver() override;
  void SetUIData(const Value& data) override;

  const Shared<Knight>& TheKnight() const { return knight; }
  void TheKnight(const Shared<Knight>& value);
  const std::array<Rect, kPositions>& Destinations() const { return KnightArmDestinations; }
  void Destinations(const std::vector<Rect>& rects);
  void CanClickDetail(bool value) { canClickDetail = value; }
  void FlashShow(bool value);
  bool FlashShown() const { return flashShow; }
  void SetArrowAlpha(float left, float right);
  float FlashTimeScaleW() const { return flashTimeScaleW; }

  // The drop target's steps.
  void ShowHilightSlotAnim(GearScrollViewItem* item);
  void Step2NextSlotAnim() { DisapearHoldSlotAnim(); }
  void Step3NextSlotAnim(GearScrollViewItem* item);
  void DisapearHoldSlotAnim();
  void HalfAlphaKnightGearImage(GearScrollViewItem* item, bool enable);
  void BgHilightId(int category);
  void ShowHilightBg(bool value);
  bool ShowActiveSlotIcon() const { return showActiveSlotIcon; }
  void ShowActiveSlotIcon(bool value);
  int HilightedCategory() const { return showHilightBg ? bgHilightId : 0; }
  /// The worn arm's tile at a position, or none.
  Ref<GearScrollViewItem> ItemAt(int position) const;
  /// The values shown, refreshed on every change of knight, arms or mount.
  void DisplayChanged(const Shared<Knight>& shown);

  Ref<Label> nakedKnight, hand;
  Ref<Label> swordSlotBg, hoodLeftBg, hoodRightBg, ringSlotBg1, shieldSlotBg, ringSlotBg2;
  Ref<Label> swordSlotIcon, hoodSlotIcon, ring1SlotIcon, shieldSlotIcon, ring2SlotIcon, activeSlotIcon;
  std::array<Rect, kPositions> KnightArmDestinations{};
  std::vector<Rect> KnightArmSensingArea;
  Ref<GeneralIcon> photo;
  Ref<Label> level, attack, deAttack, life, deLife, crit, troop, tactical;
  Ref<Label> leveltxt, attacktxt, deAttacktxt, lifetxt, deLifetxt, crittxt, troopTxt, tacticalTxt;
  Ref<Label> knightOutsideStatus;
  Ref<Button> detail, leftArrow, rightArrow;
  std::vector<Ref<Label>> lightEdges;
  Ref<Label> mountBg, mountSlotIcon, mountRareLab, mountHungryEff, mountFrame;
  Ref<MountIcon> mountPhoto;
  Ref<Button> mountBtn, mountIconBtn;
  float minSlotIconAlpha = 0.3f, slotIconAlphaSpeed = 1.5f, flashTimeScaleW = 0.3f;
  float maxEmissionRate = 1.f, emissionRateSpeed = 3.f;

 private:
  void SwitchItem(int position, const Shared<Arm>& arm);
  void ChangeBgHighState(bool shown);
  void PopItems();
  void InitMount(int mountUid);
  void UpdateMount();
  void ClickDetail();
  void ClickMountBtn();
  void OnClickMountIcon();
  /// The beat of the hungry mark, which its label carries.
  UIObjectAlphaTween* mountHungryEffAni() const;
  Ref<Label> slotIconOf(int category) const;
  std::vector<Ref<Label>> slotBgOf(int category) const;

  Shared<Knight> knight;
  std::array<Ref<GearScrollViewItem>, kPositions> items;
  std::array<Ref<GearScrollViewItem>, kPositions> transitItems;
  bool canClickDetail = true, showActiveSlotIcon = false, showHilightBg = false, flashShow = false;
  bool newTutorials = false;
  int bgHilightId = 0, slotIconAlphaDir = 1, hilightDir = 1;
  float curSlotIconAlpha = 1, emissionRate = 0.2f, matAlpha = 0.1f;
  Rect flashRect{}, flashTargetRect{}, targetRect{}, testTexCloneRect{};
  Picture flashWeaponImage, testTex, testTexColone;
  Vec2 stabler{};
  Shared<MountItem> mEquipMount;
  int mMountLv = -1, mMountStar = -1;
  /// Where the knight was when his figure was last told: at home, away, or another state.
  int shownStatus = -1;
  bool hungry = false;
};

}  // namespace vellgard
