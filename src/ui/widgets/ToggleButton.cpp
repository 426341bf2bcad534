/*
 * A click goes through SetSelected, which reports the new state to both callbacks. A group
 * occupies the second one, so a member's change, by click or by code, comes back to
 * setSelectedButton, which deselects the former member and reports the new one.
 */
#include "ui/widgets/ToggleButton.h"

#include "ui/widgets/ButtonFace.h"

namespace vellgard {

VG_DESCRIBE(ToggleButton) {
  VG_FIELDS(lockValue, btnDesc, hasDesc);
  description.field("selected", &Self::selected_);
}

ToggleButton::ToggleButton() { mystyle = themeStyle("toggle"); }

void ToggleButton::SetSelected(bool value) {
  if (value == selected_ || lockValue) return;
  selected_ = value;
  if (const auto changed = valueChangedFunc) changed(value);
  if (const auto changed = valueChangedFunc2) changed(*this, value);
}

void ToggleButton::SetDesc(std::string text) {
  constexpr float kGap = 10, kWidth = 120, kHeight = 40;
  Label& label = ensureChild(btnDesc, "btnDesc");
  label.txt = std::move(text);
  label.rect = {rect.xMax() + mystyle.overflow.right + kGap, rect.y, kWidth, kHeight};
}

void ToggleButton::Draw() {
  if (!handlesEvent()) return;
  applyFont();
  prot_calcScreenRect();
  if (IsPaint()) drawStyled(rect, {txt, image}, mystyle, {.on = selected_});
  if (Gui::clicked(this, rect)) {
    // A locked toggle, or a group's current member, ends as it was and makes no sound.
    const bool before = selected_;
    SetSelected(!before);
    if (selected_ != before) playTapSound();
  }
  if (hasDesc) drawAll(btnDesc);
}

void RadioGroup::addButton(Ref<ToggleButton> button) {
  // Clicking the current member first deselects it, and this handler selects it again at once.
  button->valueChangedFunc2 = guard([this](ToggleButton& member, bool state) {
    if (state)
      setSelectedButton(member);
    else if (currentButton == &member)
      member.SetSelected(true);
  });
  childs.push_back(std::move(button));
}

void RadioGroup::setSelectedButton(Ref<ToggleButton> button, bool sendChangeEvent) {
  if (!button) return;
  // The new member is recorded before any state changes: the handler then does not undo the former
  // one's deselection, and the nested call from selecting the new one finds no change and reports
  // nothing.
  const Ref<ToggleButton> previous = std::exchange(currentButton, button);
  const bool changes = previous.get() != button.get();
  if (previous && changes) previous->SetSelected(false);
  button->SetSelected(true);
  if (changes && sendChangeEvent && buttonChangedFunc) buttonChangedFunc(*button);
}

void RadioGroup::SetDisable(bool flag) {
  for (const auto& child : childs)
    if (child) child->SetDisabled(flag);
}

void RadioGroup::SetVisible(bool flag) {
  for (const auto& child : childs)
    if (child) child->SetVisible(flag);
}

}  // namespace vellgard
