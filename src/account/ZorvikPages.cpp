/*
 * Provides the account pages inside the settings menu: a first page that lists the bonus items and
 * leads to two forms, one binding an existing account and one creating a new one. Pages reach each
 * other through their parent, a PlayerSetting, by pushing its sub-menus. Each form watches its
 * fields in Update to enable its button, then sends them to the realm. An accepted answer from
 * either ends in accountAnswered, which updates the seed, grants the rewards, shows a toast and
 * closes the settings.
 */
#include "account/ZorvikPages.h"

#include "account/PlayerSetting.h"
#include "account/TorvaneId.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "engine/runtime/Templates.h"
#include "items/InventoryObj.h"
#include "net/http/LoomNet.h"
#include "net/http/URLManager.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/InputText.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ToggleButton.h"

namespace vellgard {

namespace {

// Both bounds are allowed lengths, counted in characters rather than bytes.
constexpr std::size_t kShortestPassword = 8, kLongestPassword = 20;
/// The account tracking event's step for leaving the bind form.
constexpr int kBackFromBind = 401;

// Null when the parent is missing or is another kind of menu; the callers then do nothing.
Ref<PlayerSetting> settingsOf(const Ref<ComposedMenu>& parent) { return parent.as<PlayerSetting>(); }

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. "é" is the
// bytes C3 A9: C3 counts, A9 does not, giving 1 where size() gives 2.
std::size_t characters(const std::string& text) {
  std::size_t count = 0;
  for (const char byte : text) count += (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
  return count;
}

/// What both answers do: keep the account, hand over the bonus, say so, and close the settings, wherever they stand.
void accountAnswered(const Hash& answer, std::string_view toast) {
  // The seed is what AlreadyHave reads, so it must follow the answer: an answer without an account
  // removes the old entry rather than leaving it.
  if (const Hash account = answer.child("zorvik_account"))
    GameMain::getSeed().set("zorvik_account", account);
  else
    GameMain::getSeed().remove("zorvik_account");
  torvaneAccount::grantRewards(answer.child("rewards"));
  auto& menus = MenuMgr::Instance();
  menus.PushMessage(Datas::getArString(toast));
  // Asked of the manager and not of the form, because the settings may have been closed while the
  // request ran.
  if (const auto settings = menus.getMenu("PlayerSetting")) menus.CloseMenu(*settings);
}

// An answer that carries no "ok" at all counts as accepted; only one that is present and false is
// a refusal.
bool answeredOk(const Hash& answer) { return !answer.child("ok") || answer.child("ok").toBool(); }

void openSeedUrl(const char* key) {
  // The key is a name under "urls" in the seed, such as "urls.zorvik_terms"; without an address
  // there the click does nothing.
  if (const Hash address = GameMain::getSeed().at(std::string("urls.") + key)) URLManager::OpenURL(address.toText());
}

}  // namespace

VG_DESCRIBE(BonusItem) { VG_FIELDS(icon, title, description, count); }

void BonusItem::SetItemCount(int itemId, int amount) {
  InventoryObj::InitItemUIData(icon, title, description, nullptr, 0, itemId);
  count->txt = timesCount("X {}", amount);
}

void BonusItem::Draw() {
  if (!visible) return;
  // Has to be a named local: the group lasts until the method returns, while an unnamed one would
  // end before the first draw.
  const GuiGroup group(rect);
  description->Draw();
  title->Draw();
  icon->Draw();
  count->Draw();
}

VG_DESCRIBE(ZorvikID) {
  VG_FIELDS(l_bg, description, line, bonusTitle, createLine, haveIdLine, bonusList, btnCreate, btnHaveId,
            bonusTemplate);
}

// The settings must be opened first, as the account page is one of theirs and is chosen on the
// menu that getMenu then finds.
void ZorvikID::OpenMenu() {
  MenuMgr::Instance().SwitchMenu("PlayerSetting", {}, "trans_pop");
  if (const auto settings = MenuMgr::Instance().getMenu("PlayerSetting").as<PlayerSetting>())
    settings->SwitchToZorvikID();
}

void ZorvikID::Init(ComposedMenu* parent) {
  Super::Init(parent);
  if (title) title->txt = Datas::getArString("Settings.Zorvikid");
  description->txt = Datas::getArString("ZorvikidModal.FreeAccount");
  bonusTitle->txt = Datas::getArString("ZorvikidModal.Bonus");
  btnCreate->txt = Datas::getArString("ZorvikidModal.Create");
  btnHaveId->txt = Datas::getArString("ZorvikidModal.AlreadyHaveId");
  btnCreate->OnClick = guard([this](const Value& param) { CreatId(param); });
  btnHaveId->OnClick = guard([this](const Value& param) { Login(param); });
  // DrawItem asks for this flag before drawing the line, while the other parts of the page are
  // drawn without such a test.
  haveIdLine->SetVisible(false);
  bonusList->clearUIObject();
}

void ZorvikID::OnPush(const Value& param) {
  Super::OnPush(param);
  // Rows are built anew on each push; without the clearing, a second visit would add them below or
  // over the first set.
  bonusList->clearUIObject();
  // GiveItems and GiveCounts run in parallel by index. The loop is bounded by GiveItems alone, so
  // GiveCounts must have at least as many entries.
  for (std::size_t i = 0; i < GiveItems.size(); ++i) {
    auto& row = engine::clone(*bonusTemplate);
    row.SetItemCount(GiveItems[i], GiveCounts[i]);
    // Rows are stacked by the template's height: at 60, the first three stand at 0, 60 and 120.
    row.rect.y = float(i) * bonusTemplate->rect.height;
    bonusList->addUIObject(&row);
  }
}

// The page itself only forwards: the form belongs to the settings menu, and param travels on to it
// unchanged.
void ZorvikID::CreatId(const Value& param) {
  if (const auto settings = settingsOf(m_parent)) settings->PushSubMenu(settings->createZorvikIDMenu.get(), param);
}

void ZorvikID::Login(const Value& param) {
  if (const auto settings = settingsOf(m_parent)) settings->PushSubMenu(settings->loginZorvik.get(), param);
}

void ZorvikID::DefaultBack(const Value& param) {
  Super::DefaultBack(param);
  bonusList->clearUIObject();
}

void ZorvikID::Clear() { bonusList->clearUIObject(); }

void ZorvikID::DrawItem() {
  // The background comes first, since later draws land on top of it.
  l_bg->Draw();
  description->Draw();
  line->Draw();
  bonusTitle->Draw();
  bonusList->Draw();
  createLine->Draw();
  btnCreate->Draw();
  if (haveIdLine->visible) haveIdLine->Draw();
  btnHaveId->Draw();
  if (btnBack) btnBack->Draw();
}

VG_DESCRIBE(ZorvikLogin) { VG_FIELDS(l_bg, emailCaption, passwordCaption, email, password, btnValidate); }

bool ZorvikLogin::CheckFormate(const std::string& typedEmail, const std::string& typedPassword) {
  const std::size_t length = characters(typedPassword);
  return typedEmail.find('@') != std::string::npos && typedEmail.find('.') != std::string::npos &&
         length >= kShortestPassword && length <= kLongestPassword;
}

float ZorvikLogin::contentEnd() const { return lowestShown({l_bg.get(), btnValidate.get()}); }

void ZorvikLogin::Init(ComposedMenu* parent) {
  Super::Init(parent);
  if (title) title->txt = Datas::getArString("ZorvikidModal.BindZorvikid");
  emailCaption->txt = Datas::getArString("ZorvikidModal.Email");
  passwordCaption->txt = Datas::getArString("Settings.Password");
  btnValidate->txt = Datas::getArString("Common.Validate");
  btnValidate->OnClick = guard([this](const Value& param) { Validate(param); });
  password->ClearField();
}

void ZorvikLogin::OnPush(const Value& param) {
  Super::OnPush(param);
  // The page object is kept between visits, so what was typed last time has to be cleared here.
  email->ClearField();
  password->ClearField();
  // This is the one place in the form that greys the button; UpdateEnableState only ever turns it
  // on.
  btnValidate->EnableBlueButton(false);
}

void ZorvikLogin::OnPop() {
  Super::OnPop();
  // A field may still have the input focus when the page goes, so the open input is closed along
  // with it.
  InputText::closeActiveInput();
}

void ZorvikLogin::Update() {
  Super::Update();
  UpdateEnableState();
}

// Once both fields have held text the button stays usable until the next push.
void ZorvikLogin::UpdateEnableState() {
  // Called from Update, so the fields are polled rather than reporting their changes. Both must
  // hold text at the same moment.
  if (!email->_txt().empty() && !password->_txt().empty()) btnValidate->EnableBlueButton(true);
}

void ZorvikLogin::Validate(const Value&) {
  // Needed even with the button enabled, as the player can empty or change a field afterwards. A
  // failed check shows the error and sends nothing.
  if (!CheckFormate(email->_txt(), password->_txt()))
    return ErrorMgr::instance().PushError("", Datas::getArString("Error.err_33"));
  LoomNet::BindZorvikID(email->_txt(), password->_txt(), guard([this](const Hash& answer) {
                          // After a refusal the form stays open with its text, so the player can
                          // correct it and try again.
                          if (answeredOk(answer)) LoginSuccess(answer);
                        }));
}

void ZorvikLogin::LoginSuccess(const Hash& answer) { accountAnswered(answer, "ToastMsg.ZorvikIDValidated"); }

void ZorvikLogin::DefaultBack(const Value& param) {
  // The step is reported before the base class handles the return to the previous page.
  LoomNet::SendTorvaneBI(TorvaneId::BIPosition, kBackFromBind);
  Super::DefaultBack(param);
}

VG_DESCRIBE(CreateZorvikID) {
  VG_FIELDS(EnableCreate, l_bg, firstNameCaption, lastNameCaption, countryCaption, countryName, emailCaption,
            passwordCaption, againCaption, joinWord, disclaimer, firstName, lastName, email, password, passwordAgain,
            btnCountry, btnCreate, btnPrivacy, btnTerms, accept);
}

// Read from the seed each time, so it changes as soon as accountAnswered has stored or removed the
// account.
bool CreateZorvikID::AlreadyHave() { return bool(GameMain::getSeed().at("zorvik_account.zorvikid")); }

// Both are required: a nonzero id from Datas and no account in the seed yet.
bool CreateZorvikID::ShowZorvikID() { return Datas::getTorvaneId() != 0 && !AlreadyHave(); }

void CreateZorvikID::Init(ComposedMenu* parent) {
  Super::Init(parent);
  // EnableCreate mirrors the button's state, so it starts false together with the greying below.
  // If the two differed, UpdateEnableState could take the button for up to date and leave it
  // wrong.
  EnableCreate = false;
  firstNameCaption->txt = Datas::getArString("ZorvikidModal.FirstName");
  lastNameCaption->txt = Datas::getArString("ZorvikidModal.LastName");
  countryCaption->txt = Datas::getArString("ZorvikidModal.Country");
  btnCountry->txt = Datas::getArString("ZorvikidModal.SelectCountry");
  btnCountry->OnClick = guard([this](const Value& param) { showCountryListMenu(param); });
  if (title) title->txt = Datas::getArString("Settings.CreatAccount_Title");
  emailCaption->txt = Datas::getArString("ZorvikidModal.Email");
  passwordCaption->txt = Datas::getArString("ZorvikidModal.Password");
  againCaption->txt = Datas::getArString("Settings.PasswordAgain");
  btnCreate->txt = Datas::getArString("Common.Create");
  btnCreate->OnClick = guard([this](const Value& param) { Register(param); });
  btnCreate->EnableBlueButton(false);
  password->ClearField();
  passwordAgain->ClearField();
  disclaimer->txt = Datas::getArString("ZorvikidModal.Accept");
  btnPrivacy->txt = Datas::getArString("ZorvikidModal.PrivacyPolicy");
  btnTerms->txt = Datas::getArString("ZorvikidModal.TermsOfUse");
  // Captures nothing and looks the address up at the click, so it uses the seed as it is then.
  btnPrivacy->OnClick = [] { openSeedUrl("zorvik_policy"); };
  btnTerms->OnClick = [] { openSeedUrl("zorvik_terms"); };
  joinWord->txt = Datas::getArString("ZorvikidModal.And");
}

void CreateZorvikID::OnPush(const Value& param) {
  Super::OnPush(param);
  for (const auto& field : {firstName, lastName, email}) field->ClearField();
  password->ClearField();
  passwordAgain->ClearField();
  accept->SetSelected(false);
  countryName->txt.clear();
  // Cleared together with the visible name. UpdateEnableState tests this pointer and not the
  // label, so a leftover country would count as chosen while none is shown.
  selectCountryInfo = nullptr;
  EnableCreate = true;  // so that the recomputation below greys the button whatever it showed
  UpdateEnableState();
}

void CreateZorvikID::OnPop() {
  Super::OnPop();
  InputText::closeActiveInput();
}

void CreateZorvikID::Update() {
  Super::Update();
  UpdateEnableState();
}

void CreateZorvikID::UpdateEnableState() {
  // Unlike the bind form's button, this one also goes grey again, when a field is emptied, the box
  // unticked or the country lost.
  const bool ready = !firstName->_txt().empty() && !lastName->_txt().empty() && !email->_txt().empty() &&
                     !password->_txt().empty() && !passwordAgain->_txt().empty() && selectCountryInfo &&
                     accept->selected();
  // Runs on each Update, so the button is touched only when the result changes.
  if (ready == EnableCreate) return;
  EnableCreate = ready;
  btnCreate->EnableBlueButton(ready);
}

void CreateZorvikID::OnSelectCountry(const Shared<SelectCountry::CountryInfo>& country) {
  // A null country is accepted: it clears the name, and the next UpdateEnableState greys the
  // button.
  selectCountryInfo = country;
  countryName->txt = country ? country->name : std::string();
}

void CreateZorvikID::showCountryListMenu(const Value& param) {
  const auto settings = settingsOf(m_parent);
  if (!settings) return;
  // Set before the page is pushed, so that a choice made there finds its receiver. Each opening
  // replaces the previous callback.
  settings->selectCountryMenu->callback =
      guard([this](const Shared<SelectCountry::CountryInfo>& country) { OnSelectCountry(country); });
  settings->PushSubMenu(settings->selectCountryMenu.get(), param);
}

// The realm judges the names, the address and the passwords; the form only asks that nothing is missing.
void CreateZorvikID::Register(const Value&) {
  // Also guards the dereference of selectCountryInfo below: EnableCreate is true only after
  // UpdateEnableState has found a country.
  if (!EnableCreate) return;
  LoomNet::RegisterZorvikID(firstName->_txt(), lastName->_txt(), selectCountryInfo->code, email->_txt(),
                            password->_txt(), passwordAgain->_txt(), guard([this](const Hash& answer) {
                              if (answeredOk(answer)) RegisterSuccess(answer);
                            }));
}

// Differs from the bind form's success only in the toast; the account, the rewards and the closing
// are handled alike.
void CreateZorvikID::RegisterSuccess(const Hash& answer) { accountAnswered(answer, "ToastMsg.ZorvikIDCreated"); }

void CreateZorvikID::DrawItem() {
  l_bg->Draw();
  for (const auto& label :
       {firstNameCaption, lastNameCaption, countryCaption, countryName, emailCaption, passwordCaption, againCaption})
    label->Draw();
  firstName->Draw();
  lastName->Draw();
  email->Draw();
  password->Draw();
  passwordAgain->Draw();
  btnCountry->Draw();
  // The back button is optional and tested; the widgets drawn without a test must be present in
  // the layout.
  if (btnBack) btnBack->Draw();
  btnCreate->Draw();
  accept->Draw();
  btnPrivacy->Draw();
  btnTerms->Draw();
  joinWord->Draw();
  disclaimer->Draw();
}

}  // namespace vellgard
