// The pane layer's own tweeners: a counting label, a filling bar, a group, and a sliding panel.
#pragma once

#include "Views/Common/Panes.h"

namespace vellgard::Views::Common {

class DebugAbleVistaTweener : public engine::Tweener {
  VG_CLASS(DebugAbleVistaTweener, engine::Tweener)
  virtual void DebugPlay() { restart(); }
  virtual void DebugStop() { setEnabled(false); }

 protected:
  void step(float, bool) override {}
};

/// Counts a label from one number to another.
class TweenVistaLabelNum : public DebugAbleVistaTweener {
  VG_CLASS(TweenVistaLabelNum, DebugAbleVistaTweener)

  Ref<PaneLabel> label;
  /// The number is its argument 0.
  std::string stringFormat = "{0}";
  std::int64_t fromVal = 0, toVal = 0;

  /// With no duration, the end value shows at once.
  static TweenVistaLabelNum& Begin(PaneLabel& label, std::int64_t from, std::int64_t to, std::string stringFormat,
                                   float duration);
  void Begin(std::int64_t from, std::int64_t to, std::string format, float seconds);
  std::int64_t value() const { return mValue; }
  void SetValue(std::int64_t value);

 protected:
  void step(float factor, bool finished) override;

 private:
  std::int64_t mValue = 0;
};

/// Fills a bar, which starts over at each whole number, and flashes its colour meanwhile.
class TweenVistaProgressBar : public DebugAbleVistaTweener {
  VG_CLASS(TweenVistaProgressBar, DebugAbleVistaTweener)
  using OnValue = std::function<void(float)>;
  using OnFinish = std::function<void()>;

  Ref<PaneBar> progressBar;
  Ref<PaneWidget> fgWidget;
  float fromVal = 0, toVal = 0;
  /// Whether the duration is that of one full bar, rather than of the whole run.
  bool useMinToMaxDuration = false;
  float minToMaxDuration = 1;
  bool changeFgColor = false;
  Color fgColorOrigin, fgColorWhenAni;
  /// The share of a run spent on blending into the flash, and out of it.
  float colorLerpFactor = 0.2f;

  /// With no duration, the end value shows at once and `onFinish` does not run.
  static TweenVistaProgressBar& Begin(PaneBar& progressBar, float from, float to, bool useMinToMaxDuration,
                                      float duration, OnValue onValueChange, OnFinish onFinish);
  void Begin(float from, float to, bool perFullBar, float seconds, OnValue onValueChange, OnFinish onFinish);
  float value() const { return progressBar->value(); }
  void SetValue(float value);
  void DebugPlay() override;

 protected:
  void step(float factor, bool finished) override;

 private:
  OnValue mOnValueChange;
  float _ColorLerpFactor = 0.2f;
};

class TweensGroup : public DebugAbleVistaTweener {
  VG_CLASS(TweensGroup, DebugAbleVistaTweener)

  std::vector<Ref<engine::Tweener>> tweeners;

  void Play();
  void Stop();
  void DebugPlay() override { Play(); }
  void DebugStop() override { Stop(); }
};

/// Copies a number that an animation drives onto a widget's alpha.
class UIWidgetAlphaControl : public Component {
  VG_CLASS(UIWidgetAlphaControl, Component)
  Ref<PaneWidget> target;
  float alpha = 1;
  void Update() override;
};

/// Slides its node on or off the screen. A direction (`Top`, `Left`, `Right` or `Bottom`) is the way it travels.
class UiTweenMoveRect : public Component {
  VG_CLASS(UiTweenMoveRect, Component)
  using Direction = engine::Align;
  using Finish = std::function<void(UiTweenMoveRect&)>;
  static constexpr char IN_EVENT_NAME[] = "FinishIn", OUT_EVENT_NAME[] = "FinishOut";

  Direction defaultInDirection = Direction::Left, defaultOutDirection = Direction::Right;
  float defaultInterval = 0.5f;
  bool deactiveAfterOut = false;

  void Move(Direction direction, bool isOut, bool resetWhenBeginning, Finish finishAction, bool deactiveWhenFinish,
            float interval);
  void MoveLeftIn(Finish finish, float interval) { Move(Direction::Left, false, true, finish, false, interval); }
  void MoveRightIn(Finish finish, float interval) { Move(Direction::Right, false, true, finish, false, interval); }
  void MoveTopIn(Finish finish, float interval) { Move(Direction::Top, false, true, finish, false, interval); }
  void MoveBottomIn(Finish finish, float interval) { Move(Direction::Bottom, false, true, finish, false, interval); }
  void MoveLeftOut(Finish finish, float interval) { Move(Direction::Left, true, true, finish, true, interval); }
  void MoveRightOut(Finish finish, float interval) { Move(Direction::Right, true, true, finish, true, interval); }
  void MoveTopOut(Finish finish, float interval) { Move(Direction::Top, true, true, finish, true, interval); }
  void MoveBottomOut(Finish finish, float interval) { Move(Direction::Bottom, true, true, finish, true, interval); }
  /// These end by triggering the node's event of the name above.
  void MoveIn();
  void MoveOut();
  void ResetPosition() { node().setLocalPosition(OriginalPosition()); }

  /// Where the node stood when this was first asked.
  Vec3 OriginalPosition();
  float RootWidth() const { return _rootWidth > 0 ? _rootWidth : engine::paneScreenSize.x; }
  float RootHeight() const { return _rootHeight > 0 ? _rootHeight : engine::paneScreenSize.y; }

 private:
  Vec3 travel(Direction direction) const;
  void MoveComplete();

  std::optional<Vec3> _originalPosition;
  float _rootWidth = 0, _rootHeight = 0;
  Finish _finishAction;
  bool _deactiveWhenFinish = false;
};

}  // namespace vellgard::Views::Common
