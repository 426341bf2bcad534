/*
 * Drives the chat input bar along two paths that meet in one handler. Commands are first recorded
 * in the shared State where a screen may need them, then go to the plug-in on Android; elsewhere
 * the record is all that happens. Callbacks from the plug-in enter through javaCallBack, which
 * turns an id into an action name, while a bar drawn by the game reports through act. Both end in
 * handleAction, so setAcitionHandler has to run before either can deliver anything.
 */
#include "account/TChatBarMgr.h"

#include "core/Text.h"
#include "core/Util.h"
#include "engine/device/Device.h"
#include "engine/device/Plugin.h"

namespace vellgard {

namespace {

// The order is the plug-in's numbering: callback id 1 is the first entry and 9 the last, so moving
// or inserting an entry changes what an id means.
constexpr const char* kActions[] = {TChatBarMgr::AC_SEND,
                                    TChatBarMgr::AC_IME_BACKPRESS,
                                    TChatBarMgr::AC_CHATBAR_BACKPRESS,
                                    TChatBarMgr::AC_IME_SEND,
                                    TChatBarMgr::AC_PLUS_BTN_CLICK,
                                    TChatBarMgr::AC_POS_CHANGED,
                                    TChatBarMgr::AC_KEYBOARD_SHOWED,
                                    TChatBarMgr::AC_KEYBOARD_HIDDEN,
                                    TChatBarMgr::AC_ON_RESUME};
// Ids 1 to 5 pass their payload on as text, 6 passes a number, and 7 to 9 pass nothing.
constexpr int kPositionChanged = 6, kLastWithText = 5;

std::string flag(bool value) { return value ? "True" : "False"; }

/// The chat manager is asked for afresh at every call, as the plug-in may have made a new one.
engine::Value callChatManager(std::string_view method, engine::plugin::Arguments arguments = {}) {
  // The empty value is also an answer: getInputText takes it as the sign to use the text kept in
  // State.
  if (!engine::device::isAndroid()) return {};
  engine::plugin::call(TChatBarMgr::kChatManagerClass, "getInstance");
  return engine::plugin::call(TChatBarMgr::kChatManagerClass, method, std::move(arguments));
}

}  // namespace

TChatBarMgr::State& TChatBarMgr::state() {
  static State bar;
  return bar;
}

void TChatBarMgr::act(const std::string& type, const std::string& data) {
  if (state().handler) state().handler->handleAction(type, data);
}

void TChatBarMgr::callAndroidAction(int code, const std::vector<std::string>& arguments) {
  if (!engine::device::isAndroid()) return;
  engine::log::info("TChatBarMgr callAndroidAction:{} params Count:{}", code, arguments.size());
  callChatManager("callAction", {code, engine::Value::box(arguments)});
}

void TChatBarMgr::setAcitionHandler(IActionHandler* handler) {
  // The handler is held as a plain pointer, here and on Android in the scene object as well. Null
  // is allowed and makes both paths drop their actions.
  state().handler = handler;
  if (!engine::device::isAndroid()) return;
  TChatBehaviour::getInstance().setAcitionHandler(handler);
  // The plug-in addresses its callbacks by these two names, so the second has to stay equal to the
  // method listed in VG_MESSAGES. The call above has already created the object by the time the
  // plug-in learns its name.
  callChatManager("setLoomParams", {std::string(TChatBehaviour::BehaviourName), std::string("javaCallBack")});
}

void TChatBarMgr::ask(KeyboardAsk keyboard) {
  ++state().keyboardAsks;
  state().keyboardAsk = keyboard;
}

void TChatBarMgr::showChatBar(bool showKeyboard) {
  state().shown = true;
  // A bar that opens without its keyboard leaves a keyboard that is up as it is.
  ask(showKeyboard ? KeyboardAsk::Show : KeyboardAsk::Leave);
  if (engine::device::isAndroid()) engine::log::info("---------> showChatBar");
  callAndroidAction(OPEN_CHATBAR, {flag(showKeyboard)});
}

void TChatBarMgr::closeChatBar() {
  state().shown = false;
  ask(KeyboardAsk::Hide);
  callAndroidAction(CLOSE_CHATBAR, {});
}

void TChatBarMgr::showChatInputKeyBoard(bool show) {
  // False means Hide here, whereas in showChatBar it means Leave; only this call and closeChatBar
  // ask for the keyboard to be put away.
  ask(show ? KeyboardAsk::Show : KeyboardAsk::Hide);
  callAndroidAction(SHOW_KEYBOARD, {flag(show)});
}

void TChatBarMgr::SetMaxChars(int count) {
  state().maxChars = count;
  callAndroidAction(SET_MAXCHAR, {std::to_string(count)});
}

void TChatBarMgr::SetText(const std::string& text) {
  state().text = text;
  callAndroidAction(SET_TEXT, {text});
}

void TChatBarMgr::setSendButtonText(const std::string& text) {
  state().sendText = text;
  callAndroidAction(SET_BTN_TEXT, {text});
}

void TChatBarMgr::setSize(int width, int height) {
  callAndroidAction(SET_SIZE, {std::to_string(width), std::to_string(height)});
}

void TChatBarMgr::setPlusButtonTextWithTag(const std::string& tag, const std::string& text) {
  callAndroidAction(SET_PLUS_BTN_TEXT, {tag, text});
}

void TChatBarMgr::setPlusButtonVisibility(const std::string& tag, int visibility) {
  // Only 0 counts as shown in the kept flag; 8 or another number clears it.
  state().plus = visibility == 0;
  callAndroidAction(SET_PLUS_BTN_VISIBILITY, {tag, std::to_string(visibility)});
}

void TChatBarMgr::SetHint(const std::string& hint) {
  state().hint = hint;
  callAndroidAction(SET_HINT, {hint});
}

// These two settings have methods of their own in the plug-in instead of a "callAction" code, so
// they pass a real boolean and leave nothing in State.
void TChatBarMgr::setIMEAutoHideWithSend(bool hide) { callChatManager("setIMEAutoHideWithSend", {hide}); }
void TChatBarMgr::setAutoClearAfterSend(bool clear) { callChatManager("setAutoClear", {clear}); }

std::string TChatBarMgr::getInputText() {
  // A phone without the plug-in's bar types into the game's own, whose text is kept here.
  const engine::Value typed = callChatManager("getInputText");
  return typed.isText() ? typed.toString() : state().text;
}

void TChatBarMgr::setInputText(const std::string& text) {
  state().text = text;
  callChatManager("setInputText", {text});
}

VG_DESCRIBE(TChatBehaviour) { VG_MESSAGES(javaCallBack); }

TChatBehaviour& TChatBehaviour::getInstance() {
  static Ref<TChatBehaviour> instance;
  if (!instance) instance = &engine::Node::create(BehaviourName).add<TChatBehaviour>();
  return *instance;
}

void TChatBehaviour::OnCreate() { engine::scene::keep(node()); }

void TChatBehaviour::callHandler(const std::string& type, const std::string& data) {
  if (_handler) _handler->handleAction(type, data);
}

void TChatBehaviour::javaCallBack(const std::string& content) {
  // Only the first colon splits, so a message may hold more: "1:see you at 10:30" gives id 1 and
  // the text "see you at 10:30". Content without a colon is dropped.
  const std::size_t colon = content.find(':');
  if (colon == std::string::npos) return;
  const std::string payload = content.substr(colon + 1);
  const auto id = Text::parseInteger(content.substr(0, colon));
  engine::log::info("TChatBehaviour payload:{}", payload);
  // Keeps the index into kActions within bounds: an id such as 0 or 10, or one that is no number,
  // ends here.
  if (!id || *id < 1 || *id > std::ssize(kActions)) return;
  engine::log::info("TChatBehaviour id:{}", *id);
  if (*id <= kLastWithText) return callHandler(kActions[*id - 1], payload);
  // "6:240" arrives as "240" and "6:abc" as "0", so the handler gets a readable number in both
  // cases.
  if (*id == kPositionChanged)
    return callHandler(kActions[*id - 1], std::to_string(Text::parseInteger(payload).value_or(0)));
  callHandler(kActions[*id - 1], {});
}

}  // namespace vellgard
