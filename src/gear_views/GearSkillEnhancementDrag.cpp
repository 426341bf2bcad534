// The stone tab's gestures: a gesture reaches every touchable under the finger, highest first, and the stone held
// down goes into the slot it is dropped on if it fits there, and back to the bag in every other case.
#include "core/Util.h"
#include "engine/input/Input.h"
#include "gear/GearManager.h"
#include "gear/screens/ArcSelectControl.h"
#include "gear_views/GearData.h"
#include "gear_views/GearItems.h"
#include "gear_views/GearSkillEnhancement.h"
#include "gear_views/KnightInfoEquipItem.h"
#include "knights/General.h"
#include "tutorial/feature/NewFteMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/FontMgr.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {
namespace {

using Kind = StoneItem::ItemType;
using Type = GestureManager::GestureEventType;

constexpr int kAtHome = 1;

}  // namespace

void GearSkillEnhancement::OnGesture(Type type, const std::vector<ITouchable*>& touchables, const Value&) {
  const auto top = MenuMgr::Instance().GetCurMenu();
  if (!top || top->GetMenuName() != "ArmMenu" || !visible) return;
  if (touchables.empty()) {
    // Let go where nothing is, past the window's edge: a stone held up goes back to the bag and the list scrolls
    // again, as when it is let go on empty space.
    if (type == Type::LongRelease) giveBackHeldStone();
    return;
  }
  if (!flash || flash->visible) return;
  // The stone list under a held stone hides tips with every gesture of the hold, after the stone's own handler may
  // have refused the press; only a new touch takes the refusal away before its time.
  if (type == Type::LongPress || type == Type::Clicked || type == Type::DoubleClicked || type == Type::SlidePress)
    refusalOfThisTouch = false;
  // A handler may change the registered touchables; the list is a copy, and its objects live to the end of the frame.
  const std::vector<ITouchable*> list = touchables;
  const bool onlyWindow = OnlyWindowUnder(list);
  for (ITouchable* touchable : list) {
    if (touchable->GetName() == "seq") return OnSequence(type);
    if (touchable == static_cast<ITouchable*>(arcSelectControl.get())) {
      OnArc(type);
      break;
    }
    OnItem(type, dynamic_cast<StoneItem*>(touchable));
    if (onlyWindow && touchable == static_cast<ITouchable*>(this)) OnOnlyWindow(type);
    if (touchable == static_cast<ITouchable*>(this)) OnWindow(type);
    if (touchable == static_cast<ITouchable*>(stonesView.get())) OnScroll(type);
    OnStonePanel(type, dynamic_cast<StonePanel*>(touchable));
    OnArmItem(type, touchable);
    OnOcupiedTouchable(type, touchable);
    if (touchable == static_cast<ITouchable*>(&ocupied)) OnOcupied(type);
  }
  if (type == Type::SlideOver) canItem = true;
}

void GearSkillEnhancement::OnSequence(Type type) {
  if (type != Type::Clicked && type != Type::DoubleClicked) return OnArc(type);
  HideTip();
  stoneSort.OnSequenceClick();
}

void GearSkillEnhancement::OnArc(Type type) {
  HideTip();
  switch (type) {
    case Type::LongRelease:
      // The gesture stops here, short of the tab's own release: a stone let go on the sort button or the colour arc
      // leaves no slot lit for it, nor the list held still.
      OnOnlyWindowRelease();
      return OnWindowRelease();
    case Type::LongMove:
      return OnLongMove();
    case Type::SlideMove:
      InputCurrent();
      canItem = false;
      return;
    case Type::SlideOver:
      transition.Finish();
      canItem = true;
      setListUpdating(true);
      return;
    default:
      return;
  }
}

void GearSkillEnhancement::OnItem(Type type, StoneItem* stone) {
  if (!stone || !canItem) return;
  switch (type) {
    case Type::LongPress:
      OnLongPress(stone);
      return setListUpdating(false);
    case Type::LongMove:
      return setListUpdating(false);
    case Type::LongRelease:
      OnLongRelease(stone);
      return setListUpdating(true);
    case Type::DoubleClicked:
      OnDoubleClick(stone);
      HideTip();
      return;
    case Type::Clicked:
      HideTip();
      return;
    default:
      return;
  }
}

void GearSkillEnhancement::OnOnlyWindow(Type type) {
  HideTip();
  if (type == Type::LongRelease) OnOnlyWindowRelease();
}

void GearSkillEnhancement::OnScroll(Type type) {
  HideTip();
  switch (type) {
    case Type::LongRelease:
      OnScrollRelease();
      return OnOnlyWindowRelease();
    case Type::LongMove:
      return OnLongMove();
    case Type::SlidePress:
      canItem = false;
      return setListUpdating(true);
    case Type::SlideMove:
      canItem = false;
      return;
    case Type::SlideOver:
      canItem = true;
      return;
    default:
      return;
  }
}

void GearSkillEnhancement::OnStonePanel(Type type, StonePanel* panel) {
  if (!panel) return;
  if (type == Type::Clicked) HideTip();
  if (type == Type::LongRelease) OnPanelRelease(panel);
}

void GearSkillEnhancement::OnArmItem(Type, ITouchable* touchable) {
  if (armInformationItem && touchable == static_cast<ITouchable*>(armInformationItem.get())) HideTip();
}

