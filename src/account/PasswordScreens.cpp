/*
 * Runs four account screens: two that ask for a password reset and two that sign the player in.
 * The reset screens share templates that take them from asking to a sent or a failed state:
 * showAsking on opening, sendReset at the button, then showSent or showFailed with the server's
 * answer. The login screens share their set-up and filling, but each has its own Login and
 * LoginSuccess. After a login the answer is stored first, and only then does the game sign up
 * again or restart.
 */
#include "account/PasswordScreens.h"

#include <fmt/format.h>

#include "account/TorvaneId.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "core/Util.h"
#include "net/http/LoomNet.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/Label.h"

namespace vellgard {

namespace {

constexpr int kForgotPasswordStep = 404;
/// The start-up scenes come before this level; a login there signs up again instead of restarting.
constexpr int kFirstGameScene = 3;

// The two reset screens are twins: these steps serve both.

template <class Screen>
void initReset(Screen& screen) {
  // A screen may have no title; the other widgets used here must be there.
  if (screen.title) screen.title->txt = Datas::getArString("Settings.Login");
  screen.prompt->txt = Datas::getArString("Settings.ForgotYourPassword");
  screen.btnReset->txt = Datas::getArString("Settings.ResetPassword");
  screen.btnReset->OnClick = screen.guard([&screen](const Value& param) { screen.OnResetPassword(param); });
  // The placeholder goes as soon as the player starts to type.
  screen.email->startInput = [&screen] { screen.email->ClearField(); };
}

// Undoes what showSent and showFailed leave behind, so that a screen opened again asks afresh. The
// caption goes into the field as its text, which is why startInput has to clear it.
template <class Screen>
void showAsking(Screen& screen) {
  screen.email->SetTxt(Datas::getArString("Settings.Email"));
  // The widgets have different types, and the casts give the braced list the one type that the
  // loop needs.
  for (UIObject* shown :
       {(UIObject*)screen.email.get(), (UIObject*)screen.prompt.get(), (UIObject*)screen.btnReset.get()})
    shown->SetVisible(true);
  screen.errorTip->SetVisible(false);
  screen.successText_->SetVisible(false);
  screen.l_bg->rect = screen.emailBackRect;
}

// Checks the form of the address before anything is sent. A tip from an earlier try stays in view
// until showSent or the next showAsking hides it.
template <class Screen>
void sendReset(Screen& screen) {
  const std::string typed = screen.email->_txt();
  if (!ForgotPassword::CheckEmailFormat(typed)) {
    screen.errorTip->txt = Datas::getArString("Settings.EmailFormatError");
    screen.errorTip->SetVisible(true);
    return;
  }
  // Every failure shows the screen's own tip, and the player may send again.
  LoomNet::ResetPassword(typed, screen.guard([&screen](const Hash& answer) { screen.ResetSuccessCallback(answer); }),
                         hearingLostAnswers(screen.guard([&screen](const std::string& msg, const std::string& code) {
                           screen.ResetFailCallback(msg, code);
                         })));
}

// Leaves only the message, on a background resized to resetSuccessBackRect; showAsking puts
// emailBackRect back.
template <class Screen>
void showSent(Screen& screen) {
  for (UIObject* hidden : {(UIObject*)screen.email.get(), (UIObject*)screen.prompt.get(),
                           (UIObject*)screen.btnReset.get(), (UIObject*)screen.errorTip.get()})
    hidden->SetVisible(false);
  screen.successText_->txt = ForgotPassword::successText(screen.email->_txt());
  screen.successText_->SetVisible(true);
  screen.l_bg->rect = screen.resetSuccessBackRect;
}

template <class Screen>
void showFailed(Screen& screen) {
  screen.errorTip->txt = Datas::getArString("Settings.ResetPasswordFail");
  screen.errorTip->SetVisible(true);
}

template <class Screen>
void initLogin(Screen& screen) {
  if (screen.title) screen.title->txt = Datas::getArString("Settings.Login");
  screen.emailCaption->txt = Datas::getArString("Settings.Email");
  screen.passwordCaption->txt = Datas::getArString("Settings.Password");
  screen.btnLogin->txt = Datas::getArString("Settings.Login");
  screen.btnLogin->OnClick = screen.guard([&screen](const Value& param) { screen.Login(param); });
  screen.password->ClearField();
  // There is no way out of these but signing in.
  if (screen.btnClose) screen.btnClose->SetVisible(false);
}

// The stored address saves typing, while the password is emptied at each opening, so none typed
// before is left in the field.
template <class Screen>
void fillLogin(Screen& screen) {
  screen.email->SetTxt(Datas::getEmail());
  screen.password->ClearField();
}

}  // namespace

VG_DESCRIBE(ForgotPassword) {
  VG_FIELDS(l_bg, prompt, errorTip, email, btnReset, emailBackRect, resetSuccessBackRect);
  // Registered by hand, since its described name lacks the underscore: in the class the plain name
  // belongs to the static method successText.
  description.field("successText", &ForgotPassword::successText_);
}

bool ForgotPassword::CheckEmailFormat(const std::string& email) { return UtilityTools::IsValidEmail(email); }

std::string ForgotPassword::successText(const std::string& email) {
  return Global::Format(Datas::getArString("Settings.ResetPasswordDesc"),
                        {Value("<color=#b4444d>" + email + "</color>")});
}

void ForgotPassword::Init(ComposedMenu* parent) {
  Super::Init(parent);
  initReset(*this);
}

void ForgotPassword::OnPush(const Value& param) {
  Super::OnPush(param);
  showAsking(*this);
}

void ForgotPassword::OnPop() {
  Super::OnPop();
  // Closes a field that is still being typed in, so the input does not outlive the page.
  InputText::closeActiveInput();
}

void ForgotPassword::DrawItem() {
  for (UIObject* widget : std::initializer_list<UIObject*>{l_bg.get(), prompt.get(), errorTip.get(), successText_.get(),
                                                           email.get(), btnReset.get()})
    if (widget->visible) widget->Draw();
  if (btnBack) btnBack->Draw();
}

// Follows the background's present size, so the page's end moves when showAsking or showSent swaps
// the rectangle.
float ForgotPassword::contentEnd() const { return l_bg ? l_bg->rect.yMax() : 0; }

void ForgotPassword::OnResetPassword(const Value&) { sendReset(*this); }
void ForgotPassword::ResetSuccessCallback(const Hash&) { showSent(*this); }
void ForgotPassword::ResetFailCallback(const std::string&, const std::string&) { showFailed(*this); }

VG_DESCRIBE(ResetPasswordMenu) {
  VG_FIELDS(l_bg, prompt, errorTip, email, btnReset, emailBackRect, resetSuccessBackRect);
  description.field("successText", &ResetPasswordMenu::successText_);
}

void ResetPasswordMenu::Init() {
  Super::Init();
  initReset(*this);
}

void ResetPasswordMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  showAsking(*this);
}

