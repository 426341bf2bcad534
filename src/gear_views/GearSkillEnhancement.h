// The stone tab of the arm menu: the arm in front with a slot for each of its skills, and below the player's stones of
// one colour. A stone held down and dragged onto an open slot that it fits is set there; dragged anywhere else it goes
// back to the bag. A swipe or an arrow brings the neighbouring arm. What the slots hold is sent every ten seconds.
#pragma once

#include <vector>

#include "gear/screens/ArmSkillTips.h"
#include "gear/screens/GearWidgets.h"
#include "gear/screens/StoneWidgets.h"
#include "gear_views/CarouselDragTab.h"
#include "gear_views/GearEquipment.h"
#include "gear_views/GearStoneSelect.h"
#include "gear_views/GearTimer.h"
#include "gear_views/KnightTransition.h"
#include "tutorial/feature/FteDragSource.h"
#include "ui/animation/AnimatedLabels.h"
#include "ui/menus/TabControl.h"
#include "ui/widgets/GestureArea.h"

namespace vellgard {

class ArcSelectControl;
class KnightInfoEquipItem;
class LineGUIAnimation;
class ScrollList;

class GearSkillEnhancement : public TabContentUIObject,
                             public GestureArea,
                             public CarouselDragTab<StoneItem>,
                             public FteDragSource {
  VG_CLASS(GearSkillEnhancement, TabContentUIObject)

 public:
  using Type = GestureManager::GestureEventType;
  using CantEquipCondition = GearEquipment::CantEquipCondition;

  void Init() override;
  void OnPush(const Value& param) override;
  void OnSelect() override;
  void OnInActive() override;
  void OnPop() override;
  void OnPopOver() override;
  void Update() override;
  void Draw() override;

  // The steps of a frame
  void UpdateMount();
  void UpdateTransition();
  void UpdateNet();
  void UpdateFlash();
  void UpdateTimer();
  void UpdateHelp();
  void UpdateArcSelect();
  void DrawMount();
  void DrawTransition();
  void DrawSequenceButton();
  void DrawFlash();
  void DrawOcupied();
  void DrawHelp();
  void DrawArcSelect();

  // Touchable and receiver
  void OnGesture(Type type, const std::vector<ITouchable*>& touchables, const Value& payload) override;
  bool IsVisible() override { return visible; }

  void OnCurrentArmChanged(const Shared<Arm>& oldArm, const Shared<Arm>& newArm);
  void OnExperenceChanged(int, int) {}

  GearStoneSelect& StoneSelect() { return stoneSelect; }
  void Add(int id, int count);
  void Remove(int id, int count);
  void Add(StoneItem*) { stoneSelect.UpdateCurrent(); }
  void Remove(StoneItem*) { stoneSelect.UpdateCurrent(); }
  void Clear();
  void Save();
  void SetSkills(const Shared<Arm>& arm);
  bool IsCanOpItemByFte(StoneItem*) const { return true; }
  void OnAction(Type type);

  // Tips
  bool HideTip();
  void OnPanelClick(StonePanel* panel);
  void ShowTip(StonePanel* panel);
  void ShowCantEquipTips(CantEquipCondition condition);

  // The arm carousel
  void Begin() override;
  void ForwardClick(const Value& = {});
  void BackwardClick(const Value& = {});
  void OnFinish(int side);

  // The list's colour and order
  void OnArmSelect(int index);
  void OnSortChanged();
  void Hilighten();
  void Darken();
  void OnFlashFinish();
  void OnTime(int tick);

  // Dragging
  void OnLongPress(StoneItem* stone);
  void OnLongMove() override;
  /// The stone in the hand, which the drag reports as "mDragedItem".
  UIObject* FteDraggedWidget(std::string_view member) const override {
    return member == "mDragedItem" ? mDragedItem.get() : nullptr;
  }
  void OnLongRelease(StoneItem* stone);
  void OnDoubleClick(StoneItem* stone);
  void OnPanelRelease(StonePanel* panel);
  void OnScrollRelease();
  void OnWindowRelease() override;
  void OnOnlyWindowRelease();
  void ResetPanelState();
  bool CanItem() const { return canItem; }
  bool CanShowPanel() const { return canShowPanel; }

  std::vector<Ref<StonePanel>> panels;
  Ref<ArcSelectControl> arcSelectControl;
  Ref<StoneItem> stoneItem, moveStoneItem;
  Ref<ScrollList> stonesView;
  Ref<Button> sequenceButton, forwardButton, backwardButton;
  engine::Shared<LineGUIAnimation> lineAnimation;
  Ref<ArmSkillTip> tip;
  Ref<KnightInfoEquipItem> armInformationItem;
  Ref<Label> scrollBackground, CurrentItem;
  Ref<MountPanel> mount;
  Ref<FlashLabel> flash, tipHelp;
  Ref<InfoTipsBar> cannotEquipTips;

 private:
  void OnSequence(Type type);
  void OnArc(Type type);
  void OnItem(Type type, StoneItem* stone);
  void OnOnlyWindow(Type type);
  void OnScroll(Type type);
  void OnStonePanel(Type type, StonePanel* panel);
  void OnArmItem(Type type, ITouchable* touchable);
  void OnOcupiedTouchable(Type type, ITouchable* touchable);
  void returnStone(int count);
  void showRefusal(const char* key);
  /// A stone still held when the tab goes (the back key, another tab) is put back into the bag, as a release
  /// anywhere but a slot would.
  void giveBackHeldStone();
  void showCurrentArm();
  bool knightAway() const;
  void setListUpdating(bool on);

  /// A refusal raised by the touch going on, which the handlers of that touch's later gestures leave on screen.
  bool refusalOfThisTouch = false;
  GearStoneSelect stoneSelect;
  StoneSort stoneSort;
  GearTimer netTimer, timer;
  Ref<StonePanel> currentPanel;
  int armListener = -1;
  bool canItem = true, canShowPanel = true, initialised = false;
};

}  // namespace vellgard