void GearSkillEnhancement::OnOcupiedTouchable(Type type, ITouchable* touchable) {
  if (type != Type::Clicked) return;
  auto* area = dynamic_cast<OcupiedTouchable*>(touchable);
  if (!area || area == &ocupied) return;
  if (auto* panel = area->tag.find<StonePanel>()) OnPanelClick(panel);
}

// Picking up

bool GearSkillEnhancement::knightAway() const {
  const auto arm = GearData::Instance().CurrentArm();
  if (!arm || arm->KnightID() <= 0) return false;
  const auto knight = GearManager::Instance().GearKnights().GetKnight(arm->KnightID());
  return knight && General::instance().getGeneralStatus(knight->CityID(), knight->KnightID()) != kAtHome;
}

void GearSkillEnhancement::OnLongPress(StoneItem* stone) {
  if (!stone || stone->TagItem().type == Kind::Move || transition.IsTransiting() || mDragedItem) return;
  const int id = stone->Id();
  if (id == Constant::Gear::InValidStoneID) return;
  if (knightAway()) return ShowCantEquipTips(CantEquipCondition::KNIGHT_OUTSIDE);
  const auto arm = GearData::Instance().CurrentArm();
  const Kind kind = stone->TagItem().type;
  if (kind == Kind::Mount) {
    StonePanel* slot = stone->TagItem().mountPanel.get();
    if (!slot) return;
    slot->Drop();
    Save();
  } else {
    Remove(id, 1);
    for (const auto& panel : panels) {
      if (!panel || !panel->Skill()) continue;
      const bool fits = GearManager::CanMount(arm, panel->Skill(), id);
      panel->SkillActive(fits);
      if (!fits) continue;
      if (panel->addition) {
        panel->addition->txt = GearManager::GetCompareSkillData(arm, panel->Skill(), id);
        panel->addition->SetNormalTxtColor(FontColor::Pure_Green);
      }
      panel->ShowCircle();
    }
  }
  mDragedItem = GearItems::Instance().CreateMoveStoneItem(id, 1);
  if (!mDragedItem) return;
  mDragedItem->TagItem().sourceType = kind;
  OnLongMove();
  NewFteMgr::Instance().OnTraceDragDropBegin("mDragedItem", Value(this));
}

void GearSkillEnhancement::OnLongMove() { mDragedItem.Follow(); }

// Letting go

void GearSkillEnhancement::returnStone(int count) {
  if (!mDragedItem) return;
  NewFteMgr::Instance().OnTraceDragDropDone(Value(mDragedItem.get()), "Scroll");
  Add(mDragedItem->Id(), count);
  DestroyDragedItem();
}

void GearSkillEnhancement::OnPanelRelease(StonePanel* panel) {
  if (!mDragedItem || !panel || !panel->Skill()) return;
  const auto arm = GearData::Instance().CurrentArm();
  const int id = mDragedItem->Id();
  if (GearManager::CanMount(arm, panel->Skill(), id)) {
    NewFteMgr::Instance().OnTraceDragDropDone(Value(mDragedItem.get()), "Mount");
    const int old = panel->Drop();
    if (old != Constant::Gear::InValidStoneID) Add(old, 1);
    panel->Mount(id, mDragedItem->Count());
    Save();
    DestroyDragedItem();
  } else {
    // An open slot refuses a stone that has no value for its skill: the tip says so, where "not open" would
    // contradict the slot's own note.
    if (GearManager::IsReadyForMount(arm, panel->Skill()))
      showRefusal("Gear.StoneMisfit");
    else
      ShowCantEquipTips(CantEquipCondition::CANNOT_MOUNT);
    returnStone(1);
  }
}

void GearSkillEnhancement::OnLongRelease(StoneItem* stone) {
  if (!mDragedItem || !stone || stone == mDragedItem.get()) return;
  if (stone->TagItem().type == Kind::Scroll) return returnStone(1);
  DestroyDragedItem();
}

void GearSkillEnhancement::OnScrollRelease() {
  setListUpdating(true);
  ResetPanelState();
  returnStone(1);
}

void GearSkillEnhancement::OnOnlyWindowRelease() {
  if (mDragedItem) returnStone(mDragedItem->Count());
}

void GearSkillEnhancement::OnWindowRelease() {
  setListUpdating(true);
  if (mDragedItem) {
    Add(mDragedItem->Id(), mDragedItem->Count());
    DestroyDragedItem();
  }
  ResetPanelState();
}

void GearSkillEnhancement::giveBackHeldStone() {
  if (mDragedItem) OnWindowRelease();
}

void GearSkillEnhancement::OnDoubleClick(StoneItem* stone) {
  if (!stone || stone->TagItem().type != Kind::Mount) return;
  OnLongPress(stone);
  OnLongMove();
  OnOnlyWindowRelease();
}

void GearSkillEnhancement::ResetPanelState() {
  if (!GearData::Instance().CurrentArm()) return;
  for (const auto& panel : panels) {
    if (!panel) continue;
    panel->SkillActive(false);
    if (panel->addition) panel->addition->txt.clear();
    panel->HideCircle();
    StonePanel::SetAdditionText(panel.get());
  }
}

}  // namespace vellgard
