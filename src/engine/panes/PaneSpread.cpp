// How a camera that keeps its shape lays a page out over a screen of another shape: what moves to the edges, and how
// a page that stays whole gives the height left over to its list.
#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "engine/panes/PaneCamera.h"
#include "engine/panes/PaneHeights.h"
#include "engine/panes/PaneScrollView.h"

namespace engine {
using namespace paneheights;

bool PaneCamera::laysOutAlone(const Node& node) {
  if (node.get<PaneStaysWhole>()) return true;
  const auto* panel = node.get<PanePanel>();
  return panel && !dynamic_cast<const PaneScrollView*>(panel);
}

bool PaneCamera::Fit::spans(const Extent& pixels) const {
  // A pixel's slack, so that a backdrop a hair short of the edges still counts.
  const auto covers = [&](int axis) {
    return pixels.min[axis] <= view.min[axis] + 1 && pixels.max[axis] >= view.max[axis] - 1;
  };
  return extra.y > 0 ? covers(1) : covers(0);
}

Mat4 PaneCamera::Fit::place(const Extent& pixels, bool toEdges) const {
  // Only a tall screen moves things; on a wide one everything stays centred, as the head's back button and gems
  // would otherwise part from the title.
  if (!toEdges || extra.y <= 0) return Mat4(1);
  // Only what lies wholly in a quarter moves, so that a part of a scene that reaches into one stays with the scene.
  const auto fromTop = [&](float y) { return (y - view.min.y) / (view.max.y - view.min.y); };
  const float move = fromTop(pixels.max.y) <= 0.25f ? -extra.y : fromTop(pixels.min.y) >= 0.75f ? extra.y : 0;
  return glm::translate(Mat4(1), Vec3(0, move, 0));
}

// The height that the page leaves over, as much above as below it, goes to the list that shows most of itself: a list
// hidden in a tab, or slid off the view, takes none of it.
std::optional<PaneCamera::Spread> PaneCamera::spreadOf(Node& page, const Mat4& designed) const {
  std::optional<Spread> best;
  float most = 0;
  const auto visit = [&](const auto& self, Node& at) -> void {
    for (Node* child : at.children()) {
      if (!child->active() || laysOutAlone(*child)) continue;
      const auto* list = child->get<PaneScrollView>();
      if (!list || !list->enabled()) {
        self(self, *child);
        continue;
      }
      if (list->movement != Movement::Vertical) continue;
      const Extent pixels = laidOut(*list).transformed(designed * PaneWidget::spaceMatrix(*child, page));
      const Vec2 shown = glm::max(Vec2(0), glm::min(pixels.max, fit_.view.max) - glm::max(pixels.min, fit_.view.min));
      if (shown.x * shown.y <= most) continue;
      most = shown.x * shown.y;
      best = Spread{list, pixels.min.y, pixels.max.y};
      // An empty list keeps its room, for what says that it is empty.
      if (const auto rows = list->growsToRows ? list->contentBounds() : std::nullopt)
        best->grows = rows->transformed(designed * PaneWidget::spaceMatrix(*child, page)).size().y - pixels.size().y;
    }
  };
  visit(visit, page);
  if (best && std::isfinite(best->grows)) {
    // What frames the list ends where its rows do, and carries along what stands below the list within it.
    for (const PaneWidget* widget : page.getAllInTree<PaneWidget>())
      if (const Extent pixels = laidOut(*widget).transformed(designed * PaneWidget::spaceMatrix(widget->node(), page));
          widget != best->list && !fit_.spans(pixels) && pixels.min.y <= best->top + 1 &&
          pixels.max.y >= best->bottom - 1)
        best->framedTo = std::max(best->framedTo, pixels.max.y);
  }
  if (best) return best;
  // Without one, the page starts under the head as a menu does, but for its foot (wholly in the bottom quarter, below
  // all the rest: a row of buttons, not a line on a card reaching into it), kept to the bottom; a card stays whole.
  const PaneWidget& own = *page.get<PaneWidget>();
  if (own.style.normal.background || own.style.normal.fill) return std::nullopt;
  const float quarter = fit_.view.min.y + fit_.view.size().y * 0.75f;
  float foot = quarter;
  for (Node* child : page.children())
    if (const auto bounds = child->active() ? PaneWidget::boundsOf(*child, page) : std::nullopt)
      if (const Extent pixels = bounds->transformed(designed); pixels.min.y < quarter - 1)
        foot = std::max(foot, pixels.max.y);
  return Spread{nullptr, -std::numeric_limits<float>::infinity(), foot};
}

std::optional<Mat4> PaneCamera::placeOnSpread(PaneWidget& widget, const Mat4& designed, const Spread& spread) {
  // A pixel's slack, so that a header that meets the list's top still counts as above it. What stands within the
  // list's height, such as the ground behind its first rows, keeps with its top, where the rows begin.
  const Extent pixels = laidOut(widget).transformed(designed);
  const bool below = pixels.min.y >= spread.bottom - 1;
  const bool isList = &widget == spread.list, scrolls = dynamic_cast<const PaneScrollView*>(&widget);
  // A backdrop over the whole view covers the whole screen, however short a list that grows only to its rows ends.
  if (!isList && std::isfinite(spread.grows) && fit_.spans(pixels)) return fit_.stretch;
  if (isList || (!scrolls && pixels.min.y <= spread.top + 1 && pixels.max.y >= spread.bottom - 1)) {
    const float grows = std::min(2 * fit_.extra.y, spread.grows);
    const float growth = grows / glm::length(Vec3(designed[1]));
    if (widget.growth() != growth) widget.setGrowth(growth);
    if (std::find(grown_.begin(), grown_.end(), &widget) == grown_.end()) grown_.emplace_back(&widget);
    grownNow_.push_back(&widget);
    // Growing about its middle by less than the height left over, a list keeps its top, and a card its own, under
    // what stands above them; what a card holds is placed piece by piece.
    const bool holds = !widget.node().children().empty();
    if (grows < 2 * fit_.extra.y && (isList || !holds))
      return glm::translate(Mat4(1), Vec3(0, grows / 2 - fit_.extra.y, 0));
    // What the list holds scrolls with it; what frames the list is placed piece by piece.
    return isList ? std::optional(Mat4(1)) : std::nullopt;
  }
  // What framed the list that grew before, such as one in another tab, takes its own height again.
  if (widget.growth() != 0) widget.setGrowth(0);
  // Another list among them keeps its height, and what it holds scrolls with it. What stands below the list within
  // its card follows the card's foot.
  const bool framed = below && pixels.max.y <= spread.framedTo + 1;
  const float move = framed  ? std::min(2 * fit_.extra.y, spread.grows) - fit_.extra.y
                     : below ? fit_.extra.y
                             : -fit_.extra.y;
  return glm::translate(Mat4(1), Vec3(0, move, 0));
}

}  // namespace engine
