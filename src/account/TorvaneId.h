// The publisher's account: what the device keeps of it, the checks before a request, and the pages of the settings
// that make one, sign in with one and show the one that is bound.
#pragma once

#include <functional>
#include <string>

#include "core/HashObject.h"
#include "ui/menus/SubMenu.h"

namespace vellgard {

class Label;
class PasswordField;
class TextField;

/// The rules that the account pages share.
namespace torvaneAccount {

/// The error dialog's text for what the player typed, or empty when it may be sent.
std::string loginInputError(const std::string& email, const std::string& password);
/// Registration also needs the password twice, the same.
std::string registerInputError(const std::string& email, const std::string& password, const std::string& again);
/// Stores the ids of a login answer: the account, the token, the world and the player; the typed e-mail, and then
/// the answer's "clientData", which wins over it, unless `withClientData` is false.
void storeLogin(const Hash& answer, const std::string& email, bool withClientData);
/// The gems, items and chests that an account's first answer brings.
void grantRewards(const Hash& rewards);
/// Opens one of the seed's "staticUrl" pages, if it names one.
void openStaticPage(const char* page);

}  // namespace torvaneAccount

/// Offers to make an account, or to sign in with one; as a prompt, also to go on as a guest.
class TorvaneId : public SubMenu {
  VG_CLASS(TorvaneId, SubMenu)

 public:
  /// Where the account pages were reached from: 1 after the tutorial, 2 the daily prompt, 3 the settings.
  static inline int BIPosition = 0;

  using SubMenu::Init;
  void Init(ComposedMenu* parent) override;
  void OnPush(const Value& param) override;
  void Update() override;
  void DefaultBack(const Value& param) override;
  /// The last of the ways in ends the page.
  float contentEnd() const override;

  void CreatId(const Value& param);
  void Login(const Value& param);

  Ref<Label> logo, l_bg, description, line, benefitTitle, benefit1, benefit2, benefit3, footer, gems;
  Ref<Button> btnCreate, btnHaveId, btnGuest;
  bool canCreat = true;

 protected:
  void DrawItem() override;
};

class TorvaneLogin : public SubMenu {
  VG_CLASS(TorvaneLogin, SubMenu)

 public:
  using SubMenu::Init;
  void Init(ComposedMenu* parent) override;
  void OnPush(const Value& param) override;
  void OnPop() override;
  void DefaultBack(const Value& param) override;

  void Login(const Value& param = {});
  /// Stores the account that `typed` named, and goes on as its player.
  void LoginSuccess(const Hash& answer, const std::string& typed);
  /// What follows a login from the settings: the game starts again as the account's player.
  static void Restart();

  /// Run after a successful login; set at each push.
  std::function<void()> AfternLogin;

  Ref<Label> l_bg, emailCaption, passwordCaption, joinWord, disclaimer;
  Ref<TextField> email;
  Ref<PasswordField> password;
  Ref<Button> btnLogin, btnForgotPassword, btnForgotEmail, btnPrivacy, btnTos;
};

class CreatTorvaneId : public SubMenu {
  VG_CLASS(CreatTorvaneId, SubMenu)

 public:
  using SubMenu::Init;
  void Init(ComposedMenu* parent) override;
  void OnPush(const Value& param) override;
  void OnPop() override;
  void DefaultBack(const Value& param) override;

  void Register(const Value& param = {});
  void RegisterSuccess(const Hash& answer);

  Ref<Label> l_bg, emailCaption, passwordCaption, againCaption, rule, joinWord, disclaimer;
  Ref<TextField> email;
  Ref<PasswordField> password, passwordAgain;
  Ref<Button> btnCreate, btnPrivacy, btnTos;

 private:
  std::string typedEmail;
};

/// The bound account: its e-mail, and a way to sign in with another.
class LoginState : public SubMenu {
  VG_CLASS(LoginState, SubMenu)

 public:
  using SubMenu::Init;
  void Init(ComposedMenu* parent) override;
  void OnPush(const Value& param) override;
  /// The last of the buttons that show ends the page.
  float contentEnd() const override;

  void changeAccount(const Value& param = {});
  void logOutOkClick();

  Ref<Label> logo, l_bg, signedInAs, account;
  Ref<Button> btnSwitch, btnDelete, btnPartner;
};

}  // namespace vellgard
