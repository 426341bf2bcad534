// The pane drag hint: a hand that glides from the traced object to its target, and the area where the player drags.
#include "Views/Common/VistaMenuPane.h"
#include "core/Text.h"
#include "core/Util.h"
#include "engine/panes/PaneCamera.h"
#include "tutorial/feature/NewFteDisplayData.h"
#include "tutorial/feature/NewFteVistaWidgets.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

using engine::Extent;

/// Where an object stands in another node's space: the middle of its widgets, or its origin without any.
Vec2 centreIn(Node& object, const Node& space) {
  if (const auto bounds = shownBoundsIn(object, space)) return bounds->center();
  return Vec2(glm::inverse(space.worldMatrix()) * object.worldMatrix() * engine::Vec4(0, 0, 0, 1));
}

}  // namespace

VG_DESCRIBE(NewFteDragIndicatorVista) { VG_FIELDS(hintGo, hintTextLab, dragColliderArea, dragInTargetHintTex); }

void NewFteDragIndicatorVista::Begin(Shared<NewFteDisplayData> displayData) {
  NewFteWidgetBase::Begin(std::move(displayData));
  if (!mDisplayData) return;
  mRoot = nullptr;
  for (Node* above = &node(); above && !mRoot; above = above->parent()) mRoot = above->get<engine::PaneCamera>();
  if (Node* target = traced()) mTraceObjOriginPos = target->localPosition();
  if (hintTextLab) hintTextLab->text = mDisplayData->indicateText();
  InitDragColliderArea();
  InitDropTargetInfo();
  InitDragEvt();
  ShowDragHintGo();
}

// The area lies over the traced object, as large as it and a margin; it is measured again at every begin, so that it
// does not grow from one step to the next.
void NewFteDragIndicatorVista::InitDragColliderArea() {
  Node* target = traced();
  if (!target || !dragColliderArea || !dragColliderArea->node().parent()) return;
  const auto bounds = shownBoundsIn(*target, *dragColliderArea->node().parent());
  if (!bounds) return;
  dragColliderArea->size = {std::trunc(bounds->size().x) + kTargetMargin, std::trunc(bounds->size().y) + kTargetMargin};
  const Vec2 centre = bounds->center();
  dragColliderArea->node().setLocalPosition({centre.x, centre.y, 0});
}

void NewFteDragIndicatorVista::InitDropTargetInfo() {
  const std::string& name = mDisplayData->dragDroppedTargetName;
  const auto parts = Util::GetStrings(name, {"."});
  if (parts.empty()) return;
  const auto pane = MenuMgr::Instance().GetVistaMenu(parts.front());
  if (!pane) return;
  const Ref<Node> target =
      UtilityTools::FindChildStageObject(&pane->node(), Text::join(std::span(parts).subspan(1), "/"));
  if (!target) {
    engine::log::info("traceObjName:{}", name);
    throw engine::NullError("Hi, do you write a wrong traceObjName:" + name);
  }
  const auto bounds = shownBoundsIn(*target, node());
  if (!bounds) return;
  mDragTargetArea = *bounds;
  hasTargetArea = true;
  mTargetPos = Vec3(bounds->center(), 0);
  InitDragInTargetHintTex(*bounds);
}

void NewFteDragIndicatorVista::InitDragInTargetHintTex(const Extent& bounds) {
  if (!dragInTargetHintTex) return;
  dragInTargetHintTex->size = {std::trunc(bounds.size().x) + kTargetMargin,
                               std::trunc(bounds.size().y) + kTargetMargin};
  const Vec2 centre = bounds.center();
  dragInTargetHintTex->node().setLocalPosition({centre.x, centre.y, 0});
  dragInTargetHintTex->node().setActive(false);
}

void NewFteDragIndicatorVista::InitDragEvt() {
  if (!dragColliderArea) return;
  dragColliderArea->onPressed = [this](bool down) {
    if (down)
      HideDragHintGo();
    else
      onRelease();
  };
  dragColliderArea->onDragged = [this](Vec2 delta) { onDrag(delta); };
}

void NewFteDragIndicatorVista::onRelease() {
  if (IsDragIntoTargetArea()) return Done();
  ShowDragHintGo();
}

// The collider lies in this display's units, which are the panes' own, so its delta moves the traced object alike.
void NewFteDragIndicatorVista::onDrag(Vec2 delta) {
  Node* target = traced();
  if (!target) return;
  target->setLocalPosition(target->localPosition() + Vec3(delta, 0));
  if (dragInTargetHintTex) dragInTargetHintTex->node().setActive(IsDragIntoTargetArea());
}

// The traced object is compared where it stands in this widget's space, the space that the target was measured in.
bool NewFteDragIndicatorVista::IsDragIntoTargetArea() const {
  Node* target = traced();
  if (!target || !hasTargetArea) return false;
  const Vec2 at = centreIn(*target, node());
  return at.x >= mDragTargetArea.min.x && at.x <= mDragTargetArea.max.x && at.y >= mDragTargetArea.min.y &&
         at.y <= mDragTargetArea.max.y;
}

void NewFteDragIndicatorVista::ShowDragHintGo() {
  if (hintGo) hintGo->setActive(true);
  PlayDragAnimation();
}

void NewFteDragIndicatorVista::HideDragHintGo() {
  if (hintGo) hintGo->setActive(false);
}

void NewFteDragIndicatorVista::PlayDragAnimation() {
  Node* carrier = hintTextLab ? hintTextLab->node().parent() : nullptr;
  if (!carrier) return;
  auto& tween = dragHintTween ? *dragHintTween : *(dragHintTween = &carrier->getOrAdd<engine::PositionTweener>());
  const Node* space = carrier->parent();
  Node* target = traced();
  tween.from = target && space ? Vec3(centreIn(*target, *space), 0) : mTraceObjOriginPos;
  tween.to = mTargetPos;
  tween.duration = DRAG_MOVE_TIME;
  tween.repeat = engine::Repeat::Loop;
  tween.restart();
}

}  // namespace vellgard
