// The screens around the account's password: asking for a new one by mail, and signing in again when the realm no
// longer takes the device's session.
#pragma once

#include "core/HashObject.h"
#include "ui/menus/PopMenu.h"
#include "ui/menus/SubMenu.h"

namespace vellgard {

class Label;
class PasswordField;
class TextField;

/// The settings' page that mails a new password.
class ForgotPassword : public SubMenu {
  VG_CLASS(ForgotPassword, SubMenu)

 public:
  using SubMenu::Init;
  void Init(ComposedMenu* parent) override;
  void OnPush(const Value& param) override;
  void OnPop() override;
  /// The card of the address, or of where the mail went, ends the page.
  float contentEnd() const override;

  static bool CheckEmailFormat(const std::string& email);
  /// The text shown once the mail is on its way, with the address in colour.
  static std::string successText(const std::string& email);
  void OnResetPassword(const Value& param = {});
  void ResetSuccessCallback(const Hash& answer);
  void ResetFailCallback(const std::string& msg, const std::string& code);

  Ref<Label> l_bg, prompt, errorTip, successText_;
  Ref<TextField> email;
  Ref<Button> btnReset;
  Rect emailBackRect, resetSuccessBackRect;

 protected:
  void DrawItem() override;
};

/// The same, as a pop-up over the sign-in pop-up.
class ResetPasswordMenu : public PopMenu {
  VG_CLASS(ResetPasswordMenu, PopMenu)

 public:
  void Init() override;
  void OnPush(const Value& param) override;
  void OnPop() override;

  void OnResetPassword(const Value& param = {});
  void ResetSuccessCallback(const Hash& answer);
  void ResetFailCallback(const std::string& msg, const std::string& code);

  Ref<Label> l_bg, prompt, errorTip, successText_;
  Ref<TextField> email;
  Ref<Button> btnReset;
  Rect emailBackRect, resetSuccessBackRect;
};

/// Shown when the realm refuses the device's session: there is no way past it but signing in.
class LoginMenu : public PopMenu {
  VG_CLASS(LoginMenu, PopMenu)

 public:
  void Init() override;
  void OnPush(const Value& param) override;
  /// Nothing but a sign-in takes it away: the back key does nothing here.
  bool OnBackButton() override { return true; }
  void OnPop() override;

  void Login(const Value& param = {});
  void LoginSuccess(const Hash& answer);
  void OnForgetPassword(const Value& param = {});

  Ref<Label> l_bg, emailCaption, passwordCaption;
  Ref<TextField> email;
  Ref<PasswordField> password;
  Ref<Button> btnLogin, btnForgotPassword;

 private:
  std::string typedEmail;
};

/// Shown when the account's password was changed on another device.
class PasswordChange : public PopMenu {
  VG_CLASS(PasswordChange, PopMenu)

 public:
  void Init() override;
  void OnPush(const Value& param) override;
  /// Nothing but a sign-in takes it away: the back key does nothing here.
  bool OnBackButton() override { return true; }

  void Login(const Value& param = {});
  void LoginSuccess(const Hash& answer);

  Ref<Label> logo, l_bg, emailCaption, passwordCaption, passwordUpdate, loginAgain;
  Ref<TextField> email;
  Ref<PasswordField> password;
  Ref<Button> btnLogin;

 private:
  std::string typedEmail;
};

}  // namespace vellgard
