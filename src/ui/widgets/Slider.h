// Chooses a whole number between a minimum and a maximum, up to a limit; and its pairing with a number field.
#pragma once

#include "ui/widgets/ITouchable.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class InputText;

class Slider : public UIObject, public Touchable {
  VG_CLASS(Slider, UIObject)

  Style sliderStyle = themeStyle("sliderTrack");
  Style fillStyle = themeStyle("sliderFill");
  Style thumbStyle = themeStyle("sliderThumb");
  /// How far the finger may stray from the slider and still be pressing it.
  engine::Insets actRectExtrude{60, 60, 60, 60};
  /// The side of the thumb's hit area.
  int holderSize = 64;
  /// Only a drag of the thumb, or a tap at an end of the track, changes the value.
  bool disableClickOnTrack = false;

  std::function<void(std::int64_t)> valueChangedFunc;
  std::function<void(bool pressed, Slider&)> touchDownFunc;
  /// At every GUI event of a drag beyond the limit.
  std::function<void(Slider&)> overLimitFunc;

  using UIObject::Init;
  /// From 0 to `maxValue`, set to the maximum.
  void Init(std::int64_t maxValue);
  void Draw() override;
  void SetMinValue(std::int64_t value) { m_min = value; }
  void SetLimit(std::int64_t limit) { m_limit = Clamp(limit, 0, m_max); }
  /// A value out of range is put right, and reported, at the next draw.
  virtual void SetCurValue(std::int64_t value) { m_curValue = value; }
  std::int64_t GetCurValue() const { return m_curValue; }
  std::int64_t GetMaxValue() const { return m_max; }
  std::int64_t GetLimit() const { return m_limit; }
  static std::int64_t Clamp(std::int64_t current, std::int64_t min, std::int64_t max) {
    return std::max(min, std::min(current, max));
  }

  /// Gestures never hit a slider.
  Rect GetAbsoluteRect() override { return {}; }
  bool IsVisible() override { return true; }

 private:
  std::optional<std::int64_t> pointedValue();
  void press();
  void release();
  void paint() const;
  float thumbSize() const;
  float thumbCenter() const;
  std::int64_t valueAt(float x) const;

  std::int64_t m_max = 0, m_min = 0, m_limit = 0, m_curValue = 0;
  bool isDown = false;
  /// The press began on the thumb, this far right of its centre.
  bool draggable = false;
  float grip_ = 0;
  float pressX_ = 0;
  bool moved_ = false;
};

/// Keeps a slider and a number field on one value.
class SliderInputTextCtrl : public Component {
  VG_CLASS(SliderInputTextCtrl, Component)

  Ref<InputText> inputText;
  Ref<Slider> slider;
  std::function<void(std::int64_t)> onValueChangeFunc;
  std::function<void(bool pressed, Slider&)> onSliderTouchDown;

  /// Starts at the minimum.
  void Init(std::int64_t min, std::int64_t max);
  void Update() override;
  std::int64_t value() const { return mCurVal; }
  void setValue(std::int64_t value);

 private:
  void valueChanged(std::int64_t value);
  std::string filterTyped(std::string_view text);
  std::string finishTyped(std::string_view text);

  std::int64_t mMinVal = 0, mMaxVal = 0, mCurVal = 0;
};

}  // namespace vellgard
