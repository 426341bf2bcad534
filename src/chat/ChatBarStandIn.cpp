#include "chat/ChatBarStandIn.h"

#include "account/TChatBarMgr.h"
#include "engine/device/Device.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {

VG_DESCRIBE(ChatInputField) {}

bool ChatInputField::readsLeftToRight(const std::string& shown) const {
  return shown.starts_with('/') || shown.starts_with('@') || Super::readsLeftToRight(shown);
}

void ChatBarStandIn::Init(Ref<ChatInputField> barField, Ref<Button> barSend, Ref<Button> barPlus, int maxChars) {
  field = std::move(barField);
  sendButton = std::move(barSend);
  plusButton = std::move(barPlus);
  field->maxChar = maxChars;
  // The phone's bar tells of its keyboard going down, by a touch elsewhere as much as by a send.
  // A press on the bar's own field is not one of those: a phone's field keeps its keyboard when tapped, and here the
  // keyboard comes back for the same field.
  field->endInput = [this](const std::string& text) {
    TChatBarMgr::setInputText(text);
    if (field->pressedOnItself()) return;
    TChatBarMgr::act(TChatBarMgr::AC_KEYBOARD_HIDDEN);
  };
  sendButton->OnClick = [this](const Value&) { send(); };
  // The bar's own return key sends, as its Send button does.
  field->onReturn = [this] { send(); };
  if (plusButton) plusButton->OnClick = [](const Value&) { TChatBarMgr::act(TChatBarMgr::AC_PLUS_BTN_CLICK); };
  // What was asked of the bar before this copy of it stood anywhere was asked of another.
  keyboardAsksSeen = TChatBarMgr::state().keyboardAsks;
  restingY.clear();
  for (const UIObject* part : parts()) restingY.push_back(part ? part->rect.y : 0);
}

std::array<UIObject*, 3> ChatBarStandIn::parts() const { return {field.get(), sendButton.get(), plusButton.get()}; }

void ChatBarStandIn::send() {
  const std::string text = TChatBarMgr::getInputText();
  TChatBarMgr::setInputText("");
  field->txt.clear();
  TChatBarMgr::act(TChatBarMgr::AC_SEND, text);
}

void ChatBarStandIn::Update(bool overThisScreen, float rise) {
  const auto all = parts();
  for (std::size_t index = 0; index < all.size() && index < restingY.size(); ++index)
    if (all[index]) all[index]->rect.y = restingY[index] - rise;
  const TChatBarMgr::State& bar = TChatBarMgr::state();
  const bool shown = engine::device::isAndroid() && bar.shown && overThisScreen;
  field->SetVisible(shown);
  sendButton->SetVisible(shown);
  if (plusButton) plusButton->SetVisible(shown && bar.plus);
  field->hint = bar.hint;
  sendButton->txt = bar.sendText;
  if (shown && !field->isActiveTarget()) field->txt = bar.text;
  followKeyboardAsks(shown);
}

// The screen asked the phone to show the bar's keyboard, to edit something in it, or to put it away. An ask to show it
// waits until the bar stands over the screen.
void ChatBarStandIn::followKeyboardAsks(bool shown) {
  using Ask = TChatBarMgr::KeyboardAsk;
  const TChatBarMgr::State& bar = TChatBarMgr::state();
  if (bar.keyboardAsks == keyboardAsksSeen || (bar.keyboardAsk == Ask::Show && !shown)) return;
  keyboardAsksSeen = bar.keyboardAsks;
  if (bar.keyboardAsk == Ask::Show && !field->isActiveTarget()) field->openKeyboard();
  if (bar.keyboardAsk == Ask::Hide && field->isActiveTarget()) TextField::closeActiveInput();
}

void ChatBarStandIn::Draw() {
  for (UIObject* part : parts())
    if (part && part->visible) part->Draw();
}

}  // namespace vellgard
