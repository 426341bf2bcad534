#include "ui/widgets/ScrollView.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace vellgard {

VG_DESCRIBE(ScrollView) {
  describeScroller(description);
  VG_FIELDS(hasMargin, horizontalFreeRoll, scrollAble, windowRect, contentKeepsHeight);
}

float ScrollView::contentSqueeze() const { return contentKeepsHeight && isVertical() ? Gui::designSqueeze().y : 1; }

Rect ScrollView::shownRect() const { return {rect.x, rect.y, rect.width, rect.height / contentSqueeze()}; }

void ScrollView::Init() {
  clearUIObject();
  margin = 0;
  // Until it lays its children out, a view reaches as far as its window is long: tall for one that scrolls up and
  // down, wide for one that scrolls sideways.
  SetMaxOffset(along(windowRect.size()));
  SetResposeAngle(0);
  ensureChild(scrollBar, "scrollBar").Init();
  ScrollBarFlash();
}

void ScrollView::AutoLayout() {
  const Rect shown = shownRect();
  margin = hasMargin ? pageSize(shown) : 0;
  float position = margin;
  for (UIObject* child : allChildren()) {
    if (!child->visible) continue;
    (isVertical() ? child->rect.y : child->rect.x) = position;
    position += along(child->rect.size());
  }
  (isVertical() ? windowRect.height : windowRect.width) = position + margin;
  SetMaxOffset(position - margin - pageSize(shown));
  if (scrollState() == PANEL_IDL) m_nOffSet = std::clamp(m_nOffSet, -maxOffset(), 0.f);
}

void ScrollView::Lengthen(float extra) {
  (isVertical() ? windowRect.height : windowRect.width) += extra;
  SetMaxOffset(maxOffset() + extra);
}

void ScrollView::ScrollToChild(const UIObject& child) {
  m_nOffSet = -std::clamp(along(child.rect.position()) - margin, 0.f, maxOffset());
}

void ScrollView::Update() {
  constexpr float kPullShare = 0.25f;
  if (!scrollAble) return;
  Frame frame{.wholePages = false};
  const Rect shown = shownRect();
  if (isVertical() || !horizontalFreeRoll) frame.pullLimit = kPullShare * pageSize(shown);
  motionSqueeze = contentSqueeze();
  stepScrolling(frame, shown, visible);
  for (const auto& child : Children(newComponent))
    if (child) child->Update();
}

void ScrollView::Draw() {
  if (!visible || !beginDraw(rect)) return;
  prot_calcScreenRect();
  Gui::mark(this, rect);
  scrollViewVector = isVertical() ? Vec2(windowRect.x, margin - m_nOffSet) : Vec2(margin - m_nOffSet, windowRect.y);
  const WidgetGroup group(*this);
  const engine::GuiMatrixScope unsqueezed;
  const Rect shown = shownRect();
  if (shown.height != rect.height) Gui::shrinkHeightFrom(0, contentSqueeze());
  {
    const GuiGroup region({0, 0, shown.width, shown.height}, scrollViewVector);
    // What lies more than a page beyond the window is neither seen nor touched this frame, and a long view would spend
    // most of its frame on it; within a page, a child that draws past its own rect still shows.
    const float page = pageSize(shown), shownFrom = margin - m_nOffSet - page, shownTo = margin - m_nOffSet + 2 * page;
    for (UIObject* child : allChildren()) {
      child->SetScrollPos(scrollViewVector.y, shown.height);
      const float start = along(child->rect.position());
      if (start + along(child->rect.size()) < shownFrom || start > shownTo) continue;
      child->Draw();
    }
  }
  drawBar();
}

Vec2 ScrollView::GetTouchPos() { return pointerToVirtual(engine::Input::pointer()); }

Vec2 ScrollView::GetTouchScreenPos() {
  const Vec2 pixel = engine::Input::pointer();
  return {pixel.x, float(engine::Screen::height()) - pixel.y};
}

}  // namespace vellgard
