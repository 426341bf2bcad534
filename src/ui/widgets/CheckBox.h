// A silent tick box with its caption beside it, and the radio button built on it.
#pragma once

#include "ui/widgets/SimpleUIObj.h"

namespace vellgard {

class RadioButtonController;

class CheckBox : public SimpleUIObj {
  VG_CLASS(CheckBox, SimpleUIObj)

  CheckBox();

  bool toggleBool = false;

  void Draw() override;
  void Choose() { toggleBool = true; }

 protected:
  /// Shows the box in that state and returns the state after this GUI event.
  bool runToggle(bool on);
};

class RadioButton : public CheckBox {
  VG_CLASS(RadioButton, CheckBox)

  RadioButton();

  void Draw() override;
  void SetController(Ref<RadioButtonController> owner) { controller = std::move(owner); }

 private:
  Ref<RadioButtonController> controller;
};

class RadioButtonController : public engine::Tracked {
 public:
  void Insert(Ref<RadioButton> button);
  void Clear() { buttonArray.clear(); }
  void ChooseButton(Ref<RadioButton> button) { chosen_ = std::move(button); }
  Ref<RadioButton> choosedBtn() const { return chosen_; }
  /// -1 if the chosen button is not one of the list.
  int GetChoosedId() const;

 private:
  std::vector<Ref<RadioButton>> buttonArray;
  Ref<RadioButton> chosen_;
};

}  // namespace vellgard
