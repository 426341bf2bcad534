// The phone's own chat bar, as a screen that types into it sees it.
#pragma once

#include <functional>
#include <string>

#include "account/TChatBarMgr.h"
#include "core/Engine.h"

namespace vellgard {

class NuvexMenu;

/// One screen's use of the bar. The screen that showed the bar last hears of what is done with it.
class AndroidChat {
 public:
  std::function<void(const Value&)> allianceRequestPop;
  std::function<void(const std::string&)> sendChat;
  std::function<void(int)> SetChatHistoryHeight;
  std::function<bool()> IsGlobal, IsJoinAlliance, IsPrivateDetail;
  std::function<int()> GetViewY, GetViewHeight;
  std::function<bool(const NuvexMenu*)> CanShowBar;
  /// The bar's keyboard has gone down, whether or not a line was sent.
  std::function<void()> keyboardHidden;
  const NuvexMenu* TargetMenu = nullptr;
  std::string Text;

  static void SetBackendHeight(int height) { mBackendHeight = height; }

  void handleAndroid(const std::string& type, const std::string& message);
  void ShowChatBar(bool show);
  void ShowChatBar(const NuvexMenu* top);
  void Open();
  void CloseChatBar();
  void OnIndexChanged(bool isGlobal, bool isJoinAlliance);
  void handleNotification(const std::string& type, const Value& body);
  void SetText(const std::string& text);
  std::string GetText() const;
  void ShowKeyboard(bool willShow);
  int CalculateViewHeight(int position) const;

 private:
  static inline int mBackendHeight = 0;
};

/// The one wrapper of the bar: it turns the plug-in's actions into the events of the adapter that listens.
class AndroidKeyboard : public TChatBarMgr::IActionHandler {
 public:
  static AndroidKeyboard& Instance() {
    static AndroidKeyboard sInstance;
    return sInstance;
  }
  void Initialize(AndroidChat* listener);
  /// Forgets an adapter that goes away.
  void Release(AndroidChat* listener) {
    if (mListener == listener) mListener = nullptr;
  }
  void handleAction(const std::string& type, const std::string& data) override;
  /// Whether that screen's use of the bar showed it last.
  bool listensTo(const AndroidChat* listener) const { return listener && mListener == listener; }

  // One call of the plug-in each. The keyboard never opens with the bar.
  static void ShowChatBar(bool showKeyboard) { TChatBarMgr::showChatBar(false); }
  static void CloseChatBar() { TChatBarMgr::closeChatBar(); }
  static void SetSendButtonText(const std::string& text) { TChatBarMgr::setSendButtonText(text); }
  static void SetMaxChars(int num) { TChatBarMgr::setMaxChars(num); }
  static void SetHint(const std::string& hint) { TChatBarMgr::setHint(hint); }
  static void SetText(const std::string& text) { TChatBarMgr::setInputText(text); }
  static std::string GetText();
  static void ShowKeyboard(bool willShow) { TChatBarMgr::showChatInputKeyBoard(willShow); }
  static void ShowPlus(bool showPlus);

 private:
  AndroidChat* mListener = nullptr;
};

}  // namespace vellgard
