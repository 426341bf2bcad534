/*
 * Passes a tick state through runToggle on each GUI event and stores what comes back. A radio
 * button takes that state from its controller instead, so choosing one unticks the others of that
 * controller when they next draw.
 */
#include "ui/widgets/CheckBox.h"

#include "app/Datas.h"

namespace vellgard {

VG_DESCRIBE(CheckBox) { VG_FIELDS(toggleBool); }
VG_DESCRIBE(RadioButton) {}

CheckBox::CheckBox() { mystyle = themeStyle("check"); }

bool CheckBox::runToggle(bool on) {
  constexpr float kLargestBox = 48, kGap = 12;
  if (IsPaint()) {
    if (!category.empty() && !content.empty()) txt = Datas::getArString(category + "." + content);
    applyFont();
    // In a 200 by 60 rectangle the box is 48 a side, and the caption starts 60 in and is 140 wide.
    const float side = std::min({rect.width, rect.height, kLargestBox});
    Gui::draw({rect.x, rect.center().y - side / 2, side, side}, {}, mystyle, {.on = on});
    Style caption = mystyle;
    caption.normal.background = {};
    Gui::label({rect.x + side + kGap, rect.y, rect.width - side - kGap, rect.height}, txt, caption);
  }
  // Acts as an exclusive or: a click flips the state, anything else returns it unchanged.
  return on != Gui::clicked(this, rect);
}

void CheckBox::Draw() {
  if (handlesEvent()) toggleBool = runToggle(toggleBool);
}

RadioButton::RadioButton() { mystyle = themeStyle("radio"); }

void RadioButton::Draw() {
  if (!visible) return;
  const bool chosen = controller && controller->choosedBtn() == this;
  // A click on the chosen button would turn it off; `|| chosen` keeps it on.
  toggleBool = runToggle(chosen) || chosen;
  if (toggleBool && controller) controller->ChooseButton(this);
}

void RadioButtonController::Insert(Ref<RadioButton> button) {
  button->SetController(this);
  buttonArray.push_back(std::move(button));
}

int RadioButtonController::GetChoosedId() const {
  const auto found = std::find(buttonArray.begin(), buttonArray.end(), chosen_.get());
  return chosen_ && found != buttonArray.end() ? int(found - buttonArray.begin()) : -1;
}

}  // namespace vellgard
