/*
 * Keeps a slider, a number field and their owner's callback on one count. The slider holds the
 * count: value() reads it from there, and typing reaches it through show(). Call bind first, then
 * setRange whenever the possible count changes.
 */
#include "events/museum/screens/CountChooser.h"

#include <algorithm>

#include "core/Global.h"
#include "core/Text.h"

namespace vellgard {

void CountChooser::bind(engine::Tracked& owner, Ref<Slider> boundSlider, Ref<InputText> boundField) {
  slider = std::move(boundSlider);
  field = std::move(boundField);
  if (field) {
    field->Init();
    field->type = InputText::kNumberPad;
    // The field's callbacks hold this chooser's address, so the chooser must not move or be
    // destroyed while the field can still call them.
    field->filterInputFunc = [this](const std::string&, const std::string& typed) { return filter(typed); };
    field->inputDoneFunc = [this](const std::string& text) { return done(text); };
  }
  if (slider) {
    slider->valueChangedFunc = owner.guard([this](std::int64_t count) {
      if (field) field->txt = std::to_string(count);
      if (changed) changed(count);
    });
    slider->touchDownFunc = owner.guard([this](bool down, Slider&) {
      if (held) held(down);
    });
  }
}

void CountChooser::setRange(std::int64_t most, int fallback) {
  // With a most of 7 and a default of 1 the range is 1 to 7; with 0 or less, everything is 0.
  maxChange = std::max<std::int64_t>(most, 0);
  defValue = fallback;
  if (slider) {
    slider->Init(maxChange);
    slider->SetMinValue(start());
    slider->SetCurValue(start());
  }
  if (field) field->txt = std::to_string(start());
  if (changed) changed(start());
}

// Leaves the field's text alone, because filter and done hand that text back themselves.
void CountChooser::show(std::int64_t count) {
  if (slider) slider->SetCurValue(count);
  if (changed) changed(count);
}

std::string CountChooser::filter(const std::string& typed) {
  const std::string digits = Global::FilterStringToNumberStr(typed);
  // With a maximum of 20, typed 35 becomes 20 and 007 becomes 7. Digits that parseInteger cannot
  // turn into a number count as the maximum.
  const std::int64_t count =
      std::clamp<std::int64_t>(digits.empty() ? 0 : Text::parseInteger(digits).value_or(maxChange), 0, maxChange);
  show(count);
  // Zero is returned as empty text, so the player can clear the field and type a new number.
  return count == 0 ? "" : std::to_string(count);
}

std::string CountChooser::done(const std::string& text) {
  // Text with digits has been through filter while it was typed, so it is kept.
  if (!Global::FilterStringToNumberStr(text).empty()) return text;
  show(start());
  return std::to_string(start());
}

}  // namespace vellgard
