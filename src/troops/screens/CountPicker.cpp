/*
 * Lets a slider and a text field stand for one number. Dragging and typing both end in `choose`,
 * which applies the caller's limit, has `show` write the clamped count to both widgets, and then
 * reports it. A caller that uses `show` directly gets no report.
 */
#include "troops/screens/CountPicker.h"

#include <charconv>

#include "core/Global.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/Slider.h"

namespace vellgard {

VG_DESCRIBE(CountPicker) { VG_FIELDS(slider, field); }

void CountPicker::Init() {
  field->Init();
  slider->valueChangedFunc = guard([this](std::int64_t value) {
    choose(value);
    // While the field is being edited, the open keyboard holds its own text and must be told of
    // the slider's change.
    if (field->isActiveTarget()) field->setKeyboardTxt(field->txt);
  });
  // The field is a child of this widget, so neither callback can outlive it.
  field->filterInputFunc = [this](const std::string&, const std::string& typed) {
    chooseTyped(typed);
    // While typing, 0 is shown as an empty field so that the next digit does not follow a zero.
    // Once done, the field reads "0".
    return chosen == 0 ? std::string() : std::to_string(chosen);
  };
  field->inputDoneFunc = [this](const std::string& typed) {
    chooseTyped(typed);
    return std::to_string(chosen);
  };
}

void CountPicker::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  drawAll(field, slider);
}

void CountPicker::show(std::int64_t count, std::int64_t most) {
  chosen = Slider::Clamp(count, 0, most);
  if (most != slider->GetMaxValue()) slider->Init(most);
  slider->SetCurValue(chosen);
  field->txt = std::to_string(chosen);
}

void CountPicker::choose(std::int64_t wanted) {
  show(limit ? std::min(wanted, limit()) : wanted, slider->GetMaxValue());
  if (onChange) onChange(chosen);
}

void CountPicker::chooseTyped(std::string_view text) {
  const std::string digits = Global::FilterStringToNumberStr(text);
  std::int64_t number = 0;
  const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // On overflow `from_chars` leaves the number at 0, so a far too long entry is turned into the
  // maximum instead. Empty text really means 0.
  choose(read.ec == std::errc::result_out_of_range ? slider->GetMaxValue() : number);
}

}  // namespace vellgard
