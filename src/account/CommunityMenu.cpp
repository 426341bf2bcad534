/*
 * Runs two help screens whose buttons open pages in the browser. CommunityMenu also polls
 * CommunityController about once a second, sets a glow flag for each community and keeps a single
 * pulse task running while either flag is set. Following a community's link records the click,
 * clears its flag and ends the pulse if nothing else glows. HelpMenu shares the button set-up but
 * has neither glow nor activity text.
 */
#include "account/CommunityMenu.h"

#include <algorithm>

#include "account/CommunityController.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/BuildSetting.h"
#include "engine/device/Preferences.h"
#include "net/http/LoomNet.h"
#include "net/http/URLManager.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {
namespace {

// The values are passed as plain numbers to LoomNet::GetHelp, so renumbering them changes which
// page is asked for.
enum HelpKind { Faq = 1, Contact = 2, Forum = 3, Discord = 4, Facebook = 5 };

// Added to the measured height of the activity text.
constexpr float kTextMargin = 20;

void refresh() {
  MenuMgr::Instance().SwitchMenu("MainChrom");
  GameMain::instance().restartGame();
}

/// The buttons that both help screens share.
void setUpHelpButtons(Label& helpContent, Button& faq, Button& refreshButton, Button& contact, Button& forum,
                      Button& discord) {
  helpContent.txt = Datas::getArString("Settings.HelpContent");
  faq.txt = Datas::getArString("Settings.FAQs");
  refreshButton.txt = Datas::getArString("Common.Refresh");
  contact.txt = Datas::getArString("Settings.ContactUs");
  forum.txt = Datas::getArString("Settings.VisitForum");
  // Only the caption is set for this button. Each screen gives it its own action, because
  // CommunityMenu has to record the click and HelpMenu does not.
  discord.txt = Datas::getArString("Settings.VisitDiscord");
  faq.OnClick = [] { openHelpPage(Faq); };
  refreshButton.OnClick = refresh;
  contact.OnClick = [] { openHelpPage(Contact); };
  forum.OnClick = [] { openHelpPage(Forum); };
}

}  // namespace

VG_DESCRIBE(CommunityMenu) {
  VG_FIELDS(helpContent, descriptionText, imgDiscordBtnLight, imgFacebookBtnLight, btnFaq, btnRefresh, btnContact,
            btnForum, btnDiscord, btnFacebook, btnTEST, scroll, lighOnTime, lighOffTime, lighOffVal);
}

void CommunityMenu::Init() {
  rect.x = rect.y = 0;
  Super::Init();
  if (menuHead) menuHead->setTitle(Datas::getArString("Common.Help"));
  if (title) title->txt = Datas::getArString("Settings.Help");
  setUpHelpButtons(*helpContent, *btnFaq, *btnRefresh, *btnContact, *btnForum, *btnDiscord);
  btnFacebook->txt = Datas::getArString("Settings.VisitFacebook");
  btnDiscord->OnClick = guard([this] { openCommunity(true); });
  btnFacebook->OnClick = guard([this] { openCommunity(false); });
  // Puts both last clicks back to 0, the value that Glows also assumes for a player who never
  // clicked, so a running activity glows again. The button shows in internal builds only.
  btnTEST->OnClick = [] {
    engine::preferences::setString(CommunityController::kDiscordKey, "0");
    engine::preferences::setString(CommunityController::kFacebookKey, "0");
  };
  btnTEST->SetVisible(BuildSetting::INTERNAL_VERSION != 0);
  imgDiscordBtnLight->alpha = imgFacebookBtnLight->alpha = 0;
  // These three are described fields, so their values are brought into range before the pulse uses
  // them. A time of 0 is allowed: UpdateCoroutine then jumps to the end of that phase instead of
  // dividing by it.
  lighOnTime = std::max(lighOnTime, 0.f);
  lighOffTime = std::max(lighOffTime, 0.f);
  lighOffVal = std::clamp(lighOffVal, 0.f, 1.f);
  scroll->Init();
  scroll->Clear();
  scroll->addUIObject(descriptionText);
}

void CommunityMenu::OnPush(const Value& param) {
  Super::OnPush(param);
  isHaveDescription = false;
  descriptionText->txt.clear();
  // Forgetting the activity makes UpdateActivityDesc see a change and fill in the text again on
  // every opening. The timer at 0 likewise lets the first check through without a second's wait.
  isHaveActivity = false;
  updateCommunityStateTimer = 0;
  CheckCommunityState();
}

void CommunityMenu::CheckCommunityState() {
  UpdateCommunityState();
  UpdateActivityDesc();
}

void CommunityMenu::OnPushOver() {
  Super::OnPushOver();
  // OnPush may have started the pulse already. Clearing isBtnLighting along with the stop matters:
  // otherwise setPulse would find the wanted state already set, return early and leave the glow
  // still.
  pulse.stop();
  isBtnLighting = false;
  setPulse(isDiscordBtnLighting || isFacebookBtnLighting);
}

void CommunityMenu::OnPopOver() {
  Super::OnPopOver();
  isBtnLighting = false;
  pulse.stop();
  scroll->Clear();
}

void CommunityMenu::Update() {
  Super::Update();
  if (isHaveDescription) scroll->Update();
  UpdateCommunityState();
  UpdateActivityDesc();
}

