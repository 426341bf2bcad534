/*
 * Implements the pane controls on top of the basic buttons, toggles, inputs and sliders. Each
 * control keeps its own state and brings the basic widgets into line with it. In the number
 * chooser, typing, sliding and the two limit buttons all end in SetNumber, which updates both
 * widgets and then reports a change.
 */
#include "Views/Common/VistaInputWidgets.h"

namespace vellgard::Views::Common {

VG_DESCRIBE(VistaTextureButton) { VG_FIELDS(normalTexture, hoverTexture, pressedTexture, disableTexture, pixelSnap); }
VG_DESCRIBE(VistaToogles) { VG_FIELDS(toggles, value, eventReceiver, functionName, onChange); }
VG_DESCRIBE(VistaCheckBox) {
  VG_FIELDS(uiTexture, unCheckedTex, checkedTex, pixelSnap);
  VG_MESSAGES(OnClick);
}
VG_DESCRIBE(UiInputSlider) {
  VG_FIELDS(MaxButton, MinButton, Input, Slider);
  description.key("size", readPaneSize);
}

void VistaTextureButton::OnFieldsSet() {
  Super::OnFieldsSet();
  // SetState writes its pictures over the style's normal background, so the original has to be
  // kept before the first state is set.
  if (!normalTexture) normalTexture = style.normal.background;
}

void VistaTextureButton::SetState(State state, bool immediate) {
  Super::SetState(state, immediate);
  const engine::Picture& face =
      *std::array{&normalTexture, &hoverTexture, &pressedTexture, &disableTexture}[int(state)];
  if (!face) return;
  style.normal.background = face;
  if (pixelSnap) size = face.size();
}

void VistaTextureButton::clicked() {
  // A click that arrives while another texture button's click is still being handled is dropped,
  // as is one on a disabled button.
  if (current || !isEnabled()) return;
  current = this;
  SetState(State::Normal, true);
  engine::log::contain(node().name, [this] { Super::clicked(); });
  current = nullptr;
}

void VistaToogles::OnCreate() {
  for (int index = 0; const Ref<PaneToggle>& toggle : toggles) {
    toggle->node().name = fmt::format("Toggle_{}", index);
    // Writing the value directly, rather than through SetValue, is what keeps a tap from being
    // announced.
    toggle->onClick.set(guard([this, index] { toggles[value = index]->setValue(true); }));
    ++index;
  }
}

void VistaToogles::SetValue(int index) {
  if (std::exchange(value, index) == index) return;
  if (!onChange.empty())
    onChange.run(*this);
  else if (eventReceiver && !functionName.empty())
    eventReceiver->send(functionName, true);
}

void VistaCheckBox::Init(bool isChecked, std::function<void(bool)> onClickAction) {
  setChecked(isChecked);
  onClick = std::move(onClickAction);
}

void VistaCheckBox::setChecked(bool isChecked) {
  mIsChecked = isChecked;
  const engine::Picture& face = isChecked ? checkedTex : unCheckedTex;
  if (!uiTexture || !face) return;
  uiTexture->picture = face;
  if (pixelSnap) uiTexture->fitToPicture();
}

void VistaCheckBox::OnClick() {
  setChecked(!mIsChecked);
  // The state has already been flipped, so negating it gives the callback the state before the
  // tap.
  if (onClick) onClick(!mIsChecked);
}

void UiInputSlider::OnCreate() {
  Slider->onChange.set([this] { takeSlider(); });
  Input->onChange.set([this] {
    if (!Input->text.empty()) takeText();  // an emptied field waits for more typing
  });
  Input->onSubmit.set([this] { takeText(); });
  Input->onSelect = [this](bool selected) {
    if (!selected) takeText();
  };
  if (MinButton) MinButton->onClick.set([this] { SetNumber(_minValue); });
  if (MaxButton) MaxButton->onClick.set([this] { SetNumber(_maxValue); });
}

void UiInputSlider::Init(std::int64_t minVal, std::int64_t maxVal, engine::KeyboardType keyboardType) {
  // The limits are set before the number, because SetNumber places the slider by them. On a new
  // component a minimum of 0 calls no listener, as the current value is 0 already.
  _minValue = minVal;
  _maxValue = maxVal;
  Input->keyboardType = keyboardType;
  Input->integersOnly = true;
  SetNumber(minVal);
}

void UiInputSlider::takeSlider() {
  const double length = double(_maxValue) - double(_minValue);
  // With limits 10 and 50, a slider at 0.25 gives 0.25 * 40 + 10 = 20. The length is taken in
  // double because the difference of two 64-bit limits could overflow.
  if (!syncing_) SetNumber(engine::saturate<std::int64_t>(Slider->value() * length + double(_minValue)));
}

void UiInputSlider::takeText() {
  // With limits 10 and 50, a typed 75 becomes 50 and a typed 3 becomes 10.
  if (!syncing_) SetNumber(std::max(_minValue, std::min(Value(Input->text).toInt64(), _maxValue)));
}

void UiInputSlider::SetNumber(std::int64_t number) {
  const double length = double(_maxValue) - double(_minValue);
  // Equal limits leave one choice: the number is that limit and the slider stands at its end,
  // which also avoids a division by zero.
  if (length == 0) number = _maxValue;
  syncing_ = true;
  Slider->setValue(length == 0 ? 1 : float((double(number) - double(_minValue)) / length));
  Input->setValue(std::to_string(number));
  syncing_ = false;
  if (std::exchange(_currentValue, number) != number && onCurrentValueChanged) onCurrentValueChanged(number);
}

}  // namespace vellgard::Views::Common
