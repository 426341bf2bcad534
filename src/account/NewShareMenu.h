// Sharing the game: connecting the phone's social account, inviting friends, and mail and text messages. The realm
// rewards a connection and invitations; the phone's answers may come after the screen has closed, and still count.
#pragma once

#include <string>

#include "core/HashObject.h"
#include "net/http/Request.h"
#include "ui/menus/NuvexMenu.h"

namespace vellgard {

class Label;

class NewShareMenu : public NuvexMenu {
  VG_CLASS(NewShareMenu, NuvexMenu)

 public:
  /// The channels, by the numbers that the phone knows them by.
  enum Channel { Twitter = 1, Facebook = 2, Email = 3, Sms = 4 };

  void Init() override;
  void OnPush(const Value& param) override;

  void btnHander(const Value& command);
  void showStatus(bool isConnected);

  // The phone's answers. Each works whether or not the screen is open.
  static void shareLoginOk(const std::string& result);
  static void shareLogoutOk(const std::string& result);
  static void shareLoginFailed(const std::string& result);
  static void shareSendOk(const std::string& result);
  static void shareSendInvite(const std::string& result);
  /// The realm's reward for a connection or invitations.
  static void shareResult(const Hash& answer);
  /// The form of the login request: the fixed fields, then the payload's plain values, which may replace them.
  static FieldTable loginForm(const Hash& payload);

  Ref<Label> l_rect, l_title1, l_title2;
  Ref<Button> btn_logInOut, btn_fbInvite, btn_mail, btn_sms;
  std::string displayName;
  bool connected = false;

 private:
  /// The share screen, if it is on the menu stack.
  static Ref<NewShareMenu> open();
};

}  // namespace vellgard
