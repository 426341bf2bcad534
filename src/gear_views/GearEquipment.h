// The equip tab of the knight's gear menu: the knight with his five slots between two arrows above, and below the arms
// that nobody wears, by category and rarity. A tap on an arm opens its tip, whose button wears or takes it off; a long
// press picks it up, and dropping it on the knight puts it on, or off him into the list. A swipe or an arrow goes to
// the neighbouring knight. What the knight wears is sent every ten seconds, on each change of knight, after each drop
// and when the menu closes.
#pragma once

#include <array>
#include <vector>

#include "gear/Knight.h"
#include "gear/screens/ArmSkillTips.h"
#include "gear/screens/GearArmSelect.h"
#include "gear/screens/GearWidgets.h"
#include "gear_views/CarouselDragTab.h"
#include "gear_views/GearArmTip.h"
#include "gear_views/GearData.h"
#include "gear_views/GearTimer.h"
#include "ui/animation/AnimatedLabels.h"
#include "ui/menus/TabControl.h"
#include "ui/widgets/GestureArea.h"

namespace vellgard {

class ArcSelectControl;
class GearInformationTip;
class GearScrollViewItem;
class KnightPanel;
class LineGUIAnimation;
class ScrollList;

class GearScrollViewItem;

class GearEquipment : public TabContentUIObject,
                      public GestureArea,
                      public GearKnightListener,
                      public CarouselDragTab<GearScrollViewItem> {
  VG_CLASS(GearEquipment, TabContentUIObject)

 public:
  enum class CantEquipCondition { KNIGHT_OUTSIDE = 0, KNIGHT_LV_NOT_MET = 1, CANNOT_MOUNT = 2 };
  using Type = GestureManager::GestureEventType;
  using ItemType = int;

  void Init() override;
  void Draw() override;
  void Update() override;
  void OnPopOver() override;
  void OnPush(const Value& param) override;
  void OnPop() override;
  void OnSelect() override;
  void OnInActive() override;

  // Gestures
  void OnGesture(Type type, const std::vector<ITouchable*>& touchables, const Value& payload) override;
  bool IsVisible() override { return visible; }

  void OnCurrentKnightChanged(const Shared<Knight>& oldKnight, const Shared<Knight>& newKnight) override;
  void Save(const Shared<Knight>& knight);
  void OnTime() { Save(CurrentKnight()); }
  Shared<Knight> CurrentKnight() const { return GearData::Instance().CurrentKnight(); }

  // Tips
  void ShowTip(GearScrollViewItem* item);
  void ChangeTip(GearScrollViewItem* item);
  void HideTip(const Value& param = {});
  void ShowCantEquipTips(CantEquipCondition condition);
  void EquipNow(const Value& param);
  bool TipShown() const;
  bool CantEquipShown() const { return cannotEquipTips && cannotEquipTips->visible; }

  // Knights
  void ForwardClick(const Value& = {});
  void BackwardClick(const Value& = {});
  void Begin() override;
  void OnFinish(int side);
  void Finish() { transition.Finish(); }
  void Finish(double destination) { transition.Finish(destination); }

  // The list
  void OnArmSelect(int index);
  void OnOpenCatagory(const Value& = {});
  void OnDirectSequence(const Value& = {});
  void OnSortChanged();
  void Hilighten();
  void Darken();
  void OnFlashFinish();
  void Add() { Refresh(); }
  void Refresh();
  void Remove() { Refresh(); }
  void Clear();
  void OnSkillButtonClick(const Value& = {});
  void ShowHilightSlotAnim(GearScrollViewItem* item);

  // Dragging
  void OnLongPress(GearScrollViewItem* item);
  void OnLongMove() override;
  void OnLongRelease(GearScrollViewItem* item);
  void OnOnlyWindowRelease();
  void OnScrollRelease();
  void OnWindowRelease() override;
  void OnShortPressed(GearScrollViewItem* item);
  void OnDoubleClick(GearScrollViewItem* item);
  /// An arm still held when the tab goes away was never let go: a worn one goes back on the knight.
  void CancelHold();
  void priv_doAdd(int targetType);
  bool IsGestureValid() const;
  void OnSequence(Type type, GearScrollViewItem* item, double time);
  bool IsAnimated() const { return isAnimated; }

  Ref<KnightPanel> panel;
  Ref<Label> photoFrame, flowerLeftBottom, flowerRightTop, scrollBackground, scrollUpTiao;
  Ref<InfoTipsBar> cannotEquipTips;
  Ref<Label> bottomleftEdge, bottomrightEdge, maskForRenderTex, rareTxt, CurrentItem;
  std::vector<Rect> TileRects, OnHoldTileRects, KnightArmDestinations;
  Ref<GearInformationTip> tip;
  Ref<ArcSelectControl> arcSelectControl;
  Ref<ScrollList> weaponsView;
  Ref<Button> sequenceButton, sortButton, skillButton;
  Ref<FlashLabel> flash;
  float OnSpeed = 4, OnAcc = 5, OffSpeed = 5, OffAcc = 6;
  double delayClickTime = 1;

 private:
  void setTitleAndArrows(const Shared<Knight>& knight);
  bool knightAtHome() const;
  bool canWear(const Shared<Arm>& arm) const;
  /// Stops blocking the game's gestures: the screen no longer steps, so it could never lift the block.
  void releaseTouchBlock();
  void setEnableTabClick(bool enable);
  void putArmBack();
  void putFlight(float speed, float acceleration);
  engine::Shared<LineGUIAnimation> LineAnimate(const Rect& to, std::function<void()> onFinish, float speed,
                                               float acceleration);
  void OnLinePutFinish();
  void OnLinePutFinish2();
  void OnLinePutFinish3();
  void OnLineRemoveAfterPutFinish();
  void OnLineRemoveFinish();
  void removeFlight(const Rect& to);
  void OnItem(Type type, GearScrollViewItem* item);
  void OnOnlyWindow(Type type);
  void OnScroll(Type type);
  void OnArc(Type type);
  void OnAction(Type type);
  int sourceType() const;

  GearTimer netTimer;
  GearArmTip gearTip;
  Ref<GearScrollViewItem> tipItem, showItem, curChoosenItem;
  GearArmSelect armSelect;
  GearArmSort armSort;
  engine::Shared<LineGUIAnimation> putLineAnimation, removeLineAnimation;
  Rect lastr{}, stabler{};
  double delayClickRealTime = 0, eventTime = 0;
  /// The level of the knight whom the list's red frames were last measured against.
  int listLevel = -1;
  bool canItem = true, isAnimated = false, inputEnabled = true, blocking = false, rotated = false, notchLifted = false;
};

}  // namespace vellgard
