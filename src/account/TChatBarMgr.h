// The phone's own chat input bar. This machine has no such plug-in, so the bar's state is kept here and the screen
// that uses it draws it at the bottom; what the player does with it comes back as the plug-in's actions.
#pragma once

#include <string>

namespace vellgard {

class TChatBarMgr {
 public:
  /// Receives the bar's actions, such as "tchat_ac_send" with the typed text.
  class IActionHandler {
   public:
    virtual ~IActionHandler() = default;
    virtual void handleAction(const std::string& type, const std::string& data) = 0;
  };

  static void setAcitionHandler(IActionHandler* handler) { state().handler = handler; }
  static void showChatBar(bool showKeyboard) {
    state().shown = true;
    state().keyboard = showKeyboard;
  }
  static void closeChatBar() { state().shown = state().keyboard = false; }
  static void setSendButtonText(const std::string& text) { state().sendText = text; }
  static void setMaxChars(int count) { state().maxChars = count; }
  static void setHint(const std::string& hint) { state().hint = hint; }
  static void setInputText(const std::string& text) { state().text = text; }
  static std::string getInputText() { return state().text; }
  static void showChatInputKeyBoard(bool show) { state().keyboard = show; }
  /// 0 shows the button, 8 hides it.
  static void setPlusButtonVisibility(const std::string& /*tag*/, int visibility) { state().plus = visibility == 0; }

  struct State {
    IActionHandler* handler = nullptr;
    bool shown = false, keyboard = false, plus = false;
    std::string sendText, hint, text;
    int maxChars = 140;
  };
  static State& state() {
    static State bar;
    return bar;
  }
  /// What the bar's own buttons do.
  static void act(const std::string& type, const std::string& data = {}) {
    if (state().handler) state().handler->handleAction(type, data);
  }
};

}  // namespace vellgard
