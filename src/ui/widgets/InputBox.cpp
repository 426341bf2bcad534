/*
 * Moves a box's text between a button and the platform's input bar. `onfocus` tells which of the
 * two holds it: `inner_Click` hands the text to the bar and empties the button, `Done` brings it
 * back, and `GetText` and `SetText` work on whichever side has it. `Init` comes first, as drawing
 * and editing use the button unchecked.
 */
#include "ui/widgets/InputBox.h"

#include "account/bridge/NativeCaller.h"
#include "core/Global.h"
#include "engine/device/Device.h"

namespace vellgard {

VG_DESCRIBE(InputBox) { VG_FIELDS(button, Guid, activeBackground, normalBackground); }

void InputBox::Init() {
  if (!button) ensureChild(button, "button").mystyle = themeStyle("input");
  onfocus = false;
  button->SetDisabled(false);
  button->OnClick = guard([this] { inner_Click(); });
}

void InputBox::Draw() {
  if (!handlesEvent()) return;
  button->font = font;
  button->rect = rect;
  // The Android bar is always on screen, so there the owner starts editing with SetFocus.
  if (!engine::device::isAndroid()) button->Draw();
}

void InputBox::inner_Click() {
  currentInputBox = this;
  onfocus = true;
  button->SetBackground(Picture::load(activeBackground));
  button->SetDisabled(true);
  const Rect area = Global::LoomSizeToReal(rect);
  NativeCaller::getInstance().ShowInputBoxAt(area.x, area.y, area.width, area.height, Guid);
  // `onfocus` is already true, so this fills the bar and not the button just emptied.
  SetText(std::exchange(button->txt, {}));
  if (ActiveClick) ActiveClick();
}

void InputBox::Done() {
  currentInputBox = nullptr;
  // Must come before `onfocus` is cleared, or `GetText` would return the button's own text.
  button->txt = GetText();
  onfocus = false;
  button->SetBackground(Picture::load(normalBackground));
  button->SetDisabled(false);
  NativeCaller::getInstance().HideInputBox();
}

std::string InputBox::GetText() const { return onfocus ? NativeCaller::getInstance().GetInputBoxText() : button->txt; }

void InputBox::SetText(const std::string& text) {
  if (onfocus)
    NativeCaller::getInstance().SetInputBoxText(text);
  else
    button->txt = text;
}

void InputBox::ChangeInputBoxAt(float x, float y, float width, float height) {
  NativeCaller::getInstance().ChangeInputBoxAt(x, y, width, height);
}

void InputBox::OutInputBox_OnPop() {
  // A handle of its own, since `Done` clears `currentInputBox` before the callback is looked up.
  const Ref<InputBox> box = currentInputBox;
  if (!box) return;
  box->Done();
  if (box->OnOutInputBox) box->OnOutInputBox();
}

}  // namespace vellgard
