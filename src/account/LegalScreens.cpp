/*
 * Runs the consent pop-up and fills the about page, both of which open the policy and the terms at
 * addresses taken from the game's seed data. The pop-up's captions and text fall back to built-in
 * English. Agreement arrives either from the confirm button or as the server's answer through ok,
 * and both take the same path: store the consent, then close the pop-up.
 */
#include "account/LegalScreens.h"

#include <algorithm>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/BuildSetting.h"
#include "core/Text.h"
#include "net/http/URLManager.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {
namespace {

constexpr char kBuiltInDescription[] =
    "Vellgard is now run and looked after by an independent publisher with long experience of running games.\n\n"
    "The game and your progress stay as they are, and so do your account, password, platform and device. Customer "
    "service will improve, and a few small changes will come over the next months. None will cost you any progress."
    "\n\nFrom now on the publisher's Privacy Policy and Service Terms apply. By playing on, you agree to them.";

/// The consent must be readable even when no strings could be loaded.
std::string textOr(const char* key, const char* english) {
  // A missing string comes back as its own key, so a result equal to the key means that the
  // English text is used.
  std::string text = Datas::getArString(key);
  return text == key ? english : text;
}

void openStaticPage(const char* page) {
  // The page's name is looked up in the seed just as it is written. Without an address there, the
  // click does nothing.
  if (const Hash address = GameMain::getSeed().child("staticUrl").child(page)) URLManager::OpenURL(address.toText());
}

void captionLinks(Button& privacy, Button& terms) {
  privacy.txt = textOr("Settings.PrivacyPolicy", "Privacy Policy");
  terms.txt = textOr("Settings.Service", "Service Terms");
}

// The handlers capture nothing of the page, so they need no guard. The consent pop-up takes only
// the captions and sets its own handlers.
void setUpLinks(Button& privacy, Button& terms) {
  captionLinks(privacy, terms);
  privacy.OnClick = [] { openStaticPage("privacyPolicy"); };
  terms.OnClick = [] { openStaticPage("servicTerms"); };
}

}  // namespace

VG_DESCRIBE(PrivacyPolicyMenu) {
  VG_FIELDS(btnConfirm, btnCancel, btnPrivacy, btnTos, underlineLeft, underlineRight, scrollView, description);
}
VG_DESCRIBE(About) { VG_FIELDS(gameTitle, version, legalNotice, btnPrivacy, btnTos); }

// The result is also empty while there is no menu manager, so callers have to test it.
Ref<PrivacyPolicyMenu> PrivacyPolicyMenu::getInstance() {
  return MenuMgr::exists() ? MenuMgr::Instance().getMenu<PrivacyPolicyMenu>() : nullptr;
}

void PrivacyPolicyMenu::Init() {
  constexpr int kRoomBelowText = 65;
  Super::Init();
  title->txt = textOr("privacyDesc.title", "Privacy and Terms");
  btnConfirm->txt = textOr("Common.Confirm", "Confirm");
  btnCancel->txt = textOr("Common.Cancel", "Cancel");
  btnConfirm->OnClick = guard([this] { handleBtnConfirm(); });
  btnCancel->OnClick = guard([this] { handleBtnCancel(); });
  captionLinks(*btnPrivacy, *btnTos);
  btnPrivacy->OnClick = guard([this] { handleBtnPrivacy(); });
  btnTos->OnClick = guard([this] { handleBtnTos(); });
  // Has to follow the captions, whose widths it measures.
  underline();

  description->txt = textOr("privacyDesc.detail", kBuiltInDescription);
  // The character limit is set to the full length of whichever text was chosen, before the height
  // is worked out.
  description->maxChar = Text::length(description->txt);
  description->AutoHeight(kRoomBelowText);
  scrollView->Init();
}

void PrivacyPolicyMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  scrollView->AutoLayout();
}

void PrivacyPolicyMenu::Update() {
  Super::Update();
  scrollView->Update();
}

void PrivacyPolicyMenu::handleBtnConfirm() {
  Datas::SetOldUserId(Datas::Instance().tvuid());
  Datas::SetPrivacyPolicySetting(1);
  MenuMgr::Instance().PopMenu(menuName);
}

void PrivacyPolicyMenu::handleBtnCancel() { MenuMgr::Instance().Quit(); }
void PrivacyPolicyMenu::handleBtnPrivacy() { openStaticPage("privacyPolicy"); }
void PrivacyPolicyMenu::handleBtnTos() { openStaticPage("servicTerms"); }

void PrivacyPolicyMenu::underline() {
  for (const auto& [link, line] : {std::pair{btnPrivacy, underlineLeft}, std::pair{btnTos, underlineRight}}) {
    // A caption too long for its button is drawn smaller, no wider than the button.
    line->rect.width = std::min(link->GetWidth(), link->rect.width);
    line->rect.x = link->rect.x + (link->rect.width - line->rect.width) / 2;
  }
}

void PrivacyPolicyMenu::ok(const Hash& answer) {
  // Any other answer leaves the pop-up open for the player to decide.
  if (answer.child("ok").toBool()) handleBtnConfirm();
}

void About::Init(ComposedMenu* parent) {
  static constexpr std::array<std::string_view, 5> kTranslatedTitles{"ko", "zt", "zs", "pt", "ru"};
  Super::Init(parent);
  setUpLinks(*btnPrivacy, *btnTos);
  version->txt = fmt::format("{} {}", Datas::getArString("Settings.Version"), BuildSetting::CLIENT_VERSION);
  legalNotice->txt =
      fmt::format("{} {}", Datas::getArString("Settings.Copyright"), Datas::getArString("Settings.CopyrightYear"));
  const std::string language = Datas::Instance().getGameLanguageAb();
  // Only the listed languages load a title picture of their own: "ko" loads loading_background_ko,
  // while "de" loads loading_background_en.
  const bool translated = std::ranges::find(kTranslatedTitles, language) != kTranslatedTitles.end();
  gameTitle->SetBackground(Picture::load("Textures/UI/LOAD/loading_background_" + (translated ? language : "en")));
}

// The frame ends under the notice of rights, the last line of the page.
float About::contentEnd() const { return legalNotice ? legalNotice->rect.yMax() : 0; }

}  // namespace vellgard
