#include "engine/panes/PaneScrollView.h"

#include "engine/panes/PaneLayout.h"
#include "engine/runtime/Clock.h"

namespace engine {
namespace {

constexpr float glideFriction = 4;  // per second
constexpr float slowestGlide = 12;  // units a second
constexpr float reboundStrength = 13;
constexpr float nearEnough = 0.5f;
/// Below this many units a second, the content looks as if it were at rest.
constexpr float slowestVisibleGlide = 60;
constexpr float unitsPerWheelNotch = 120;

void grow(std::optional<Extent>& bounds, const Extent& box) {
  bounds = bounds ? Extent{glm::min(bounds->min, box.min), glm::max(bounds->max, box.max)} : box;
}

// Adds what `at` and the nodes below it hold, in the space of `space`. A table lays its first row out below its
// padding, which no widget covers; left out, the content would be clamped by that much at the first touch. So a row of
// a padded table counts as the room that the table gives it, which holds the row's widgets.
void measureContent(Node& at, const Node& space, bool includeInactive, std::optional<Extent>& bounds) {
  if (!at.active() && !includeInactive) return;
  const PaneTable* padded = nullptr;
  for (Component* component : at.components()) {
    const auto* widget = dynamic_cast<const PaneWidget*>(component);
    if (!widget || !widget->enabled()) continue;
    if (const auto* table = dynamic_cast<const PaneTable*>(widget); table && table->padding != Vec2(0)) padded = table;
    if (!widget->isContainer()) grow(bounds, widget->extent().transformed(PaneWidget::spaceMatrix(at, space)));
  }
  for (Node* child : at.children()) {
    if (!padded) {
      measureContent(*child, space, includeInactive, bounds);
      continue;
    }
    std::optional<Extent> row;
    measureContent(*child, *child, includeInactive, row);
    if (row)
      grow(bounds, Extent{row->min - padded->padding, row->max + padded->padding}.transformed(
                       PaneWidget::spaceMatrix(*child, space)));
  }
}

}  // namespace

VG_DESCRIBE(PaneScrollView) { VG_FIELDS(movement, dragEffect, restrictWithinPanel, growsToRows, scrollBar); }

PaneScrollView::PaneScrollView() { clips = touchable = true; }

std::optional<Extent> PaneScrollView::contentBounds(bool includeInactive) const {
  std::optional<Extent> bounds;
  measureContent(node(), node(), includeInactive, bounds);
  return bounds;
}

void PaneScrollView::shift(Vec2 relative) {
  node().setLocalPosition(node().localPosition() + Vec3(relative, 0));
  setClipOffset(clipOffset() - relative);
}

void PaneScrollView::resetPosition() {
  stopMoving();
  const auto content = contentBounds();
  if (!content) return shift(clipOffset());
  const Extent window = extent();
  shift(alongAxes({window.min.x + clipSoftness.x - content->min.x, window.max.y - clipSoftness.y - content->max.y}));
}

void PaneScrollView::springTo(Vec2 localPosition, float strength) {
  velocity_ = Vec2(0);
  spring_ = Spring{localPosition, strength};
}

void PaneScrollView::stopMoving() {
  velocity_ = Vec2(0);
  spring_.reset();
}

void PaneScrollView::setGrowth(float height) {
  const float by = height - growth();
  Super::setGrowth(height);
  // Moving the node to keep the window's middle has taken the content part of the way.
  shift({0, by * verticalShare(pivot)});
}

Vec2 PaneScrollView::overshoot() const {
  const auto content = restrictWithinPanel ? contentBounds() : std::nullopt;
  return content ? alongAxes(offsetToConstrain(*content)) : Vec2(0);
}

bool PaneScrollView::dragsAlong(Vec2 direction) const {
  return std::abs(direction.x) >= std::abs(direction.y) ? canMoveHorizontally() : canMoveVertically();
}

bool PaneScrollView::isGliding() const { return glm::length(velocity_) > slowestVisibleGlide; }

// A glide covers its speed over the friction, and passes through `MoveRelative` as a drag does.
bool PaneScrollView::wheeled(float notches) {
  if (held_) return true;
  spring_.reset();
  velocity_ += (canMoveVertically() ? Vec2(0, -1) : Vec2(1, 0)) * notches * unitsPerWheelNotch * glideFriction;
  return true;
}

void PaneScrollView::pressed(bool down, Vec2) {
  held_ = down;
  if (down) return stopMoving();
  if (dragEffect == DragEffect::Plain) velocity_ = Vec2(0);
  glide(0);
  if (onDragFinished) onDragFinished();
}

void PaneScrollView::dragged(Vec2, Vec2 delta) {
  draggedThisFrame_ += alongAxes(delta);
  MoveRelative(alongAxes(delta));
  if (dragEffect != DragEffect::MomentumAndSpring) shift(overshoot());
}

void PaneScrollView::glide(float seconds) {
  MoveRelative(velocity_ * seconds);
  velocity_ *= std::exp(-glideFriction * seconds);
  if (glm::length(velocity_) < slowestGlide) velocity_ = Vec2(0);

  const Vec2 back = overshoot();
  if (glm::length(back) < nearEnough) return;
  if (dragEffect == DragEffect::MomentumAndSpring)
    return springTo(Vec2(node().localPosition()) + back, reboundStrength);
  stopMoving();
  shift(back);
}

void PaneScrollView::stepSpring(float seconds) {
  const Vec2 left = spring_->target - Vec2(node().localPosition());
  if (glm::length(left) > nearEnough) return shift(left * (1 - std::exp(-spring_->strength * seconds)));
  spring_.reset();
  shift(left);
}

void PaneScrollView::AfterUpdate() {
  const float seconds = clock::unscaledDeltaTime();
  const Vec2 dragged = std::exchange(draggedThisFrame_, Vec2(0));
  if (held_ && seconds > 0)
    velocity_ = glm::mix(velocity_, dragged / seconds, 0.6f);
  else if (spring_)
    stepSpring(seconds);
  else if (velocity_ != Vec2(0))
    glide(seconds);
  if (scrollBar) updateScrollBar();
}

void PaneScrollView::updateScrollBar() {
  const Extent window = extent(), content = contentBounds().value_or(window);
  const int axis = canMoveVertically() ? 1 : 0;
  const float hidden = content.size()[axis] - window.size()[axis];
  scrollBar->tint.a = hidden > nearEnough ? 1 : 0;
  if (hidden <= nearEnough) return;
  scrollBar->barSize = window.size()[axis] / content.size()[axis];
  scrollBar->setValue((axis == 1 ? content.max.y - window.max.y : window.min.x - content.min.x) / hidden);
}

}  // namespace engine