// Called every frame, but it does its work only when the countdown has run out, about once a
// second. An activity that ends while the menu is open therefore goes dark within about a second.
void CommunityMenu::UpdateCommunityState() {
  updateCommunityStateTimer -= engine::clock::deltaTime();
  if (updateCommunityStateTimer > 0) return;
  updateCommunityStateTimer = 1;
  isDiscordBtnLighting = CommunityController::DiscordGlows();
  isFacebookBtnLighting = CommunityController::FacebookGlows();
  setPulse(isDiscordBtnLighting || isFacebookBtnLighting);
}

// isBtnLighting mirrors whether the pulse task runs. Asking for the state that already holds does
// nothing, so the repeated checks don't throw the glow back to its beginning.
void CommunityMenu::setPulse(bool wanted) {
  if (wanted == isBtnLighting) return;
  if (wanted)
    pulse = startTask(UpdateCoroutine());
  else
    pulse.stop();
  isBtnLighting = wanted;
}

// The glow rises to full and falls to its lowest value, again and again; both pictures share it.
engine::Task CommunityMenu::UpdateCoroutine() {
  float timer = 0;
  bool rising = true;
  imgDiscordBtnLight->alpha = imgFacebookBtnLight->alpha = 0;
  for (;;) {
    // Waiting at the top of the loop gives exactly one step per frame, even when both times are 0
    // and each phase ends at once.
    co_await engine::endOfFrame();
    timer += engine::clock::deltaTime();
    float alpha = 0;
    if (rising) {
      alpha = lighOnTime > 0 ? timer / lighOnTime : 1;
      if (alpha >= 1) {
        timer = 0;
        rising = false;
      }
    } else {
      alpha = lighOffTime > 0 ? (lighOffTime - timer) / lighOffTime : 0;
      if (alpha <= lighOffVal) {
        // The rise resumes from the level where the fall ended, not from dark. With both times at
        // 0.8 and a lowest value of 0.2, the fall ends at 0.64 seconds; the timer then starts at
        // 0.2 * 0.8 = 0.16, and 0.16 / 0.8 is 0.2 again, so there is no jump.
        timer = lighOffVal * lighOnTime;
        rising = true;
      }
    }
    // A long frame can carry the value past either end, so it is clamped before use.
    imgDiscordBtnLight->alpha = imgFacebookBtnLight->alpha = std::clamp(alpha, 0.f, 1.f);
  }
}

void CommunityMenu::UpdateActivityDesc() {
  const bool has = CommunityController::IsHaveActivity();
  // Everything below runs only when an activity appears or disappears. Without this test each
  // frame would lay the text out again and throw the player's scrolling back to the top.
  if (has == isHaveActivity) return;
  isHaveDescription = false;
  isHaveActivity = has;
  descriptionText->txt.clear();
  if (!has || CommunityController::DescriptionText().empty()) return;
  descriptionText->txt = CommunityController::DescriptionText();
  // The height must be known before AutoLayout places the text in the scroll view.
  descriptionText->rect.height =
      descriptionText->mystyle.heightOf({descriptionText->txt, {}}, descriptionText->rect.width) + kTextMargin;
  scroll->AutoLayout();
  scroll->MoveToTop();
  isHaveDescription = true;
}

// The realm's own link for the community, if it sent one; otherwise the help page of that kind.
void CommunityMenu::openCommunity(bool discord) {
  const auto& state = discord ? CommunityController::DiscordState() : CommunityController::FacebookState();
  // Shared by both ways of getting a link: at once from the realm's entry, or later from the
  // answer to GetHelp. The click is recorded only here, so an answer without a link leaves the
  // glow as it was.
  const auto follow = guard([this, discord](const std::string& link) {
    (discord ? isDiscordBtnLighting : isFacebookBtnLighting) = false;
    CommunityController::RememberClick(discord ? CommunityController::kDiscordKey : CommunityController::kFacebookKey);
    // Both pictures share one pulse, so it must go on while the other community still glows.
    if (!isDiscordBtnLighting && !isFacebookBtnLighting) setPulse(false);
    URLManager::OpenURL(link);
  });
  if (state) return follow(state->linkUrl);
  LoomNet::GetHelp(discord ? Discord : Facebook, [follow](const Hash& answer) {
    if (const Hash url = answer.child("url")) follow(url.toText());
  });
}

void CommunityMenu::DrawItem() {
  // The glows are drawn before the buttons, so the buttons paint over them.
  if (isDiscordBtnLighting) imgDiscordBtnLight->Draw();
  if (isFacebookBtnLighting) imgFacebookBtnLight->Draw();
  helpContent->Draw();
  for (const auto& button : {btnFaq, btnRefresh, btnContact, btnForum, btnDiscord, btnFacebook}) button->Draw();
  if (btnTEST->visible) btnTEST->Draw();
  if (isHaveDescription) scroll->Draw();
}

VG_DESCRIBE(HelpMenu) { VG_FIELDS(helpContent, btnFaq, btnRefresh, btnContact, btnForum, btnDiscord); }

void HelpMenu::Init(ComposedMenu* parent) {
  Super::Init(parent);
  if (title) title->txt = Datas::getArString("Settings.Help");
  setUpHelpButtons(*helpContent, *btnFaq, *btnRefresh, *btnContact, *btnForum, *btnDiscord);
  btnDiscord->OnClick = [] { openHelpPage(Discord); };
  if (btnBack) btnBack->SetVisible(false);
}

void HelpMenu::DrawItem() {
  if (btnBack && btnBack->visible) btnBack->Draw();
  for (const auto& widget : std::initializer_list<UIObject*>{helpContent.get(), btnFaq.get(), btnRefresh.get(),
                                                             btnContact.get(), btnForum.get(), btnDiscord.get()})
    widget->Draw();
}

}  // namespace vellgard
