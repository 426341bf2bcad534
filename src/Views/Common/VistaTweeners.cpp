/*
 * Animates labels, bars, groups of tweeners, a widget's alpha and sliding panels. The label and
 * the bar each reuse one tween on their node: Begin stores the range, step turns the running
 * factor into a value, and SetValue shows it. A sliding panel instead remembers its home position,
 * leaves the movement to the engine and ends in MoveComplete, which may deactivate it and then
 * runs the finish action.
 */
#include "Views/Common/VistaTweeners.h"

#include "Views/Common/VistaEvents.h"
#include "core/Global.h"
#include "engine/tween/Tween.h"

namespace vellgard::Views::Common {

VG_DESCRIBE(DebugAbleVistaTweener) { VG_MESSAGES(DebugPlay, DebugStop); }
VG_DESCRIBE(TweenVistaLabelNum) { VG_FIELDS(label, stringFormat, fromVal, toVal); }
VG_DESCRIBE(TweenVistaProgressBar) {
  VG_FIELDS(progressBar, fgWidget, fromVal, toVal, useMinToMaxDuration, minToMaxDuration, changeFgColor, fgColorOrigin,
            fgColorWhenAni, colorLerpFactor);
}
VG_DESCRIBE(TweensGroup) {
  VG_FIELDS(tweeners);
  VG_MESSAGES(Play, Stop);
}
VG_DESCRIBE(UIWidgetAlphaControl) { VG_FIELDS(target, alpha); }
VG_DESCRIBE(UiTweenMoveRect) {
  VG_FIELDS(defaultInDirection, defaultOutDirection, defaultInterval, deactiveAfterOut, _rootWidth, _rootHeight);
  VG_MESSAGES(MoveIn, MoveOut, ResetPosition);
}

TweenVistaLabelNum& TweenVistaLabelNum::Begin(PaneLabel& label, std::int64_t from, std::int64_t to,
                                              std::string stringFormat, float duration) {
  auto& tween = label.node().getOrAdd<TweenVistaLabelNum>();
  tween.label = label;
  tween.Begin(from, to, std::move(stringFormat), duration);
  if (duration <= 0) {
    tween.sample(1, true);
    tween.setEnabled(false);
  }
  return tween;
}

void TweenVistaLabelNum::Begin(std::int64_t from, std::int64_t to, std::string format, float seconds) {
  fromVal = from;
  toVal = to;
  stringFormat = std::move(format);
  duration = seconds;
  restart();
}

void TweenVistaLabelNum::SetValue(std::int64_t value) {
  mValue = value;
  const std::string figure = Global::NumFormat(value);
  if (label) label->text = stringFormat.empty() ? figure : Global::Format(stringFormat, {figure});
}

void TweenVistaLabelNum::step(float factor, bool finished) {
  // Blends in float, which holds every whole number only up to 16777216, so the last step takes
  // toVal itself. From 100 to 200, a factor of 0.25 gives 125.
  SetValue(finished ? toVal : engine::saturate<std::int64_t>((1 - factor) * float(fromVal) + factor * float(toVal)));
}

TweenVistaProgressBar& TweenVistaProgressBar::Begin(PaneBar& progressBar, float from, float to,
                                                    bool useMinToMaxDuration, float duration, OnValue onValueChange,
                                                    OnFinish onFinish) {
  auto& tween = progressBar.node().getOrAdd<TweenVistaProgressBar>();
  tween.progressBar = progressBar;
  if (duration > 0) {
    tween.Begin(from, to, useMinToMaxDuration, duration, std::move(onValueChange), std::move(onFinish));
    return tween;
  }
  tween.fromVal = from;
  tween.toVal = to;
  // Stored before the sample, so that the final value reaches this callback too.
  tween.mOnValueChange = std::move(onValueChange);
  tween.sample(1, true);
  tween.setEnabled(false);
  return tween;
}

void TweenVistaProgressBar::Begin(float from, float to, bool perFullBar, float seconds, OnValue onValueChange,
                                  OnFinish onFinish) {
  mOnValueChange = std::move(onValueChange);
  onFinished.set(std::move(onFinish));
  fromVal = from;
  toVal = to;
  // From 0 to 3 with 2 seconds for each bar gives 3 bars and a duration of 6; a change of 0.5
  // still counts as one bar and takes 2.
  const float fullBars = perFullBar ? std::max(std::abs(to - from), 1.f) : 1;
  if (perFullBar) minToMaxDuration = seconds;
  duration = seconds * fullBars;
  // The factor is a share of the whole run, so it shrinks as the run grows: 0.3 over 3 bars
  // becomes 0.1, which keeps the fade as long as it is over one bar.
  _ColorLerpFactor = colorLerpFactor / fullBars;
  restart();
}

void TweenVistaProgressBar::DebugPlay() {
  // Begin multiplies by the number of bars, so passing back a stored duration of 6 for 3 bars
  // would give 18; minToMaxDuration is the time for one.
  Begin(fromVal, toVal, useMinToMaxDuration, useMinToMaxDuration ? minToMaxDuration : duration, {}, {});
}

void TweenVistaProgressBar::SetValue(float value) {
  // Only the fraction fills the bar: 2.25 shows a quarter, while the callback gets the whole 2.25
  // and can count the full bars.
  if (progressBar) progressBar->setValue(value - std::floor(value));
  if (mOnValueChange) mOnValueChange(value);
}

void TweenVistaProgressBar::step(float factor, bool finished) {
  SetValue((1 - factor) * fromVal + factor * toVal);
  if (!changeFgColor || !fgWidget) return;
  const float fromNearerEnd = std::min(factor, 1 - factor);
  // With _ColorLerpFactor at 0.1, a factor of 0.05 or 0.95 gives half the flash, and the stretch
  // between 0.1 and 0.9 the full one. At 0 the division is never reached.
  const float flash = fromNearerEnd < _ColorLerpFactor ? fromNearerEnd / _ColorLerpFactor : 1;
  fgWidget->tint = finished ? fgColorOrigin : engine::mix(fgColorOrigin, fgColorWhenAni, flash);
}

void TweensGroup::Play() {
  for (const auto& tweener : tweeners) tweener->restart();
}

void TweensGroup::Stop() {
  for (const auto& tweener : tweeners) tweener->setEnabled(false);
}

void UIWidgetAlphaControl::Update() {
  // Written in every Update, so an alpha set elsewhere does not last; the colour itself is
  // untouched.
  if (target) target->tint.a = alpha;
}

Vec3 UiTweenMoveRect::OriginalPosition() {
  // The first call fixes the home position, so it must come while the panel is at rest; taken in
  // mid-slide, it would shift the later moves.
  if (!_originalPosition) _originalPosition = node().localPosition();
  return *_originalPosition;
}

Vec3 UiTweenMoveRect::travel(Direction direction) const {
  switch (direction) {
    case Direction::Top:
      return {0, RootHeight(), 0};
    case Direction::Bottom:
      return {0, -RootHeight(), 0};
    case Direction::Left:
      return {-RootWidth(), 0, 0};
    case Direction::Right:
      return {RootWidth(), 0, 0};
    default:
      throw std::out_of_range("a panel slides only up, down, left or right");
  }
}

void UiTweenMoveRect::Move(Direction direction, bool isOut, bool resetWhenBeginning, Finish finishAction,
                           bool deactiveWhenFinish, float interval) {
  const Vec3 home = OriginalPosition();
  _finishAction = std::move(finishAction);
  _deactiveWhenFinish = deactiveWhenFinish;
  const Vec3 end = isOut ? home + travel(direction) : home;
  // The direction is that of the movement: with home at x 100 and a root width of 1280, moving in
  // to the right starts at -1180, and moving out to the right ends at 1380.
  if (resetWhenBeginning) node().setLocalPosition(isOut ? home : home - travel(direction));
  engine::tween::moveLocalTo(node(), end, interval, engine::Ease::OutExpo, guard([this] { MoveComplete(); }));
}

void UiTweenMoveRect::MoveIn() {
  node().setActive(true);
  const auto announce = [](UiTweenMoveRect& self) { VistaEventDelegate::TriggerEvent(&self.node(), IN_EVENT_NAME); };
  Move(defaultInDirection, false, true, announce, false, defaultInterval);
}

void UiTweenMoveRect::MoveOut() {
  const auto announce = [](UiTweenMoveRect& self) { VistaEventDelegate::TriggerEvent(&self.node(), OUT_EVENT_NAME); };
  Move(defaultOutDirection, true, true, announce, deactiveAfterOut, defaultInterval);
}

void UiTweenMoveRect::MoveComplete() {
  if (_deactiveWhenFinish) {
    ResetPosition();
    node().setActive(false);
  }
  // Runs a copy, since the action may call Move, which replaces _finishAction while the action is
  // still running.
  if (const Finish finish = _finishAction) finish(*this);
}

}  // namespace vellgard::Views::Common
