// The phone's own chat input bar. On Android its commands go to the plug-in's chat manager, whose callbacks come back
// to the scene object "TChatBehaviour" as "id:payload". The bar's state is also kept here, so that a screen can draw a
// bar of its own where the plug-in has none, and what the player does with that one comes back as the same actions.
#pragma once

#include <string>
#include <vector>

#include "core/Engine.h"

namespace vellgard {

class TChatBarMgr {
 public:
  /// Receives the bar's actions, such as "tchat_ac_send" with the typed text.
  class IActionHandler {
   public:
    virtual ~IActionHandler() = default;
    virtual void handleAction(const std::string& type, const std::string& data) = 0;
  };

  static constexpr char kChatManagerClass[] = "com.torvane.lab.chat.TChatMgr";

  // The commands of the plug-in's "callAction".
  static constexpr int OPEN_CHATBAR = 1, CLOSE_CHATBAR = 2, SHOW_KEYBOARD = 3, SET_MAXCHAR = 4, SET_TEXT = 5,
                       SET_BTN_TEXT = 6, SET_SIZE = 7, SET_PLUS_BTN_TEXT = 8, SET_PLUS_BTN_VISIBILITY = 9,
                       SET_HINT = 10;

  // The actions handed to the handler, by the callback's id from 1 on.
  static constexpr char AC_SEND[] = "tchat_ac_send";
  static constexpr char AC_IME_BACKPRESS[] = "tchat_ac_ime_backpress";
  static constexpr char AC_CHATBAR_BACKPRESS[] = "tcaht_ac_chatbar_backpress";
  static constexpr char AC_IME_SEND[] = "tchat_ac_ime_send";
  static constexpr char AC_PLUS_BTN_CLICK[] = "tchat_ac_plus_btn_click";
  static constexpr char AC_POS_CHANGED[] = "tchat_ac_pos_changed";
  static constexpr char AC_KEYBOARD_SHOWED[] = "tchat_ac_keyboard_showed";
  static constexpr char AC_KEYBOARD_HIDDEN[] = "tchat_ac_keyboard_hidden";
  static constexpr char AC_ON_RESUME[] = "AC_ON_RESUME";

  static void setAcitionHandler(IActionHandler* handler);
  static void showChatBar(bool showKeyboard);
  static void closeChatBar();
  static void showChatInputKeyBoard(bool show);
  static void SetMaxChars(int count);
  static void setMaxChars(int count) { SetMaxChars(count); }
  static void SetText(const std::string& text);
  static void setSendButtonText(const std::string& text);
  static void setSize(int width, int height);
  static void setPlusButtonTextWithTag(const std::string& tag, const std::string& text);
  /// 0 shows the button, 8 hides it; the number goes to the plug-in as it is.
  static void setPlusButtonVisibility(const std::string& tag, int visibility);
  static void SetHint(const std::string& hint);
  static void setHint(const std::string& hint) { SetHint(hint); }
  static void setIMEAutoHideWithSend(bool hide);
  static void setAutoClearAfterSend(bool clear);
  static std::string getInputText();
  static void setInputText(const std::string& text);

  enum class KeyboardAsk { Leave, Show, Hide };
  struct State {
    IActionHandler* handler = nullptr;
    bool shown = false, plus = false;
    /// How often the bar was told what to do with its keyboard, and what it was told last: a phone's bar shows its
    /// keyboard at every ask, also when it was shown before and put away since, and a bar that opens without its
    /// keyboard forgets an ask that it had not followed yet.
    int keyboardAsks = 0;
    KeyboardAsk keyboardAsk = KeyboardAsk::Leave;
    std::string sendText, hint, text;
    int maxChars = 140;
  };
  static State& state();
  /// What the bar's own buttons do.
  static void act(const std::string& type, const std::string& data = {});

 private:
  /// Every argument as text: numbers in decimal, flags as "True" or "False".
  static void callAndroidAction(int code, const std::vector<std::string>& arguments);
  static void ask(KeyboardAsk keyboard);
};

/// The scene object to which the plug-in sends the bar's callbacks.
class TChatBehaviour : public engine::Component {
  VG_CLASS(TChatBehaviour, engine::Component)

 public:
  static constexpr char BehaviourName[] = "TChatBehaviour";

  /// Made on first use, on an object that survives scene loads.
  static TChatBehaviour& getInstance();
  /// "id:payload": the id picks the action; a position comes as a number, 0 when it is none.
  void javaCallBack(const std::string& content);
  void setAcitionHandler(TChatBarMgr::IActionHandler* handler) { _handler = handler; }
  void callHandler(const std::string& type, const std::string& data);

  void OnCreate() override;

 private:
  TChatBarMgr::IActionHandler* _handler = nullptr;
};

}  // namespace vellgard
