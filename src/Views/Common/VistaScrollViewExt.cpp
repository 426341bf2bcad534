/*
 * Decides where scrolled content comes to rest. ResetPosition applies the policy, lays out the
 * grid and goes back to the start. Under the RestrictContent policy a helper component measures
 * the content at rest and, after a drag, moves short content back by the distance it has drifted.
 * MoveRelative weakens the steps that pull an edge further into the window.
 */
#include "Views/Common/VistaScrollViewExt.h"

namespace vellgard::Views::Common {

namespace {

constexpr float returnStrength = 13;

std::optional<engine::Extent> boundsInParent(const engine::PaneScrollView& view, bool includeInactive) {
  const auto bounds = view.contentBounds(includeInactive);
  return bounds ? std::optional(bounds->moved(view.node().localPosition())) : std::nullopt;
}

}  // namespace

VG_DESCRIBE(VistaScrollViewContentRestrict) { VG_FIELDS(instant); }
VG_DESCRIBE(VistaScrollViewExt) { VG_FIELDS(restrictPolicy, contentRestrict, uiGrid, outBoundMoveReduce); }

void VistaScrollViewContentRestrict::RestrictContent(engine::PaneScrollView& uiScrollView) {
  uiScrollView.node().getOrAdd<VistaScrollViewContentRestrict>().RecalRestrictContent();
}

void VistaScrollViewContentRestrict::RecalRestrictContent() {
  if (!mUIScrollView) mUIScrollView = node().get<engine::PaneScrollView>();
  if (!mUIScrollView) return;
  engine::PaneScrollView& view = *mUIScrollView;
  view.onDragFinished = guard([this] { OnDragFinish(); });
  if (auto* grid = node().getInTree<engine::PaneGrid>()) grid->reposition();
  view.resetPosition();

  // Measured only after the layout and the reset, or the rest position would include an earlier
  // scroll.
  ContentBounds = boundsInParent(view, true).value_or(engine::Extent{});
  const Vec2 content = ContentBounds.size();
  // A vertical list 300 high in a panel of 500 needs holding, so the panel's own restriction is
  // switched off; at 700 it stays on.
  mNeedRestrict = content.x > 0 && ((view.canMoveHorizontally() && content.x < view.size.x) ||
                                    (view.canMoveVertically() && content.y < view.size.y));
  view.restrictWithinPanel = !mNeedRestrict;
}

void VistaScrollViewContentRestrict::OnDragFinish() {
  const auto now = enabled() && mNeedRestrict ? boundsInParent(*mUIScrollView, false) : std::nullopt;
  const Vec2 offset = now ? ContentBounds.center() - now->center() : Vec2(0);
  // This is the squared length, so a drift of up to one unit is left alone.
  if (glm::dot(offset, offset) <= 1) return;
  if (instant || mUIScrollView->dragEffect != engine::DragEffect::MomentumAndSpring) {
    mUIScrollView->stopMoving();
    mUIScrollView->shift(offset);
  } else {
    mUIScrollView->springTo(glm::roundEven(Vec2(node().localPosition()) + offset), returnStrength);
  }
}

void VistaScrollViewExt::HandleRestrictPolicy() {
  restrictWithinPanel = restrictPolicy != RestrictPolicy::NonRestrict;
  if (restrictPolicy == RestrictPolicy::RestrictContent && !contentRestrict)
    contentRestrict = node().getOrAdd<VistaScrollViewContentRestrict>();
}

void VistaScrollViewExt::ResetPosition() {
  stopMoving();
  // Must come before ResetUIGrid, whose recalculation may switch restrictWithinPanel off again. It
  // also adds the helper that holdsContent looks for.
  HandleRestrictPolicy();
  ResetUIGrid();
  // Held content has already been reset by RecalRestrictContent.
  if (!holdsContent()) resetPosition();
}

void VistaScrollViewExt::ResetUIGrid() {
  if (!uiGrid) uiGrid = node().getInTree<engine::PaneGrid>();
  if (uiGrid) uiGrid->reposition();
  if (holdsContent()) contentRestrict->RecalRestrictContent();
}

void VistaScrollViewExt::MoveRelative(Vec2 relative) {
  const engine::Extent window = extent(), content = contentBounds().value_or(window);
  for (int axis = 0; axis < 2; ++axis) {
    // With a window from 0 to 100 and content from -50 to 80, a step of -10 shrinks to -1 at the
    // default factor, while +10 passes whole.
    const bool pullsOut =
        relative[axis] < 0 ? content.max[axis] < window.max[axis] : content.min[axis] > window.min[axis];
    if (pullsOut) relative[axis] *= outBoundMoveReduce;
  }
  Super::MoveRelative(relative);
}

}  // namespace vellgard::Views::Common
