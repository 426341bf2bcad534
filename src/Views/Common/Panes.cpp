#include "Views/Common/Panes.h"

#include <algorithm>

#include "engine/gui/Gui.h"
#include "engine/panes/PaneCamera.h"

namespace vellgard {

void readPaneSize(Component& owner, const engine::Data& data) {
  const auto size = data.numbers(2, 2);
  owner.node().getOrAdd<PaneWidget>().size = {size[0], size[1]};
}

void placeUnder(Node& node, Node* parent) {
  node.setLocalPosition(Vec3(0));
  node.setLocalScale(Vec3(1));
  node.setParent(parent);
}

void spanFrame(PaneWidget& frame, float top, float bottom) {
  // From its own height, not the one that a page that stays whole gave it about a list: the page grows it anew.
  frame.setGrowth(0);
  Node& node = frame.node();
  const float scale = node.localScale().y;
  if (scale <= 0 || top <= bottom) return;
  const float topBefore = frame.extent().max.y;
  frame.size.y = (top - bottom) / scale;
  const float topAfter = frame.extent().max.y;
  Vec3 place = node.localPosition();
  place.y = top - topAfter * scale;
  node.setLocalPosition(place);
  for (Node* child : node.children()) {
    Vec3 at = child->localPosition();
    at.y += topAfter - topBefore;
    child->setLocalPosition(at);
  }
}

void fitFrameAround(PaneWidget& frame, Node& content, float headRoom, float footRoom) {
  const Node* space = frame.node().parent();
  if (!space) return;
  if (const auto bounds = PaneWidget::boundsOf(content, *space))
    spanFrame(frame, bounds->max.y + headRoom, bounds->min.y - footRoom);
}

void FittedFrame::keep(PaneWidget& frame) {
  // The span as laid out, before a page that stays whole ended the frame under its list's rows.
  frame.setGrowth(0);
  if (laidOut) return;
  const engine::Extent box = frame.extent();
  const float y = frame.node().localPosition().y, scale = frame.node().localScale().y;
  laidOut = {y + box.max.y * scale, y + box.min.y * scale};
}

void FittedFrame::fitAround(PaneWidget& frame, Node& content, float headRoom, float footRoom) {
  keep(frame);
  fitFrameAround(frame, content, headRoom, footRoom);
}

void FittedFrame::endUnder(PaneWidget& frame, Node& content, float footRoom) {
  keep(frame);
  const Node* space = frame.node().parent();
  if (!space) return;
  if (const auto bounds = PaneWidget::boundsOf(content, *space))
    spanFrame(frame, laidOut->first, bounds->min.y - footRoom);
}

void FittedFrame::restore(PaneWidget& frame) const {
  if (laidOut) spanFrame(frame, laidOut->first, laidOut->second);
}

namespace {

float leftOf(const PaneWidget& widget) { return widget.node().localPosition().x + widget.extent().min.x; }

}  // namespace

void placeAfterText(const PaneLabel& caption, PaneLabel& follower, std::string_view gap, bool keepRightEdge) {
  // Measured together, so that the letters either side of the gap keep the spacing that they have on one line, and as
  // the camera draws them.
  const engine::GuiMeasuring asDrawn(engine::PaneCamera::textSqueezeOf(caption.node()));
  const std::string joined = caption.text + std::string(gap) + follower.text;
  const float left = leftOf(caption) + caption.style.widthOf(joined) - follower.style.widthOf(follower.text);
  if (keepRightEdge) follower.size.x = std::max(0.f, leftOf(follower) + follower.size.x - left);
  Vec3 position = follower.node().localPosition();
  position.x += left - leftOf(follower);
  follower.node().setLocalPosition(position);
}

}  // namespace vellgard
