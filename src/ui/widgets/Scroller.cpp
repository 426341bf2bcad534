/*
 * Turns the pointer and the wheel into one motion step per call, and shows a bar that fades once
 * the content rests. Drawing feeds back into this: `beginDraw` records the area against which
 * later presses are tested. The drag claim and the hold count are shared by all scrollers.
 */
#include "ui/widgets/Scroller.h"

#include "engine/input/Input.h"

namespace vellgard {
namespace {

using engine::Input;

constexpr float kOpaque = 255;
constexpr float kShortestBar = 24;
constexpr float kUnitsPerWheelNotch = 90;

}  // namespace

VG_DESCRIBE(ScrollBar) {
  VG_FIELDS(width, fadeinTime);
  description.field("style", &Self::mystyle);
}

void ScrollBar::Init() {
  rect = {};
  if (!mystyle.normal.background) mystyle.normal.background = Picture::load("Textures/UI/button/scrollbar");
}

void ScrollBar::Draw() {
  if (!visible || !IsPaint()) return;
  const GuiScope restore;
  Gui::setAlpha(Gui::color().a * alpha / kOpaque);
  Gui::label(rect, {}, mystyle);
}

void ScrollBar::Show() {
  visible = true;
  hiding = false;
  alpha = kOpaque;
}

void ScrollBar::Hide() {
  hiding = true;
  eclipseTime = 0;
  // `UpdateData` divides by this.
  if (fadeinTime <= 0) fadeinTime = 0.5f;
}

void ScrollBar::UpdateData() {
  if (!hiding) return;
  eclipseTime += engine::clock::deltaTime();
  alpha = kOpaque * (1 - eclipseTime / fadeinTime);
  if (alpha > 0) return;
  hiding = visible = false;
  alpha = kOpaque;
}

void Scroller::ScrollBarFlash() {
  // In the other order, `Show` would cancel the fade and the bar would stay.
  scrollBar->Show();
  scrollBar->Hide();
}

bool Scroller::canTouch(Vec2 pointer) const {
  return (HoleScreenAct || actRect.contains(pointer)) && !unTouchableArea.contains(pointer);
}

void Scroller::sampleTouch(Vec2 pointer) {
  if (Input::pointerPressed()) {
    // Decided at the press alone: a touch that begins elsewhere does not become ours by moving in.
    m_bTouch = canTouch(pointer);
    touchScrolled_ = false;
    dragOwner_ = nullptr;
  }
  const bool claimed = dragOwner_ && Gui::pressed() == dragOwner_;
  if (!Input::pointerHeld() || Input::touchCount() > 1 || claimed) m_bTouch = false;
  // Kept through the frame of the release, so that the end of a scroll can still be told from a
  // tap.
  if (!Input::pointerHeld() && !Input::pointerReleased()) touchScrolled_ = false;
}

void Scroller::stepScrolling(Frame frame, const Rect& view, bool enabled) {
  // This cuts off finger and wheel, not the motion: a drag is let go and a slide runs on.
  enabled = enabled && stillHolds_ == 0;
  frame.pointer = pointerToVirtual(Input::pointer());
  sampleTouch(frame.pointer);
  // At a squeeze of 0.8, 40 units of finger become 50 of content, which are drawn as 40 again.
  if (isVertical()) frame.pointer.y /= motionSqueeze;
  frame.held = m_bTouch && enabled;
  frame.seconds = engine::clock::deltaTime();
  frame.pageSize = pageSize(view);
  if (enabled && Input::wheel() != 0 && canTouch(frame.pointer))
    scrollByWheel(Input::wheel() * (autoArrange ? frame.pageSize : kUnitsPerWheelNotch));

  const bool movedBefore = scrollState() != PANEL_IDL;
  stepMotion(frame);
  const bool moving = scrollState() != PANEL_IDL;
  // Once per touch, the control under the finger loses its press, also when the touch merely
  // stopped a slide.
  if (frame.held && (moving || movedBefore) && !std::exchange(touchScrolled_, true)) Gui::setPressed(nullptr);

  if (!scrollBar) return;
  if (moving || movedBefore) scrollBar->Show();
  // `wasMoving_` covers a motion that was set to idle between two steps.
  if (!moving && (movedBefore || wasMoving_)) scrollBar->Hide();
  wasMoving_ = moving;
  placeBar(view);
  scrollBar->UpdateData();
}

void Scroller::scrollByWheel(float distance) {
  // While pages settle, further notches are dropped, so each slide turns one page.
  if (scrollState() == PANEL_DRAG || (autoArrange && scrollState() != PANEL_IDL)) return;
  slideTo(m_nOffSet + distance);
}

void Scroller::placeBar(const Rect& view) {
  const float height = std::max(view.height, 1.f);
  const float inside = std::clamp(-m_nOffSet, 0.f, maxOffset());
  const float squeeze = 1 - 2 * std::abs(m_nOffSet + inside) / height;
  // A view of 400 with a maximum offset of 400 gets a bar of 200; pulled 40 past an end, it
  // shrinks to 160.
  const float length = std::max(kShortestBar, height * height / (height + maxOffset()) * squeeze);
  scrollBar->rect = {view.width - scrollBar->width, inside / maxOffset() * (height - length), scrollBar->width, length};
}

bool Scroller::beginDraw(const Rect& view) {
  mAbsoluteVector = Gui::groupOrigin() + view.position();
  if (bindActRectToRect) {
    const Rect pixels = Gui::toScreen(view);
    const Vec2 top = Gui::unfoldPixel(pixels.position()), bottom = Gui::unfoldPixel({pixels.xMax(), pixels.yMax()});
    actRect = pixelsToVirtual({top.x, top.y, bottom.x - top.x, bottom.y - top.y});
  }
  // A repaint always goes through; other events only reach content at rest under a touch that has
  // not scrolled.
  return Gui::isRepaint() || (scrollState() == PANEL_IDL && !touchScrolled_);
}

void Scroller::drawBar() const {
  // `SetMaxOffset` stores 1 when the content fits, so 1 means there is nothing to scroll.
  if (scrollBar && isVertical() && maxOffset() > 1) scrollBar->Draw();
}

}  // namespace vellgard
