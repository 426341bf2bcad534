/*
 * Guides one drag of a gear, stone or strengthening widget onto a named target. prepare() finds
 * the target, marks it, shows the indicator and registers for the manager's drag events. From then
 * on those events drive the step: a begin hides the indicator, and a drop either ends the step
 * through Done or brings the hint back. Done unregisters both listeners by the tokens kept here
 * before the base class finishes the step.
 */
#include "tutorial/feature/actions/GuideDragDropped.h"

#include "gear/Arm.h"
#include "gear/screens/StoneWidgets.h"
#include "gear/screens/StrengthenItem.h"
#include "gear_views/GearScrollViewItem.h"
#include "tutorial/feature/NewFteDisplayData.h"
#include "tutorial/feature/NewFteDisplayMgr.h"
#include "tutorial/feature/NewFteMgr.h"
#include "ui/animation/ComponentAnimations.h"

namespace vellgard {
namespace {

// The name that a stone's source type is compared by. A type outside the three gives an empty
// name, which equals no wanted type that is set.
std::string_view sourceName(StoneItem::ItemType type) {
  using Type = StoneItem::ItemType;
  switch (type) {
    case Type::Mount:
      return "Mount";
    case Type::Scroll:
      return "Scroll";
    case Type::Move:
      return "Move";
  }
  return {};
}

}  // namespace

// The target lies in the menu of the widget to drag, so a step that begins before that menu opens waits with both, as
// the traced widget's own search does.
void GuideDragDropped::Begin(int fteId, NewFteStep& step) {
  GUIStepAction::Begin(fteId, step);
  if (displayData->dragDroppedTargetName.empty())
    throw std::invalid_argument("A wrong or null dropped target object name!!!");
  // With an arrow, the path "Bag.item" and the menu still closed, the base has found no widget
  // yet, so preparing is put off. If the menu was already open, the base found the widget within
  // its own Begin and preparing goes on here.
  const bool searching = !traceObj && !hierarchyNames.empty() && (displayData->hasArrow || displayData->hasHighlight);
  if (!searching) prepare();
}

void GuideDragDropped::prepare() {
  // The flag is raised before the work, so a second call neither registers the listeners twice nor
  // makes a second border.
  if (std::exchange(prepared, true)) return;
  const std::string& target = displayData->dragDroppedTargetName;
  if (target.empty()) throw std::invalid_argument("A wrong or null dropped target object name!!!");
  draggingObj = traceObj;
  // The stone's id is kept from the start, and matches() prefers it to whatever the widget holds
  // when the drop comes.
  if (auto* stone = dynamic_cast<StoneItem*>(draggingObj.get())) tracedStoneId = stone->Id();
  dropTargetObj = NewFteMgr::GetMenuMemberObject(target);
  if (!dropTargetObj) throw engine::NullError("Hi, do you write a wrong dropped target Name: " + target);
  auto& display = NewFteDisplayMgr::Instance();
  targetHighlightBorder = display.CreateHighLightBorder(dropTargetObj);
  dragIndicator = display.ShowDragIndicator(true);
  if (dragIndicator) dragIndicator->Data(displayData);
  auto& tutorials = NewFteMgr::Instance();
  beginToken = tutorials.RegisterDragDropBegin(
      guard([this](const std::string& member, const Value& parent) { OnDragDroppedBegin(member, parent); }));
  doneToken = tutorials.RegisterDragDropDone(
      guard([this](const Value& dropped, const std::string& target) { OnDragDroppedDone(dropped, target); }));
}

void GuideDragDropped::startIndicatorAnim() {
  if (!draggingObj || !dropTargetObj || !dragIndicator) return;
  PositionAnimation::StartAnim(dragIndicator.get(), draggingObj->ScreenRect().center(),
                               dropTargetObj->ScreenRect().center());
}

void GuideDragDropped::stopIndicatorAnim() {
  if (dragIndicator) PositionAnimation::StopAnim(dragIndicator.get(), true);
}

void GuideDragDropped::OnDragDroppedBegin(const std::string& memberName, const Value& parent) {
  auto& display = NewFteDisplayMgr::Instance();
  // A null parent leaves the display's pair as it was.
  if (!parent.isNull()) display.SetTopObjPairInfo({memberName, parent});
  display.ShowDragIndicator(false);
}

void GuideDragDropped::OnDragDroppedCanceled(const Ref<UIObject>&) {
  NewFteDisplayMgr::Instance().ShowDragIndicator(true);
  startIndicatorAnim();
}

// Tells whether the dropped widget is the one the step asked for. An empty source type accepts
// every source, and a widget of none of the three kinds is refused.
bool GuideDragDropped::matches(UIObject& dropped) const {
  const std::string& wanted = displayData->dragTraceSourceType;
  if (auto* gear = dynamic_cast<GearScrollViewItem*>(&dropped)) {
    auto* dragged = dynamic_cast<GearScrollViewItem*>(draggingObj.get());
    // Arms are compared by PlayerID only when both are known; a missing widget or arm on either
    // side counts as the same.
    const bool same = !dragged || !gear->TheArm() || !dragged->TheArm() ||
                      gear->TheArm()->PlayerID() == dragged->TheArm()->PlayerID();
    return same && (wanted.empty() || GearScrollViewItem::KindName(gear->GetTag().sourceType) == wanted);
  }
  if (auto* stone = dynamic_cast<StoneItem*>(&dropped)) {
    auto* dragged = dynamic_cast<StoneItem*>(draggingObj.get());
    // With a kept id of 7, a dropped stone 7 passes and 8 does not. Without a kept id, any stone
    // passes if the traced widget is no stone item.
    const bool same = tracedStoneId ? *tracedStoneId == stone->Id() : !dragged || dragged->Id() == stone->Id();
    return same && (wanted.empty() || sourceName(stone->TagItem().sourceType) == wanted);
  }
  if (auto* material = dynamic_cast<StrengthenItem*>(&dropped)) {
    auto* dragged = dynamic_cast<StrengthenItem*>(draggingObj.get());
    // Unlike the two kinds above, this one needs a traced widget of its own kind, and the source
    // type is not looked at.
    return dragged && dragged->GetHammerId() == material->GetHammerId();
  }
  return false;
}

// A drag let go anywhere but on the target is a drag given up: the step waits, and shows again how it is done.
void GuideDragDropped::OnDragDroppedDone(const Value& dropped, const std::string& target) {
  // Cleared before the drop is judged, so that an accepted and a refused drop both leave no pair
  // behind.
  NewFteDisplayMgr::Instance().SetTopObjPairInfo({});
  const std::string& wantedTarget = displayData->dragTraceTargetType;
  auto* widget = dropped.find<UIObject>();
  if ((wantedTarget.empty() || target == wantedTarget) && widget && matches(*widget)) {
    Done();
    return;
  }
  OnDragDroppedCanceled(Ref<UIObject>(widget));
}

void GuideDragDropped::Done() {
  auto& tutorials = NewFteMgr::Instance();
  tutorials.UnregisterDragDropBegin(std::exchange(beginToken, -1));
  tutorials.UnregisterDragDropDone(std::exchange(doneToken, -1));
  auto& display = NewFteDisplayMgr::Instance();
  if (dropTargetObj) display.RemoveTraceUIObject(std::exchange(dropTargetObj, nullptr));
  if (targetHighlightBorder) display.DeleteHighLightBorder(std::exchange(targetHighlightBorder, nullptr));
  stopIndicatorAnim();
  if (dragIndicator) dragIndicator->SetVisible(false);
  // Comes last because the base calls the done delegate, by which time this step's listeners,
  // border and indicator must be gone.
  GUIStepAction::Done();
}

void GuideDragDropped::Active(bool active) {
  GUIStepAction::Active(active);
  // This switches the target widget itself, not just the marks on it. Before prepare() has run,
  // all three are null and only the base part takes effect.
  if (dropTargetObj) dropTargetObj->SetVisible(active);
  if (targetHighlightBorder) targetHighlightBorder->SetVisible(active);
  if (dragIndicator) dragIndicator->SetVisible(active);
}

}  // namespace vellgard
