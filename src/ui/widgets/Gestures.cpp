/*
 * Recognises long presses from the pointer's state at each step and builds clicks and slides on
 * top of them. `ClickGesture` and `SlideGesture` each own a `LongPressGesture` with a very short
 * or zero time span and hang their own logic on its callbacks, so `Init` has to run before they
 * can report anything. Each has a clock of its own, as a shared one would give the frame's length
 * to the first asker only.
 */
#include "ui/widgets/Gestures.h"

#include "engine/gui/Gui.h"
#include "engine/input/Input.h"

namespace vellgard {
namespace {

using engine::Gui;
using engine::GuiEventType;
using engine::Input;

constexpr double kClickPressSeconds = 0.001;
constexpr double kLongestClickSeconds = 0.3;
constexpr double kDoubleClickSeconds = 0.33;
constexpr float kClickSlackPixels = 50;
constexpr float kSlideStartPixels = 10;
constexpr float kSlideStartPixelsPerSecond = 50;

// Distances are taken along one axis: (30, -40) counts as 40, and (50, 50) is still within a slack
// of 50.
float longerAxis(Vec2 v) { return std::max(std::abs(v.x), std::abs(v.y)); }

}  // namespace

double GestureClock::take() {
  const std::int64_t now = engine::clock::frameCount();
  if (std::exchange(frame_, now) == now) return 0;
  return engine::clock::deltaTime();
}

void LongPressGesture::Init() {
  mTime = 0;
  mIsReleased = true;
}

void LongPressGesture::Draw() {
  if (!mIsEnable) return;
  const double seconds = clock_.take();
  const bool inside = area == Rect() || area.contains(Gui::pointer());
  // Only a press that begins inside the area counts. Leaving it sets the time back to 0, and
  // coming back with the finger still down starts the count again.
  if (inside && Gui::eventType() == GuiEventType::MouseDown) mPressedDown = true;
  const bool holding = mPressedDown && inside;
  mTime = holding ? mTime + seconds : 0;
  if (holding && mTime >= timeSpan && mIsReleased) {
    if (OnLongPress) OnLongPress(*this, mTime);
    // Blocks a second report until the finger is lifted. `OnMove` follows in this same step.
    mIsReleased = false;
  }
  if (!mIsReleased && OnMove) OnMove(*this, mTime);

  if (Gui::eventType() != GuiEventType::MouseUp) return;
  // Reported wherever the pointer is, but only after a long press was; the time is passed before
  // `Init` clears it.
  if (!mIsReleased && OnLongPressRelease) OnLongPressRelease(*this, mTime);
  Init();
  mPressedDown = false;
}

void ClickGesture::Init(const Rect& area) {
  longPressGuesture = {};
  longPressGuesture.area = area;
  longPressGuesture.timeSpan = kClickPressSeconds;
  longPressGuesture.OnLongPress = [this](auto&, double) { OnPress(); };
  longPressGuesture.OnLongPressRelease = [this](auto&, double) { OnRelease(); };
  // A click recogniser is off after this until `SetEnable(true)`.
  SetEnable(false);
}

void ClickGesture::SetEnable(bool enable) {
  longPressGuesture.SetEnable(enable);
  doubleClickTime = 0;
  shouldClick = pressed = false;
}

void ClickGesture::Draw() {
  if (!Enable()) return;
  const double seconds = clock_.take();
  doubleClickTime += seconds;
  releaseTime += seconds;
  longPressGuesture.Draw();
  // A tap released at 0 is told at the first step past 0.33 seconds, unless a second one released
  // at, say, 0.25 has turned it into a double click.
  if (!shouldClick || doubleClickTime <= kDoubleClickSeconds) return;
  shouldClick = false;
  if (OnClicked) OnClicked(*this);
}

bool ClickGesture::Near(Vec2 p1, Vec2 p2) { return longerAxis(p1 - p2) <= kClickSlackPixels; }

void ClickGesture::OnPress() {
  pressed = true;
  origin = Input::pointer();
  releaseTime = 0;
}

void ClickGesture::OnRelease() {
  if (!std::exchange(pressed, false)) return;
  // The wait starts over at this release even if the next line rejects it as too long or too far
  // from where it began.
  const bool soonAfterLast = std::exchange(doubleClickTime, 0) <= kDoubleClickSeconds;
  if (releaseTime > kLongestClickSeconds || !Near(Input::pointer(), origin)) return;
  shouldClick = !soonAfterLast;
  if (soonAfterLast && OnDoubleClicked) OnDoubleClicked(*this);
}

void SlideGesture::Init() {
  // The time span is back at 0, so the press is reported in the step in which the finger comes
  // down.
  gesture = {};
  gesture.OnLongPress = [this](auto&, double) { press(); };
  gesture.OnMove = [this](auto&, double) { move(); };
  gesture.OnLongPressRelease = [this](auto&, double) { release(); };
  gesture.SetEnable(true);
  isBegin = false;
  data = {};
}

void SlideGesture::Draw() {
  // Advanced before the gesture runs, so that `press` can set it to 0 and `move`, in that same
  // step, computes no speed.
  time_ += clock_.take();
  gesture.Draw();
}

void SlideGesture::press() {
  origin = lastPosition = Input::pointer();
  time_ = 0;
}

void SlideGesture::move() {
  const Vec2 pointer = Input::pointer();
  Data now{.S = pointer - origin, .lastS = pointer - lastPosition};
  if (time_ > 0) {
    now.V = now.S / float(time_);
    now.lastV = lastPosition == Vec2() ? Vec2() : now.lastS / float(time_);
  }
  if (isBegin) {
    if (OnSlide) OnSlide(*this, data);
  } else if (longerAxis(now.S) >= kSlideStartPixels &&
             std::min(longerAxis(now.V), longerAxis(now.lastV)) >= kSlideStartPixelsPerSecond) {
    if (OnSlidePress) OnSlidePress(*this, data);
    isBegin = true;
  }
  lastPosition = pointer;
  data = now;
}

void SlideGesture::release() {
  // A press that never became a slide ends silently. `move` has already run in this step, so the
  // data includes the motion up to the release.
  if (std::exchange(isBegin, false) && OnSlideOver) OnSlideOver(*this, data);
}

}  // namespace vellgard
