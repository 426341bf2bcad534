// The pane layer's own controls: a button of whole pictures, a toggle group, a check box and a number chooser.
#pragma once

#include "Views/Common/Panes.h"

namespace vellgard::Views::Common {

/// A button whose face is a different picture in each state.
class VistaTextureButton : public PaneButton {
  VG_CLASS(VistaTextureButton, PaneButton)

  /// The button whose click is being handled; no other takes one meanwhile.
  static inline Ref<VistaTextureButton> current;

  /// An empty one leaves the face as it is; the normal one is by default that of the style.
  engine::Picture normalTexture, hoverTexture, pressedTexture, disableTexture;
  /// Takes each picture's own size.
  bool pixelSnap = false;

  void SetState(State state, bool immediate) override;
  void clicked() override;
  void OnFieldsSet() override;
  void OnEnable() override { SetState(isEnabled() ? State::Normal : State::Disabled, true); }
};

/// Tells by index which of a group of toggles is chosen.
class VistaToogles : public Component {
  VG_CLASS(VistaToogles, Component)

  std::vector<Ref<PaneToggle>> toggles;
  /// Gets the message `functionName` when `onChange` is empty.
  Ref<Node> eventReceiver;
  std::string functionName = "OnActivate";
  Actions onChange;

  int GetValue() const { return value; }
  /// Announces the change; a tap does not.
  void SetValue(int index);

  void OnCreate() override;

 private:
  int value = 0;
};

class VistaCheckBox : public Component {
  VG_CLASS(VistaCheckBox, Component)

  Ref<PaneImage> uiTexture;
  engine::Picture unCheckedTex, checkedTex;
  bool pixelSnap = false;

  /// The callback gets the state before the tap: true when the box has just been unticked.
  void Init(bool isChecked, std::function<void(bool)> onClickAction);
  /// A tap on the box, or on the caption that goes with it.
  void OnClick();

 private:
  void setChecked(bool isChecked);

  bool mIsChecked = false;
  std::function<void(bool)> onClick;
};

/// A text field and a slider that choose one number together.
class UiInputSlider : public Component {
  VG_CLASS(UiInputSlider, Component)
  using OnCurrentValueChanged = std::function<void(std::int64_t)>;

  Ref<PaneButton> MaxButton, MinButton;
  Ref<PaneInput> Input;
  Ref<PaneSlider> Slider;
  OnCurrentValueChanged onCurrentValueChanged;

  void Init(std::int64_t minVal, std::int64_t maxVal,
            engine::KeyboardType keyboardType = engine::KeyboardType::NumberPad);
  /// Not clamped.
  void SetDefaultNumber(int number) { SetNumber(number); }
  std::int64_t currentValue() const { return _currentValue; }
  std::int64_t GetCurrentVal() const { return _currentValue; }

  void OnCreate() override;

 private:
  void SetNumber(std::int64_t number);
  void takeSlider();
  void takeText();

  std::int64_t _minValue = 0, _maxValue = 0, _currentValue = 0;
  /// The controls' own change notices are ignored while they are being brought into step.
  bool syncing_ = false;
};

}  // namespace vellgard::Views::Common
