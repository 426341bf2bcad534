// The recognisers of long presses, clicks and slides. Each is stepped once per GUI event, of which a frame has several,
// and its timers advance by the frame's length once a frame, so that their limits are seconds however many events come.
#pragma once

#include <functional>

#include "core/Engine.h"

namespace vellgard {

/// Hands out the length of the current frame at its first step and nothing at the others.
class GestureClock {
 public:
  double take();

 private:
  std::int64_t frame_ = -1;
};

class LongPressGesture {
 public:
  using Callback = std::function<void(LongPressGesture&, double seconds)>;

  Callback OnLongPress, OnLongPressRelease, OnMove;
  /// All zero stands for the whole screen.
  Rect area;
  double timeSpan = 0;

  void Init();
  void Draw();
  /// Drops a press whose release this recogniser did not see, without reporting anything.
  void Forget() {
    Init();
    mPressedDown = false;
  }
  bool Enable() const { return mIsEnable; }
  void SetEnable(bool enable) { mIsEnable = enable; }

 private:
  GestureClock clock_;
  bool mIsEnable = false;
  double mTime = 0;
  bool mIsReleased = true;
  bool mPressedDown = false;
};

/// A single click is reported only once it can no longer become a double one.
class ClickGesture {
 public:
  ClickGesture() = default;
  ClickGesture(const ClickGesture&) = delete;

  std::function<void(ClickGesture&)> OnClicked, OnDoubleClicked;

  void Init(const Rect& area);
  void Draw();
  void Forget() {
    longPressGuesture.Forget();
    pressed = false;
  }
  bool Enable() const { return longPressGuesture.Enable(); }
  void SetEnable(bool enable);
  static bool Near(Vec2 p1, Vec2 p2);

 private:
  void OnPress();
  void OnRelease();

  LongPressGesture longPressGuesture;
  GestureClock clock_;
  bool pressed = false;
  bool shouldClick = false;
  double doubleClickTime = 0;
  double releaseTime = 0;
  Vec2 origin{};
};

class SlideGesture {
 public:
  /// Pixels and pixels per second, y up: since the press (`S`, `V`) and since the step before (`lastS`, `lastV`).
  struct Data {
    Vec2 V{}, S{}, lastV{}, lastS{};
  };
  using Callback = std::function<void(SlideGesture&, const Data&)>;

  SlideGesture() = default;
  SlideGesture(const SlideGesture&) = delete;

  /// They see the motion of the step before the current one.
  Callback OnSlidePress, OnSlide, OnSlideOver;

  void Init();
  void Draw();
  void Forget() {
    gesture.Forget();
    isBegin = false;
  }
  bool Enable() const { return gesture.Enable(); }
  void SetEnable(bool enable) { gesture.SetEnable(enable); }

 private:
  void press();
  void move();
  void release();

  LongPressGesture gesture;
  GestureClock clock_;
  Data data;
  double time_ = 0;
  Vec2 origin{}, lastPosition{};
  bool isBegin = false;
};

}  // namespace vellgard
