/*
 * Lets a finger choose a whole number on a track, and keeps a number field in step with it. `Draw`
 * handles input as well as painting: `pointedValue` turns the pointer into a wanted value, which
 * `Draw` clamps, stores and reports before `release` ends the press. `SliderInputTextCtrl` sends
 * both slider changes and typed numbers through `setValue`, which writes the result to both
 * widgets. Both must be assigned before its `Init`.
 */
#include "ui/widgets/Slider.h"

#include "ui/widgets/InputText.h"
#include "ui/widgets/InputUtil.h"
#include "ui/widgets/Scroller.h"

namespace vellgard {
namespace {

using engine::GuiEventType;

constexpr float kTrackHeight = 22;
constexpr float kLargestThumb = 48;

}  // namespace

VG_DESCRIBE(Slider) { VG_FIELDS(sliderStyle, fillStyle, thumbStyle, actRectExtrude, holderSize, disableClickOnTrack); }
VG_DESCRIBE(SliderInputTextCtrl) { VG_FIELDS(inputText, slider); }

void Slider::Init(std::int64_t maxValue) {
  m_min = 0;
  m_max = m_limit = maxValue;
  SetCurValue(maxValue);
}

float Slider::thumbSize() const { return std::min(rect.height, kLargestThumb); }

float Slider::thumbCenter() const {
  const double range = double(m_max) - double(m_min);
  // With no range to divide by, the thumb sits at the right end if the minimum is 1 or more,
  // otherwise at the left.
  const double onlyValue = m_min >= 1 ? 1 : 0;
  const double share = range > 0 ? std::clamp((double(m_curValue) - double(m_min)) / range, 0.0, 1.0) : onlyValue;
  // The thumb stays inside the track: at a width of 248 and a thumb of 48, its centre travels from
  // 24 to 224.
  return rect.x + thumbSize() / 2 + float(share) * (rect.width - thumbSize());
}

std::int64_t Slider::valueAt(float x) const {
  // Inverts `thumbCenter`. The divisor is kept at 1 or more for a slider no wider than its thumb.
  const double share = (x - rect.x - thumbSize() / 2) / std::max(rect.width - thumbSize(), 1.f);
  // The ends return the stored integers themselves, so they are reached exactly, without rounding
  // through double.
  if (share >= 1) return m_max;
  if (share <= 0) return m_min;
  return engine::saturate<std::int64_t>(std::lerp(double(m_min), double(m_max), share));
}

void Slider::Draw() {
  if (disabled && !IsPaint()) return;
  Gui::mark(this, rect);
  prot_calcScreenRect();
  const std::int64_t wanted = pointedValue().value_or(m_curValue);
  // The minimum wins over a lower limit: with a minimum of 10 and a limit of 5, the value is 10.
  const std::int64_t value = Clamp(wanted, m_min, std::min(m_limit, m_max));
  const bool allowed = draggable || !disableClickOnTrack || wanted == m_min || wanted == m_max;
  if (value != m_curValue && allowed) {
    // Stored before the callback, so that a handler calling `GetCurValue` reads the new value.
    m_curValue = value;
    if (const auto changed = valueChangedFunc) changed(value);
  }
  if (wanted > m_limit && m_limit < m_max && draggable && overLimitFunc) overLimitFunc(*this);
  // Comes after the value is settled, because `release` clears `draggable`, which the lines above
  // read.
  if (isDown && (Gui::pressed() != this || !actRectExtrude.grow(rect).contains(Gui::pointer()))) release();
  if (IsPaint()) paint();
}

/// The value under the finger. The thumb follows it once it moves, so that a press on the thumb keeps an exact
/// amount; a press on the track sets the value only where it lifts, as a tap, since the finger may instead be
/// swiping the list under it, which then takes the press away.
std::optional<std::int64_t> Slider::pointedValue() {
  if (Gui::eventType() == GuiEventType::MouseDown && Gui::enabled() && Gui::pointerIn(rect)) press();
  if (Gui::pressed() != this) return std::nullopt;
  const bool lifted = Gui::eventType() == GuiEventType::MouseUp;
  if (lifted) {
    // Giving up the press here makes `Draw` call `release` within the same event.
    Gui::setPressed(nullptr);
    Gui::useEvent();
  }
  const float x = Gui::pointer().x;
  if (!draggable) return lifted ? std::optional(valueAt(x)) : std::nullopt;
  moved_ = moved_ || x != pressX_;
  // Taking off the grip keeps the thumb from jumping: held 10 right of its centre, it aims 10 left
  // of the finger.
  return moved_ ? std::optional(valueAt(x - grip_)) : std::nullopt;
}

void Slider::press() {
  Gui::setPressed(this);
  Gui::useEvent();
  pressX_ = Gui::pointer().x;
  isDown = true;
  // With a `holderSize` of 64, a press less than 32 from the thumb's centre takes hold of it.
  draggable = std::abs(pressX_ - thumbCenter()) < float(holderSize) / 2;
  grip_ = draggable ? pressX_ - thumbCenter() : 0;
  moved_ = false;
  if (!draggable && disableClickOnTrack) return;
  // Only a drag of the thumb keeps a list from scrolling: one under the track may still be swiped.
  if (draggable) Scroller::claimDrag(this);
  if (touchDownFunc) touchDownFunc(true, *this);
}

void Slider::release() {
  isDown = draggable = false;
  if (touchDownFunc) touchDownFunc(false, *this);
}

void Slider::paint() const {
  const Vec2 knob(thumbCenter(), rect.center().y);
  const Rect track(rect.x, knob.y - kTrackHeight / 2, rect.width, kTrackHeight);
  const Rect fill(track.x, track.y, knob.x - track.x, track.height);
  const engine::ControlState state{.active = isDown, .disabled = disabled};
  const GuiScope restore;
  if (disabled) Gui::setEffect(engine::Effect::Grey);
  Gui::draw(track, {}, sliderStyle, state);
  Gui::draw(fill, {}, fillStyle, state);
  // The empty rectangle at the knob grows by half a thumb on each side, into a square. It is drawn
  // last, over the end of the fill.
  Gui::draw(Rect(knob.x, knob.y, 0, 0).inset(-thumbSize() / 2), {}, thumbStyle, state);
}

void SliderInputTextCtrl::Init(std::int64_t min, std::int64_t max) {
  mMaxVal = std::max<std::int64_t>(max, 0);
  // A maximum below 1 makes both ends 0, and a minimum above the maximum comes down to it: 5 and 3
  // give 3 and 3.
  mMinVal = max < 1 ? 0 : std::min(min, max);
  slider->Init(mMaxVal);
  // Must follow `Slider::Init`, which puts the minimum back to 0.
  slider->SetMinValue(mMinVal);
  // Already reports the minimum to an `onValueChangeFunc` that was set before `Init`.
  setValue(mMinVal);

  const Ref<SliderInputTextCtrl> self = this;
  inputText->type = InputText::kNumberPad;
  inputText->filterInputFunc = [self](auto&, const std::string& typed) {
    return self ? self->filterTyped(typed) : typed;
  };
  inputText->inputDoneFunc = [self](const std::string& text) { return self ? self->finishTyped(text) : text; };
  inputText->Init();

  slider->disableClickOnTrack = false;
  slider->valueChangedFunc = guard([this](std::int64_t value) {
    setValue(value);
    inputText->setKeyboardTxt(inputText->txt);
  });
  slider->touchDownFunc = guard([this](bool pressed, Slider& touched) {
    if (onSliderTouchDown) onSliderTouchDown(pressed, touched);
  });
}

// Shows a value set directly on the slider too, but leaves `mCurVal` and `onValueChangeFunc` out
// of it.
void SliderInputTextCtrl::Update() {
  if (inputText && slider) inputText->txt = std::to_string(slider->GetCurValue());
}

void SliderInputTextCtrl::setValue(std::int64_t value) {
  value = Slider::Clamp(value, mMinVal, mMaxVal);
  slider->SetCurValue(value);
  inputText->txt = std::to_string(value);
  valueChanged(value);
}

void SliderInputTextCtrl::valueChanged(std::int64_t value) {
  mCurVal = value;
  if (onValueChangeFunc) onValueChangeFunc(value);
}

// The returned text is capped at the maximum but not raised to the minimum, so that typing can go
// on: with a minimum of 10, "5" stays "5" while the value is already 10. Zero empties the field.
std::string SliderInputTextCtrl::filterTyped(std::string_view text) {
  const std::int64_t typed = std::min(InputUtil::digitsValue(text), mMaxVal);
  setValue(typed);
  return typed == 0 ? "" : std::to_string(typed);
}

// Once typing is done the text takes the clamped value, so that same "5" becomes "10".
std::string SliderInputTextCtrl::finishTyped(std::string_view text) {
  setValue(InputUtil::digitsValue(text));
  return std::to_string(mCurVal);
}

}  // namespace vellgard
