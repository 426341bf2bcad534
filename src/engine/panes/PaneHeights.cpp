#include "engine/panes/PaneHeights.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/panes/PaneCamera.h"
#include "engine/panes/PaneScrollView.h"

namespace engine {
namespace paneheights {
namespace {

/// Where the menu around neither shares its height out with a map that moves anything nor slides, a camera's pixels are
/// the screen's as they stand, and asking the GUI for them costs a frame of a long list dearly.
bool unmoved() { return !Gui::folding() && PaneHostMoved::current() == Vec2(0); }

}  // namespace

Rect toRect(const Extent& box) { return {box.min.x, box.min.y, box.size().x, box.size().y}; }

Extent laidOut(const PaneWidget& widget) {
  const Extent box = widget.extent();
  return {box.min + Vec2(0, widget.growth() / 2), box.max - Vec2(0, widget.growth() / 2)};
}

void inPixels() { Gui::setMatrix(glm::translate(Mat4(1), Vec3(PaneHostMoved::current() - Gui::groupOrigin(), 0))); }

Rect drawnPixels(const Rect& pixels) {
  if (unmoved()) return pixels;
  const GuiMatrixScope scope;
  inPixels();
  return Gui::toScreen(pixels);
}

float liftOf(const Extent& box, const Mat4& matrix) {
  if (unmoved()) return 1;
  const Rect pixels = toRect(box.transformed(matrix));
  return pixels.height > 0 ? drawnPixels(pixels).height / pixels.height : 1;
}

float unfoldedHeight(float y) { return unfolded({0, y}).y; }

Vec2 unfolded(Vec2 drawn) {
  if (unmoved()) return drawn;
  const GuiMatrixScope scope;
  inPixels();
  return Gui::fromScreen(drawn);
}

Mat4 RowLift::matrix() const { return glm::scale(glm::translate(Mat4(1), Vec3(0, shift, 0)), Vec3(1, scale, 1)); }

RowLift liftAsRows(const Rect& pixels, float top, float drawnTop, float lift) {
  constexpr float kSame = 0.01f;
  if (pixels.height <= 0) return {};
  const auto target = [&](float y) { return unfoldedHeight(drawnTop + (y - top) * lift); };
  const float to = target(pixels.y), bottom = target(pixels.yMax());
  if (std::abs(to - pixels.y) < kSame && std::abs(bottom - pixels.yMax()) < kSame) return {};
  const float scale = (bottom - to) / pixels.height;
  return {to - pixels.y * scale, scale};
}

}  // namespace paneheights

using namespace paneheights;

// An upright list that takes the height that others leave keeps its rows as tall, for their width, as on a screen of
// the design's shape, and shows more of them: its window grows in its own units by as much as the screen stretches it,
// and is drawn back within its box.
Mat4 PaneCamera::showMoreRows(PaneWidget& widget, const Mat4& designed, Shown& shown, Mat4& asLaidOut) {
  auto* list = dynamic_cast<PaneScrollView*>(&widget);
  if (!list || list->movement != Movement::Vertical) return designed;
  const float laidHeight = laidOut(widget).size().y;
  const float lift = liftOf(laidOut(widget), designed);
  const float share = laidHeight > 0 ? Gui::squeezeOf(unit_ * shown.shape * Vec2(1, lift)).y : 1;
  // Half a unit either way is no change, so that the rows do not shift with every rounding.
  constexpr float kSlack = 0.5f;
  const float growth = laidHeight / share - laidHeight;
  if (std::abs(widget.growth() - growth) > kSlack || (growth == 0 && widget.growth() != 0)) {
    // Growing moves the node, which this frame's matrices were made from.
    const Mat4 before = widget.node().localMatrix();
    widget.setGrowth(growth);
    const Mat4 moved = glm::inverse(before) * widget.node().localMatrix();
    asLaidOut = asLaidOut * moved;
    return showMoreRows(widget, designed * moved, shown, asLaidOut);
  }
  // Its rows take the stretch of its window as theirs, even where one reaches past an edge into a box that keeps its
  // height, so that a row keeps its width as it scrolls out.
  const Rect pixels = toRect(laidOut(widget).transformed(designed));
  shown.rows = {pixels.y, drawnPixels(pixels).y, lift};
  if (widget.growth() == 0) return designed;
  const float drawnShare = laidHeight / (laidHeight + widget.growth());
  shown.shape.y *= drawnShare;
  const Vec3 middle(widget.extent().center(), 0);
  return glm::translate(glm::scale(glm::translate(designed, middle), Vec3(1, drawnShare, 1)), -middle);
}

}  // namespace engine