void ResetPasswordMenu::OnPop() {
  Super::OnPop();
  InputText::closeActiveInput();
}

void ResetPasswordMenu::OnResetPassword(const Value&) { sendReset(*this); }
void ResetPasswordMenu::ResetSuccessCallback(const Hash&) {
  // An answer may come after the screen has gone from view and is then ignored; the next OnPush
  // starts with showAsking in any case.
  if (visible) showSent(*this);
}
void ResetPasswordMenu::ResetFailCallback(const std::string&, const std::string&) {
  if (visible) showFailed(*this);
}

VG_DESCRIBE(LoginMenu) { VG_FIELDS(l_bg, emailCaption, passwordCaption, email, password, btnLogin, btnForgotPassword); }

void LoginMenu::Init() {
  Super::Init();
  initLogin(*this);
  btnForgotPassword->txt = Datas::getArString("Settings.ForgetPassword");
  btnForgotPassword->OnClick = guard([this](const Value& param) { OnForgetPassword(param); });
}

void LoginMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  fillLogin(*this);
}

void LoginMenu::OnPop() {
  Super::OnPop();
  InputText::closeActiveInput();
}

void LoginMenu::Login(const Value&) {
  // Kept in a member because LoginSuccess needs the address that was sent, and the field may have
  // changed by then.
  typedEmail = email->_txt();
  // An empty result means that the input can be sent; otherwise the error is shown and no request
  // goes out.
  if (const std::string error = torvaneAccount::loginInputError(typedEmail, password->_txt()); !error.empty())
    return ErrorMgr::instance().PushError("", error);
  LoomNet::Login(typedEmail, password->_txt(), guard([this](const Hash& answer) { LoginSuccess(answer); }));
}

void LoginMenu::LoginSuccess(const Hash& answer) {
  torvaneAccount::storeLogin(answer, typedEmail, true);
  MenuMgr::Instance().PopMenu("LoginMenu");
  auto& game = GameMain::instance();
  game.LoginSucess();
  // At scene level 2 the start-up signs up again with the new login; at level 3 the game restarts.
  if (game.curSceneLev() < kFirstGameScene)
    game.Signup();
  else
    game.restartGame();
}

void LoginMenu::OnForgetPassword(const Value&) {
  // Reports the step before the reset screen is pushed; the login menu itself is not popped.
  LoomNet::SendTorvaneBI(TorvaneId::BIPosition, kForgotPasswordStep);
  MenuMgr::Instance().PushMenu("ResetPasswordMenu", {}, "trans_pop");
}

VG_DESCRIBE(PasswordChange) {
  VG_FIELDS(logo, l_bg, emailCaption, passwordCaption, passwordUpdate, loginAgain, email, password, btnLogin);
}

void PasswordChange::Init() {
  Super::Init();
  initLogin(*this);
  passwordUpdate->txt = Datas::getArString("Settings.PasswordUpdate");
  loginAgain->txt = Datas::getArString("Settings.LoginAgain");
}

void PasswordChange::OnPush(const Value& param) {
  Super::OnPush(param);
  fillLogin(*this);
}

void PasswordChange::Login(const Value&) {
  typedEmail = email->_txt();
  LoomNet::Login(typedEmail, password->_txt(), guard([this](const Hash& answer) { LoginSuccess(answer); }));
}

// Unlike LoginMenu, this restarts the game at any scene level, with no sign-up branch for the
// start-up scenes.
void PasswordChange::LoginSuccess(const Hash& answer) {
  torvaneAccount::storeLogin(answer, typedEmail, false);
  MenuMgr::Instance().PushMessage(Datas::getArString("Settings.LoginSuccess"));
  GameMain::instance().LoginSucess();
  GameMain::instance().restartGame();
}

}  // namespace vellgard
