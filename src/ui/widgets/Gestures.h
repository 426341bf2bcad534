// The recognisers of long presses, clicks and slides. Each is stepped once per GUI event and adds the frame's length to
// its timers at every step.
#pragma once

#include <functional>

#include "core/Engine.h"

namespace vellgard {

class LongPressGesture {
 public:
  using Callback = std::function<void(LongPressGesture&, double seconds)>;

  Callback OnLongPress, OnLongPressRelease, OnMove;
  /// All zero stands for the whole screen.
  Rect area;
  double timeSpan = 0;

  void Init();
  void Draw();
  bool Enable() const { return mIsEnable; }
  void SetEnable(bool enable) { mIsEnable = enable; }

 private:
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
  bool Enable() const { return longPressGuesture.Enable(); }
  void SetEnable(bool enable);
  static bool Near(Vec2 p1, Vec2 p2);

 private:
  void OnPress();
  void OnRelease();

  LongPressGesture longPressGuesture;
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
  bool Enable() const { return gesture.Enable(); }
  void SetEnable(bool enable) { gesture.SetEnable(enable); }

 private:
  void press();
  void move();
  void release();

  LongPressGesture gesture;
  Data data;
  double time_ = 0;
  Vec2 origin{}, lastPosition{};
  bool isBegin = false;
};

}  // namespace vellgard
