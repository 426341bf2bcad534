/*
 * Runs the four account pages inside the settings menu: the choice between creating and signing
 * in, the two forms, and the view of the bound account. A form checks its input, sends a request
 * through LoomNet and handles the answer in its Success method, which writes the account into
 * Datas. A login then restarts the game through AfternLogin, while a registration grants rewards
 * and closes the settings. Pages open one another through the PlayerSetting that is their parent,
 * and they report steps to tracking under the shared BIPosition.
 */
#include "account/PasswordScreens.h"
#include "account/PlayerSetting.h"
#include "account/TorvaneId.h"
#include "account/ZorvikPages.h"
#include "account/bridge/NativeCaller.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "engine/device/Device.h"
#include "net/http/LoomNet.h"
#include "net/http/URLManager.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/Label.h"

namespace vellgard {

namespace {

// The account tracking event's second number, for each step of the pages.
enum Step {
  Opened = 0,
  AsGuest = 1,
  Create = 3,
  // Sent from two places: the sign-in button of the first page and the switch button of the bound
  // account.
  HaveAccount = 4,
  BackFromAccount = 5,
  BackFromCreate = 301,
  Created = 303,
  BackFromLogin = 401,
  LoggedIn = 403,
  ToPasswordReset = 404,
};

/// Where the player asks the publisher's support for a forgotten e-mail address.
constexpr char kSupportPage[] = "https://help.vellgard.game/forgot-email";

// The position is read when the step is sent, so it has to be set before the pages open: a login
// from the settings goes out as 3 and 403.
void track(int step) { LoomNet::SendTorvaneBI(TorvaneId::BIPosition, step); }

// The result is tested at each use, so under a parent of another type a button opens no page,
// though its step is still tracked.
Ref<PlayerSetting> settingsOf(const Ref<ComposedMenu>& parent) { return parent.as<PlayerSetting>(); }

void showError(const std::string& text) { ErrorMgr::instance().PushError("", text); }

// Sign-in and registration both call this, which keeps the legal wording and links of the two
// forms the same.
void captionAndLinks(Label& joinWord, Label& disclaimer, Button& privacy, Button& terms) {
  joinWord.txt = Datas::getArString("Settings.CreatAccount_And");
  disclaimer.txt = Datas::getArString("Settings.CreatAccount_Disclaimer");
  privacy.txt = Datas::getArString("Settings.PrivacyPolicy");
  terms.txt = Datas::getArString("Settings.Service");
  privacy.OnClick = [] { torvaneAccount::openStaticPage("privacyPolicy"); };
  terms.OnClick = [] { torvaneAccount::openStaticPage("servicTerms"); };
}

}  // namespace

VG_DESCRIBE(TorvaneId) {
  VG_FIELDS(logo, l_bg, description, line, benefitTitle, benefit1, benefit2, benefit3, footer, gems, btnCreate,
            btnHaveId, btnGuest);
}

void TorvaneId::Init(ComposedMenu* parent) {
  Super::Init(parent);
  if (title) title->txt = Datas::getArString("Settings.TorvaneID");
  description->txt = Datas::getArString("Settings.TorvaneDesc");
  benefitTitle->txt = Datas::getArString("Settings.SigneBenefit");
  benefit1->txt = Datas::getArString("Settings.Register_Benefit1");
  benefit2->txt = Datas::getArString("Settings.Register_Benefit2");
  benefit3->txt = Datas::getArString("Settings.Register_Benefit3");
  btnCreate->txt = Datas::getArString("Settings.CreatId");
  btnHaveId->txt = Datas::getArString("Settings.IHaveID");
  btnGuest->txt = Datas::getArString("Settings.ContinueAsGuest");
  btnCreate->OnClick = guard([this](const Value& param) { CreatId(param); });
  btnHaveId->OnClick = guard([this](const Value& param) { Login(param); });
  btnGuest->OnClick = [] {
    MenuMgr::Instance().PopMenu();
    track(AsGuest);
  };
}

void TorvaneId::OnPush(const Value& param) {
  Super::OnPush(param);
  canCreat = Datas::getTorvaneId() == 0;
  // Only a boolean true makes the page a prompt. A missing parameter, a number or false gives the
  // ordinary page, so exactly one of the guest and back buttons is set visible: a prompt is left
  // through the guest button, the ordinary page through back.
  const bool prompt = param.isBool() && param.toBool();
  btnGuest->SetVisible(prompt);
  if (btnBack) btnBack->SetVisible(!prompt);
}

void TorvaneId::Update() {
  Super::Update();
  // Read again at each update, so an account that gets stored while the page is open takes the
  // create button away without a new push.
  canCreat = Datas::getTorvaneId() == 0;
}

void TorvaneId::DrawItem() {
  // The page draws its parts itself, so a widget added to the class stays unseen until it is drawn
  // here too.
  for (const auto& label : {logo, l_bg, description, line, benefitTitle, benefit1, benefit2, benefit3, footer})
    label->Draw();
  if (canCreat) btnCreate->Draw();
  btnHaveId->Draw();
  if (btnBack && btnBack->visible) btnBack->Draw();
  gems->Draw();
  if (btnGuest->visible) btnGuest->Draw();
}

float TorvaneId::contentEnd() const { return lowestShown({btnHaveId.get(), btnGuest.get()}); }

void TorvaneId::CreatId(const Value& param) {
  if (const auto settings = settingsOf(m_parent)) settings->PushSubMenu(settings->creatTorvaneIdMenu.get(), param);
  track(Create);
}

void TorvaneId::Login(const Value& param) {
  if (const auto settings = settingsOf(m_parent)) settings->PushSubMenu(settings->login_.get(), param);
  track(HaveAccount);
}

void TorvaneId::DefaultBack(const Value& param) {
  track(BackFromAccount);
  Super::DefaultBack(param);
}

VG_DESCRIBE(TorvaneLogin) {
  VG_FIELDS(l_bg, emailCaption, passwordCaption, joinWord, disclaimer, email, password, btnLogin, btnForgotPassword,
            btnForgotEmail, btnPrivacy, btnTos);
}

void TorvaneLogin::Init(ComposedMenu* parent) {
  Super::Init(parent);
  if (title) title->txt = Datas::getArString("Settings.Login");
  emailCaption->txt = Datas::getArString("Settings.Email");
  passwordCaption->txt = Datas::getArString("Settings.Password");
  btnLogin->txt = Datas::getArString("Settings.Login");
  btnForgotPassword->txt = Datas::getArString("Settings.ForgetPassword");
  btnForgotEmail->txt = Datas::getArString("Settings.ForgetEmail");
  captionAndLinks(*joinWord, *disclaimer, *btnPrivacy, *btnTos);
  btnLogin->OnClick = guard([this](const Value& param) { Login(param); });
  btnForgotPassword->OnClick = guard([this] {
    track(ToPasswordReset);
    if (const auto settings = settingsOf(m_parent)) settings->PushSubMenu(settings->forgotPassword.get());
  });
  btnForgotEmail->OnClick = [] { URLManager::OpenURL(kSupportPage); };
  password->ClearField();
}

void TorvaneLogin::OnPush(const Value& param) {
  Super::OnPush(param);
  // The stored address is filled in at each push to spare typing, while the password starts empty
  // each time.
  email->SetTxt(Datas::getEmail());
  password->ClearField();
  // Each push puts the restart back as what follows a login. Code that wants something else to
  // follow has to set AfternLogin after the push, as a value set earlier is overwritten here.
  AfternLogin = &TorvaneLogin::Restart;
}

void TorvaneLogin::OnPop() {
  Super::OnPop();
  // A field may still be open for typing when the page goes, so its input is ended here.
  InputText::closeActiveInput();
}

void TorvaneLogin::DefaultBack(const Value& param) {
  track(BackFromLogin);
  Super::DefaultBack(param);
}

void TorvaneLogin::Login(const Value&) {
  // The callback below captures this text by value, so the address stored with the answer is the
  // one that was sent, even if the field has been edited in the meantime.
  const std::string& typed = email->_txt();
  if (const std::string error = torvaneAccount::loginInputError(typed, password->_txt()); !error.empty())
    return showError(error);
  // The realm has signed the device in as the account once it answers, so the answer is taken whichever page is in
  // front by then: the device never goes on as the player it was while the realm holds it for the account's.
  LoomNet::Login(typed, password->_txt(), guard([this, typed](const Hash& answer) { LoginSuccess(answer, typed); }));
}

void TorvaneLogin::LoginSuccess(const Hash& answer, const std::string& typed) {
  // Storing comes first, because the restart at the end has to find the new account's ids, token
  // and world already in Datas.
  torvaneAccount::storeLogin(answer, typed, true);
  track(LoggedIn);
  // The password is wiped before AfternLogin runs, since that may restart the game.
  password->ClearField();
  if (AfternLogin) AfternLogin();
}

// Being static, it can serve as AfternLogin without holding on to a page, and so it looks the
// settings up by name.
void TorvaneLogin::Restart() {
  MenuMgr::Instance().PushMessage(Datas::getArString("Settings.LoginSuccess"));
  // If the settings are not found under that name, only the switch to the bound account's page is
  // skipped; the game restarts all the same.
  if (const auto settings = MenuMgr::Instance().getMenu("PlayerSetting").as<PlayerSetting>())
    settings->SwitchToLoginState();
  GameMain::instance().LoginSucess();
  // Stays last, after the message, the page switch and LoginSucess have been dealt with.
  GameMain::instance().restartGame();
}

VG_DESCRIBE(CreatTorvaneId) {
  VG_FIELDS(l_bg, emailCaption, passwordCaption, againCaption, rule, joinWord, disclaimer, email, password,
            passwordAgain, btnCreate, btnPrivacy, btnTos);
}

void CreatTorvaneId::Init(ComposedMenu* parent) {
  Super::Init(parent);
  if (title) title->txt = Datas::getArString("Settings.CreatAccount_Title");
  emailCaption->txt = Datas::getArString("Settings.Email");
  passwordCaption->txt = Datas::getArString("Settings.Password");
  againCaption->txt = Datas::getArString("Settings.PasswordAgain");
  rule->txt = Datas::getArString("Settings.PasswordRule");
  btnCreate->txt = Datas::getArString("Common.Create");
  captionAndLinks(*joinWord, *disclaimer, *btnPrivacy, *btnTos);
  btnCreate->OnClick = guard([this](const Value& param) { Register(param); });
  password->ClearField();
  passwordAgain->ClearField();
}

void CreatTorvaneId::OnPush(const Value& param) {
  Super::OnPush(param);
  password->ClearField();
  passwordAgain->ClearField();
  // Unlike the sign-in form, the address starts empty too: this form is for a new account, so the
  // stored one is not offered.
  email->ClearField();
}

void CreatTorvaneId::OnPop() {
  Super::OnPop();
  InputText::closeActiveInput();
}

void CreatTorvaneId::DefaultBack(const Value& param) {
  track(BackFromCreate);
  Super::DefaultBack(param);
}

void CreatTorvaneId::Register(const Value&) {
  // The check returns the text to show and no code, so the mismatch is recognised below by
  // comparing with the same translated string. Both places have to use the same key, or the two
  // passwords are no longer wiped.
  const std::string error = torvaneAccount::registerInputError(email->_txt(), password->_txt(), passwordAgain->_txt());
  if (!error.empty()) {
    // Only two different passwords are wiped; a field left empty keeps what was typed in the others.
    if (error == Datas::getArString("Settings.InvalidPassword")) {
      password->ClearField();
      passwordAgain->ClearField();
    }
    return showError(error);
  }
  // Kept in a member because the address is stored only once the answer comes, and RegisterSuccess
  // takes it from here and not from the field or the answer.
  typedEmail = email->_txt();
  LoomNet::Register(typedEmail, password->_txt(), guard([this](const Hash& answer) { RegisterSuccess(answer); }));
}

// Writes fewer values than storeLogin: no world, player id or client data is taken from the
// answer, and no restart follows, so the game goes on with the player it has.
void CreatTorvaneId::RegisterSuccess(const Hash& answer) {
  track(Created);
  Datas::setNaid(answer["naid"].toText());
  Datas::setTorvaneId(answer["torvane_id"].toLong());
  Datas::Instance().setAccessToken(answer["access_token"].toText());
  Datas::setEmail(typedEmail);
  password->ClearField();
  passwordAgain->ClearField();
  // The gems, items and chests are added on the spot, as no restart follows that would load them
  // afresh.
  torvaneAccount::grantRewards(answer["rewards"]);
  GameMain::instance().LoginSucess();
  // The settings close, and a pop-up that came over them meanwhile stays in front.
  if (const auto settings = MenuMgr::Instance().getMenu("PlayerSetting")) MenuMgr::Instance().CloseMenu(*settings);
}

VG_DESCRIBE(LoginState) { VG_FIELDS(logo, l_bg, signedInAs, account, btnSwitch, btnDelete, btnPartner); }

void LoginState::Init(ComposedMenu* parent) {
  Super::Init(parent);
  if (title) title->txt = Datas::getArString("Settings.TorvaneID");
  signedInAs->txt = Datas::getArString("Settings.SignedInAs");
  btnSwitch->txt = Datas::getArString("AccountSwitch.Btn");
  btnSwitch->OnClick = guard([this](const Value& param) { changeAccount(param); });
  btnPartner->txt = Datas::getArString("ZorvikidModal.Offer");
  btnPartner->OnClick = [] { ZorvikID::OpenMenu(); };
  // Hidden before the platform check, so that the early return leaves it hidden outside iOS.
  btnDelete->SetVisible(false);
  // Everything below is for iOS alone; set-up that other platforms need as well belongs above this
  // line.
  if (!engine::device::isIOS()) return;
  btnDelete->txt = Datas::getArString("accountdelete.settings.support");
  btnDelete->OnClick = guard([this] {
    auto& menus = MenuMgr::Instance();
    menus.PushConfirmDialog(Datas::getArString("accountdelete.warning.description"), "",
                            guard([this] { logOutOkClick(); }), nullptr, true);
  });
  // The seed's switch has to be exactly 1; another number keeps the button hidden. It is read when
  // the page is set up, not at each push.
  btnDelete->SetVisible(GameMain::getSeed().child("logoffSwitch").toInt() == 1);
}

float LoginState::contentEnd() const {
  return lowestShown({l_bg.get(), btnSwitch.get(), btnPartner.get(), btnDelete.get()});
}

void LoginState::OnPush(const Value& param) {
  Super::OnPush(param);
  // Address and partner button are refreshed at each push, because a login may have changed the
  // account since the page was set up.
  account->txt = Datas::getEmail();
  btnPartner->SetVisible(CreateZorvikID::ShowZorvikID());
}

void LoginState::changeAccount(const Value& param) {
  // The game services are logged out before the login page opens. The account in Datas is not
  // cleared here: storeLogin replaces it once a new login succeeds, so going back from the form
  // keeps the present one.
  NativeCaller::getInstance().LogoutGameServices();
  if (const auto settings = settingsOf(m_parent)) settings->PushSubMenu(settings->login_.get(), param);
  track(HaveAccount);
}

// Runs when the warning is confirmed and does no more than open the seed's support page, if there
// is one: it logs nobody out and leaves the stored account as it is.
void LoginState::logOutOkClick() {
  if (const Hash address = GameMain::getSeed().child("logoffSupportUrl")) URLManager::OpenURL(address.toText());
}

}  // namespace vellgard
