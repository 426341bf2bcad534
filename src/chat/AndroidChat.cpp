/*
 * Connects a screen with the phone's chat bar in both directions. AndroidKeyboard receives the
 * plug-in's actions, renames them and passes them to the AndroidChat that claimed the bar last,
 * whose handleAndroid then calls the screen's callbacks. The other way, changes of menu, tab or
 * toast open or close the bar, and opening it claims it. Callbacks are tested before they are
 * called, and off an Android device opening and closing do nothing.
 */
#include "chat/AndroidChat.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "engine/device/Device.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

constexpr int kDefaultHistoryHeight = 180;
// Keyboard positions up to and including this one leave the history's height alone.
constexpr int kIgnoredPosition = 10;
constexpr int kPlusShown = 0, kPlusHidden = 8;

bool onPhone() { return engine::device::isAndroid(); }

}  // namespace

// The last caller wins, and an earlier screen hears nothing more. The pointer is not owned: a
// listener must be released before it is destroyed.
void AndroidKeyboard::Initialize(AndroidChat* listener) {
  TChatBarMgr::setAcitionHandler(this);
  mListener = listener;
}

void AndroidKeyboard::handleAction(const std::string& type, const std::string& data) {
  if (!mListener) return;
  // The button and the keyboard's own send key become the same event. Names are compared letter
  // for letter, and any other action is dropped.
  if (type == "tchat_ac_send" || type == "tchat_ac_ime_send") return mListener->handleAndroid("send", data);
  if (type == "tchat_ac_pos_changed") return mListener->handleAndroid("position", data);
  if (type == "tchat_ac_keyboard_showed") return mListener->handleAndroid("show", {});
  if (type == "tchat_ac_keyboard_hidden") return mListener->handleAndroid("hide", {});
  if (type == "AC_ON_RESUME") return mListener->handleAndroid("resume", "");
  if (type == "tcaht_ac_chatbar_backpress") return mListener->handleAndroid("backpress", "");
  if (type == "tchat_ac_plus_btn_click") return mListener->handleAndroid("plusclicked", "");
}

std::string AndroidKeyboard::GetText() { return onPhone() ? TChatBarMgr::getInputText() : std::string(); }

void AndroidKeyboard::ShowPlus(bool showPlus) {
  TChatBarMgr::setPlusButtonVisibility("kTagButtonPlus", showPlus ? kPlusShown : kPlusHidden);
}

// The argument plays no part; CloseChatBar is what puts the bar away. The screen claims the bar
// before showing it, so that later actions come here, and sets the texts and the limit again
// because screens share one bar.
void AndroidChat::ShowChatBar(bool /*show*/) {
  if (!onPhone()) return;
  AndroidKeyboard::Instance().Initialize(this);
  AndroidKeyboard::ShowChatBar(false);
  AndroidKeyboard::SetSendButtonText(Datas::getArString("Common.Send_button"));
  AndroidKeyboard::SetMaxChars(140);
  AndroidKeyboard::SetHint(Datas::getArString("Common.MaxCharacters"));
}

// Without a CanShowBar callback the bar is left as it is, neither opened nor closed.
void AndroidChat::ShowChatBar(const NuvexMenu* top) {
  if (!CanShowBar) return;
  if (CanShowBar(top))
    Open();
  else
    CloseChatBar();
}

void AndroidChat::Open() {
  if (!onPhone()) return;
  ShowChatBar(true);
  if (!IsGlobal || !IsJoinAlliance) return;
  // Plus shows only outside the global tab, for an alliance member, with no private conversation
  // open; a screen without IsPrivateDetail counts as having none.
  AndroidKeyboard::ShowPlus(!IsGlobal() && IsJoinAlliance() && (!IsPrivateDetail || !IsPrivateDetail()));
}

void AndroidChat::CloseChatBar() {
  if (onPhone()) AndroidKeyboard::CloseChatBar();
}

void AndroidChat::OnIndexChanged(bool isGlobal, bool isJoinAlliance) {
  if (!onPhone()) return;
  ShowChatBar(true);
  AndroidKeyboard::ShowPlus(isJoinAlliance && !isGlobal);
  // Runs the keyboard-down path by hand, so the new tab gets its full history height and
  // keyboardHidden is called.
  handleAndroid("hide", {});
}

int AndroidChat::CalculateViewHeight(int position) const {
  if (!onPhone()) return 0;
  if (!GetViewY) return kDefaultHistoryHeight;
  const int screenHeight = std::max(1, static_cast<int>(Global::LoomSizeToReal({0, 0, 640, 960}).height));
  // Scales real pixels to the 960-high layout, then takes off the view's top: position 800 on a
  // screen 1920 high gives 400, and with a view at 100 the height is 300. The multiplication comes
  // first because integer division of 800 by 1920 would give 0.
  return position * 960 / screenHeight - GetViewY();
}

void AndroidChat::handleAndroid(const std::string& type, const std::string& message) {
  if (type == "send") {
    if (sendChat && IsGlobal) sendChat(message);
  } else if (type == "position") {
    // Text that is no number reads as 0, which the test below then ignores.
    const int position = std::atoi(message.c_str());
    if (position > kIgnoredPosition && SetChatHistoryHeight) SetChatHistoryHeight(CalculateViewHeight(position));
  } else if (type == "show") {
    // The event brings no height of its own, so the one given to SetBackendHeight serves, or the
    // default while that is below 1.
    if (SetChatHistoryHeight)
      SetChatHistoryHeight(mBackendHeight < 1 ? kDefaultHistoryHeight : CalculateViewHeight(mBackendHeight));
  } else if (type == "hide") {
    if (SetChatHistoryHeight && GetViewHeight) SetChatHistoryHeight(GetViewHeight());
    if (keyboardHidden) keyboardHidden();
  } else if (type == "resume") {
    // Only reopens: if the top menu does not allow the bar, nothing is closed here.
    if (CanShowBar && CanShowBar(MenuMgr::Instance().Top().get())) Open();
  } else if (type == "backpress") {
    GameMain::instance().OnBackButtonClicked("");
    CloseChatBar();
  } else if (type == "plusclicked") {
    if (allianceRequestPop) allianceRequestPop({});
  }
}

void AndroidChat::handleNotification(const std::string& type, const Value& body) {
  if (type == "top_menu_change") {
    const auto* change = body.find<TopMenuChange>();
    const NuvexMenu* top = change ? change->newTop.get() : nullptr;
    // With no new top menu the bar stays as it was.
    if (!top) return;
    if (top == TargetMenu) {
      if (CanShowBar && CanShowBar(top)) Open();
    } else if (AndroidKeyboard::Instance().listensTo(this)) {
      // Another screen in front may have shown the bar for itself: only the screen that showed it puts it away.
      CloseChatBar();
    }
  } else if (type == "toast_start") {
    CloseChatBar();
  } else if (type == "toast finish") {
    // Asks about the menu on top now, which may not be the one that was there when the toast
    // began.
    ShowChatBar(MenuMgr::Instance().Top().get());
  }
}

void AndroidChat::SetText(const std::string& text) { AndroidKeyboard::SetText(text); }

std::string AndroidChat::GetText() const { return AndroidKeyboard::GetText(); }

void AndroidChat::ShowKeyboard(bool willShow) { AndroidKeyboard::ShowKeyboard(willShow); }

}  // namespace vellgard
