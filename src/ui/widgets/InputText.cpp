/*
 * Binds one field at a time to the soft keyboard and carries the typed text back into it.
 * `inner_Click` opens the keyboard and makes the field the shared `activeTarget`; from then on
 * that field's `Draw` polls the keyboard, runs new text through `accept` and calls `finishInput`
 * once the keyboard is gone. Typed text lands in `lastStr` first and is then copied to `txt`, so a
 * field has to keep being drawn while it is edited.
 */
#include "ui/widgets/InputText.h"

#include "account/TBHook.h"
#include "app/GameMain.h"
#include "core/Text.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/InputUtil.h"

namespace vellgard {
namespace {

constexpr char kAltarBackground[] = "Textures/UI/decoration/altar_input";
constexpr float kHintOpacity = 0.5f;

/// The frame in which the keyboard last went away, and whether the current press is what sent it.
std::int64_t keyboardHiddenInFrame = -1;
bool pressHidKeyboard = false;

bool onLoginScreen() {
  const auto menu = MenuMgr::exists() ? MenuMgr::Instance().GetCurMenu() : nullptr;
  return menu && menu->menuName == "LoginMenu";
}

/// On iOS a tap that finds the keyboard up only puts it away, and taps less than a second apart count as one.
bool tapMayOpenKeyboard() {
  if (!engine::device::isIOS()) return true;
  auto& lastTap = TBHook::getInstance().keyboardTime;
  // A refused tap leaves `lastTap` as it was, so quick tapping cannot put off the next accepted
  // tap for ever. The login screen skips this wait, but not the test below.
  if (GameMain::unixtime() - lastTap < 1 && !onLoginScreen()) return false;
  lastTap = GameMain::unixtime();
  return !pressHidKeyboard;
}

}  // namespace

VG_DESCRIBE(InputText) {
  VG_FIELDS(maxChar, hint, AutoChangeStatus, activeBackground, normalBackground, isMultiLine, isReadEnd);
  description.field("keyboard", &Self::type);
  description.key("prompt", [](InputText& field, const engine::Data& data) { field.hint = templateText(data.text()); });
}
VG_DESCRIBE(TextField) {}
VG_DESCRIBE(PasswordField) {}

InputText::InputText() { mystyle = themeStyle("input"); }

InputText::~InputText() {
  if (isActiveTarget() && keyboard) std::exchange(keyboard, nullptr)->close();
}

void InputText::Init() {
  AutoChangeStatus = true;
  isReadEnd = false;
  TBHook::getInstance();
}

void InputText::Draw() {
  if (!handlesEvent()) return;
  applyFont();
  prot_calcScreenRect();
  if (isActiveTarget()) {
    // Read before the check for the end, so that the last letters typed still get into `lastStr`.
    readKeyboard();
    if (!keyboard || !keyboard->active()) {
      keyboardHiddenInFrame = engine::clock::frameCount();
      finishInput(keyboard && keyboard->done() ? DT_DONE : DT_HIDE);
    }
  }
  // Comes after the check above, so that a press in the very frame the keyboard went away is
  // recognised; the tap that follows asks `pressHidKeyboard`.
  if (Gui::eventType() == engine::GuiEventType::MouseDown)
    pressHidKeyboard = keyboardHiddenInFrame == engine::clock::frameCount();
  if (Gui::clicked(this, rect)) onTap();
  if (IsPaint()) paint();
}

void InputText::onTap() {
  if (tapMayOpenKeyboard()) inner_Click(true);
}

void InputText::paint() {
  const std::string shown = shownText();
  Style style = mystyle;
  if (shown.empty() && !isActiveTarget()) {
    style.normal.textColor = style.normal.textColor.value_or(Color::black()).withAlpha(kHintOpacity);
    return Gui::label(rect, {hint, image, tips}, style);
  }
  style.text.leftToRight = readsLeftToRight(shown);
  engine::Content shownContent(shown, image, tips);
  shownContent.caret = isActiveTarget();
  shownContent.selected = isActiveTarget() && keyboard && keyboard->selected();
  if (style.text.wrap) {
    if (isActiveTarget() && style.heightOf(shownContent, rect.width) > rect.height)
      style.text.align = engine::Align::BottomLeft;
  } else if ((isReadEnd || isActiveTarget()) && style.widthOf(shownContent) > rect.width) {
    style.text.align = engine::Align::Right;
  } else if (!isActiveTarget() && style.text.fit == engine::Fit::Clip) {
    // Idle, a text too long for the box shows its start and ends in an ellipsis, not in half a letter.
    style.text.fit = engine::Fit::Ellipsis;
  }
  Gui::label(rect, shownContent, style);
}

// Cuts twice, as the filter may return more than it was given. With `maxChar` 3 and
// `FilterInputForNumber`, "0075" is cut to "007" and becomes "7".
std::string InputText::accept(std::string_view text) const {
  std::string cut = Text::substring(text, 0, maxChar);
  return filterInputFunc ? Text::substring(filterInputFunc(std::string(txt), cut), 0, maxChar) : cut;
}

void InputText::readKeyboard() {
  // Holds on to the session, since the filter called below could replace the shared `keyboard`.
  const auto session = keyboard;
  if (!session) return;
  if (session->text() != lastStr) {
    lastStr = accept(session->text());
    if (session->text() != lastStr) session->setText(lastStr);
  }
  txt = lastStr;
}

void InputText::showBackground(const std::string& path) {
  if (AutoChangeStatus) SetBackground(Picture::load(isAltarMenu ? kAltarBackground : path));
}

void InputText::inner_Click(bool tapped) {
  if (isActiveTarget()) return;
  showBackground(activeBackground);
  if (startInput) startInput();
  // The old field takes its last text while `keyboard` is still its own; opening first would read
  // the new session into it.
  if (const Ref<InputText> other = activeTarget) {
    other->readKeyboard();
    other->finishInput(DT_FOCUSOUT);
  }
  // Both start out equal to the text the keyboard opens with, so the first reading finds nothing
  // new.
  lastStr = txt = accept(txt);
  const auto kind = engine::KeyboardType(std::clamp(type, 0, int(engine::KeyboardType::Email)));
  keyboard = engine::Keyboard::open(txt, {.type = kind, .multiline = isMultiLine, .secure = isSecure()});
  TBHook::getInstance().setKeyBoard(keyboard);
  activeTarget = this;
  if (tapped && handleTextClicked) handleTextClicked();
}

void InputText::leaveKeyboard() {
  showBackground(normalBackground);
  if (!isActiveTarget()) return;
  activeTarget = nullptr;
  keyboard = nullptr;
}

// Takes its result from `lastStr`, so a `txt` written directly since the last reading is replaced.
// The keyboard is let go first, which leaves the callbacks free to open it for another field.
void InputText::finishInput(FinishReason reason) {
  leaveKeyboard();
  if (inputDoneFunc) lastStr = inputDoneFunc(lastStr);
  txt = lastStr;
  // What the field's end does may close the screen and the field with it, so nothing is read from it afterwards.
  const auto ended = endInput;
  const auto returned = reason == DT_DONE ? onReturn : nullptr;
  if (ended) ended(std::string(txt));
  if (returned) returned();
}

void InputText::closeActiveInput() {
  // The handle stays set: the field's next `Draw` needs it to read the last text and to tell done
  // from hidden.
  if (keyboard) keyboard->close();
  TBHook::getInstance().setKeyBoard(nullptr);
}

void InputText::clearKeyboardTxt() {
  if (keyboard) keyboard->setText({});
}

void InputText::setKeyboardTxt(const std::string& text) {
  if (keyboard && isActiveTarget()) keyboard->setText(text);
}

// "a012" gives "12"; "0" and a text without digits give an empty field.
std::string InputText::FilterInputForNumber(const std::string&, const std::string& typed) {
  const std::int64_t value = InputUtil::digitsValue(typed);
  return value > 0 ? std::to_string(value) : "";
}

void TextField::SetTxt(std::string text) {
  ClearField();
  txt = std::move(text);
  setKeyboardTxt(txt);
}

void TextField::ClearField() {
  setKeyboardTxt({});
  txt.clear();
}

// Runs neither `endInput` nor `onReturn`, whatever the reason, and finishes `txt` without touching
// `lastStr`.
void PasswordField::finishInput(FinishReason) {
  leaveKeyboard();
  if (inputDoneFunc) txt = inputDoneFunc(txt);
}

std::string PasswordField::shownText() const { return std::string(std::size_t(Text::length(txt)), '*'); }

bool InputText::pressedOnItself() const { return engine::Input::pointerPressed() && rect.contains(Gui::pointer()); }

}  // namespace vellgard
