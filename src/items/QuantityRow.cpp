/*
 * Keeps a slider and a number field in step on one quantity. Input from either ends in choose,
 * which clamps the value, moves the slider and calls quantityChanged for the derived row. The
 * slider's handler also rewrites the field's text, while the field's own handlers return the text
 * it should show. The upper limit comes from setRange and starts at 0.
 */
#include "items/QuantityRow.h"

#include "app/Phrases.h"
#include "core/Global.h"
#include "core/Text.h"
#include "items/ItemSupport.h"

namespace vellgard {

VG_DESCRIBE(QuantityRow) { VG_FIELDS(owned, frame, line, btnDetail, slider, count, defValue); }

void QuantityRow::Init() {
  Super::Init();
  // The slider stands for both controls: where it exists, the number field is used without a test
  // of its own.
  if (!slider) return;
  slider->valueChangedFunc = guard([this](std::int64_t value) { handlerSliderValueChanged(value); });
  slider->touchDownFunc = guard([this](bool isDown, Slider&) { handlerSliderTouchDown(isDown); });
  count->Init();
  count->type = InputText::kNumberPad;
  count->filterInputFunc = [this](const std::string&, const std::string& typed) {
    return handlerFilterInputFunc(typed);
  };
  count->inputDoneFunc = [this](const std::string& text) { return handlerInputDoneFunc(text); };
}

void QuantityRow::setRange(int most, std::int64_t chosen) {
  // A limit below the lowest quantity is raised to it: with defValue 1 and most 0 the range is 1
  // to 1, and placeQuantity hides the controls.
  most_ = std::max(most, defValue);
  if (slider) {
    slider->Init(most_);
    slider->SetMinValue(defValue);
  }
  // Raised to defValue here and capped in choose: for a range of 1 to 5, a chosen 9 becomes 5 and
  // a chosen 0 becomes 1.
  handlerSliderValueChanged(std::max<std::int64_t>(chosen, defValue));
  placeQuantity();
}

void QuantityRow::showQuantity(bool shown) {
  quantityShown_ = shown;
  placeQuantity();
}

void QuantityRow::placeQuantity() {
  if (slider) slider->visible = count->visible = quantityShown_ && most_ > defValue;
}

/// A field that is being typed in may stand below the slider's lowest value, at 0.
void QuantityRow::choose(std::int64_t value) {
  // Clamped while still 64 bits wide, so that a huge value ends at most_ instead of wrapping when
  // it is narrowed.
  quantity_ = int(std::clamp<std::int64_t>(value, 0, most_));
  if (slider) slider->SetCurValue(std::max(quantity_, defValue));
  quantityChanged();
}

void QuantityRow::handlerSliderValueChanged(std::int64_t value) {
  choose(value);
  if (count) count->txt = std::to_string(quantity_);
}

std::string QuantityRow::handlerFilterInputFunc(const std::string& typed) {
  const std::string digits = Global::FilterStringToNumberStr(typed);
  // Digits that do not parse as a number count as the maximum. With most_ at 50, typing "70" gives
  // back "50", and "0" gives back an empty field, so that the player can go on typing.
  choose(digits.empty() ? 0 : Text::parseInteger(digits).value_or(most_));
  return quantity_ == 0 ? "" : std::to_string(quantity_);
}

std::string QuantityRow::handlerInputDoneFunc(const std::string& text) {
  // Once typing ends, an empty field or a 0 falls back to defValue.
  if (handlerFilterInputFunc(text).empty()) choose(defValue);
  return std::to_string(quantity_);
}

void QuantityRow::handlerSliderTouchDown(bool isDown) {
  if (handlerDelegate) handlerDelegate->HandleItemAction("updateable", Hash{{"updateable", isDown ? 0 : 1}});
}

void QuantityRow::showOwned(std::int64_t held) {
  if (owned) owned->txt = captioned("Common.Owned", Global::NumSimlify2(held));
}

void QuantityRow::showFrame(bool dropsGear) {
  if (frame) frame->SetBackground(Picture::load(dropsGear ? "frame_metal_square_equipment" : "frame_metal_square"));
}

void QuantityRow::offerDetail(bool offered, int itemCategory, bool inShop) {
  if (!btnDetail) return;
  btnDetail->visible = offered;
  // The id is copied when the handler is made, so ID must be set before this call, and a row that
  // gets another ID needs the call again.
  btnDetail->OnClick = [id = ID, itemCategory, inShop] {
    const Hash chest{{"ID", id}, {"Category", itemCategory}, {"inShop", inShop}};
    MenuMgr::Instance().PushMenu("ChestDetail", chest, items::kPopUp);
  };
}

}  // namespace vellgard
