// How a camera that keeps its shape lays a page out over a screen of another shape: what moves to the edges, and how
// a page that stays whole gives the height left over to its list.
#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "engine/panes/PaneCamera.h"
#include "engine/panes/PaneHeights.h"
#include "engine/panes/PaneLayout.h"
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
  // What a list that grows to its rows needs beyond its height; an empty list keeps its room, for what says that it is
  // empty. A sideways list of pages, each with an upright table of its own, needs what the fullest table needs beyond
  // its box, so that it keeps its height as pages of different lengths pass.
  const auto growth = [&](const PaneScrollView& list) {
    const auto beyond = [&](const PaneWidget& box, const std::optional<Extent>& rows) {
      const Mat4 toPixels = designed * PaneWidget::spaceMatrix(box.node(), page);
      return rows ? rows->transformed(toPixels).size().y - laidOut(box).transformed(toPixels).size().y
                  : std::numeric_limits<float>::infinity();
    };
    if (!list.growsToRows) return std::numeric_limits<float>::infinity();
    if (list.movement == Movement::Vertical) return beyond(list, list.contentBounds());
    float fullest = -std::numeric_limits<float>::infinity();
    for (const PaneLayout* table : list.node().getAllInTree<PaneLayout>(false))
      if (table->columns == 1 && table->enabled())
        if (const auto rows = table->rowsExtent()) fullest = std::max(fullest, beyond(*table, rows));
    return std::isfinite(fullest) ? fullest : std::numeric_limits<float>::infinity();
  };
  const auto visit = [&](const auto& self, Node& at) -> void {
    for (Node* child : at.children()) {
      if (!child->active() || laysOutAlone(*child)) continue;
      const auto* list = child->get<PaneScrollView>();
      if (!list || !list->enabled()) {
        self(self, *child);
        continue;
      }
      if (list->movement != Movement::Vertical && !list->growsToRows) continue;
      const Extent pixels = laidOut(*list).transformed(designed * PaneWidget::spaceMatrix(*child, page));
      const Vec2 shown = glm::max(Vec2(0), glm::min(pixels.max, fit_.view.max) - glm::max(pixels.min, fit_.view.min));
      if (shown.x * shown.y <= most) continue;
      most = shown.x * shown.y;
      best = Spread{list, pixels.min.y, pixels.max.y};
      best->grows = growth(*list);
    }
  };
  visit(visit, page);
  if (best && std::isfinite(best->grows)) {
    // What frames the list ends where its rows do, and carries along what stands below the list within it; a pop-up
    // over the page, laid out by itself, frames nothing of it.
    const auto frames = [&](const auto& self, Node& at) -> void {
      for (Node* child : at.children()) {
        if (laysOutAlone(*child)) continue;
        for (Component* component : child->components())
          if (const auto* widget = dynamic_cast<const PaneWidget*>(component); widget && widget != best->list)
            if (const Extent pixels = laidOut(*widget).transformed(designed * PaneWidget::spaceMatrix(*child, page));
                !fit_.spans(pixels) && pixels.min.y <= best->top + 1 && pixels.max.y >= best->bottom - 1)
              best->framedTo = std::max(best->framedTo, pixels.max.y);
        self(self, *child);
      }
    };
    frames(frames, page);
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

// A pop-up keeps its top where it stands whole while its list ends above the screen's foot, however much it grows,
// and climbs only by what its list needs beyond that, reaching the top edge as the list fills the screen: a list of
// one row more stays where it stood rather than leap to the top.
float PaneCamera::Spread::lift(float extra) const {
  if (!keepsTop) return -extra;
  return -std::clamp(std::min(2 * extra, grows) - extra, 0.f, extra);
}

std::optional<Mat4> PaneCamera::placeOnSpread(PaneWidget& widget, const Mat4& designed, const Spread& spread,
                                              Mat4& own) {
  const auto by = [](float y) { return glm::translate(Mat4(1), Vec3(0, y, 0)); };
  // A pixel's slack, so that a header that meets the list's top still counts as above it. What stands within the
  // list's height, such as the ground behind its first rows, keeps with its top, where the rows begin.
  const Extent pixels = laidOut(widget).transformed(designed);
  const bool below = pixels.min.y >= spread.bottom - 1;
  const bool isList = &widget == spread.list, scrolls = dynamic_cast<const PaneScrollView*>(&widget);
  const float top = spread.lift(fit_.extra.y);
  const bool holds = !widget.node().children().empty();
  // A backdrop over the whole view covers the whole screen, however short a list that grows only to its rows ends;
  // what a box as large holds, such as a page of the pop-up, is placed piece by piece.
  if (!isList && std::isfinite(spread.grows) && fit_.spans(pixels)) {
    own = fit_.stretch;
    return holds ? std::nullopt : std::optional(own);
  }
  if (isList || (!scrolls && pixels.min.y <= spread.top + 1 && pixels.max.y >= spread.bottom - 1)) {
    const float grows = std::min(2 * fit_.extra.y, spread.grows);
    const float growth = grows / glm::length(Vec3(designed[1]));
    if (widget.growth() != growth) widget.setGrowth(growth);
    if (std::find(grown_.begin(), grown_.end(), &widget) == grown_.end()) grown_.emplace_back(&widget);
    grownNow_.push_back(&widget);
    // Growing about its middle, a list keeps its top, and a card its own, with what stands above them; what a card
    // holds is placed piece by piece, and what the list holds scrolls with it.
    own = by(grows / 2 + top);
    if (isList) return own;
    return holds ? std::nullopt : std::optional(own);
  }
  // What framed the list that grew before, such as one in another tab, takes its own height again.
  if (widget.growth() != 0) widget.setGrowth(0);
  // Another list among them keeps its height, and what it holds scrolls with it. What stands below the list within
  // its card follows the card's foot, and on a pop-up so does all below it.
  const bool framed = below && (spread.keepsTop || pixels.max.y <= spread.framedTo + 1);
  const float move = framed ? std::min(2 * fit_.extra.y, spread.grows) + top : below ? fit_.extra.y : top;
  return own = by(move);
}

}  // namespace engine
