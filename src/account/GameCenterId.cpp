/*
 * Shows the account page for the phone's game service, with separate paths for iPhone and Android.
 * Init sets the look that depends on the platform, and each push fills in what depends on the
 * sign-in. The iPhone compares the signed-in player with the bound one to decide which buttons are
 * live; Android asks only whether somebody is signed in. A tap on the link button acts on that
 * same state and, where the page stays open, fills it again.
 */
#include "account/GameCenterId.h"

#include "account/GameCenterHelper.h"
#include "account/bridge/NativeCaller.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "app/QVRPlayer.h"
#include "core/Global.h"
#include "engine/device/Device.h"
#include "engine/text/Markup.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ButtonFace.h"
#include "ui/widgets/Label.h"

namespace vellgard {

namespace {

/// A line of the page; one that nothing fills says so, rather than end at its colon.
std::string pageLine(std::string_view captionKey, const std::string& value) {
  return captioned(captionKey, value.empty() ? Datas::getArString("Common.None") : value);
}

}  // namespace

VG_DESCRIBE(GameCenterId) {
  VG_FIELDS(labelTitle, lblBack, username, message, gamecenterIdBind, torvaneId, line, divideLine, lbIcon1,
            lblGameCenterMsg, lblAchievement, lblLeaderboard, btnBind, btnShowLeaderboard, btnShowAchievement,
            btnShowChallenge);
}

void GameCenterId::Init(ComposedMenu* parent) {
  Super::Init(parent);
  // The platform can't change while the game runs, so captions and pictures that depend on it are
  // chosen once here.
  const bool iPhone = engine::device::isIOS();
  btnBind->txt = Datas::getArString(iPhone ? "GameCenter.LinkGameCenterBtn" : "GameCenter.LinkGameCenterBtn_android");
  // The iPhone's link waits grey for a player to link; a phone's sign-in wears its service's own button.
  (iPhone ? ButtonFace{"Textures/UI/button/button_60_grey_normal", "Textures/UI/button/button_60_grey_down", "disabled"}
          : ButtonFace{"Textures/UI/decoration/btn_g+base", "Textures/UI/decoration/btn_g+press", "primary"})
      .applyTo(btnBind->mystyle);
  lbIcon1->mystyle.normal.background =
      Picture::load(iPhone ? "Textures/UI/decoration/gamecenterios" : "Textures/UI/decoration/GoogleGameCenterIcon");
  lbIcon1->SetVisible(iPhone);
  lblGameCenterMsg->txt = Datas::getArString(iPhone ? "GameCenter.Description" : "GameCenter.Description_android");
  // Without the icon, the description takes its place too.
  if (!iPhone)
    lblGameCenterMsg->rect = {lbIcon1->rect.x, lblGameCenterMsg->rect.y,
                              lblGameCenterMsg->rect.xMax() - lbIcon1->rect.x, lblGameCenterMsg->rect.height};
  labelTitle->txt = Datas::getArString(iPhone ? "GameCenter.Title" : "GameCenter.Title_android");
  // These captions stay hidden on the iPhone; fillForAndroid shows them once the player has signed
  // in.
  lblAchievement->SetVisible(false);
  lblLeaderboard->SetVisible(false);
  lblAchievement->txt = Datas::getArString("GameCenter.AchievementsCaption");
  lblLeaderboard->txt = Datas::getArString("GameCenter.LeaderboardsCaption");
  btnShowLeaderboard->txt = Datas::getArString("GameCenter.Leaderboards");
  btnShowAchievement->txt = Datas::getArString("GameCenter.Achievements");
  btnShowChallenge->txt = Datas::getArString("GameCenter.Challenges");
  btnBind->OnClick = guard([this](const Value& param) { bindGameCenter(param); });
  btnShowLeaderboard->OnClick = guard([this](const Value& param) { showLeaderboard(param); });
  btnShowAchievement->OnClick = guard([this](const Value& param) { showAchievement(param); });
  btnShowChallenge->OnClick = guard([this](const Value& param) { showChallenge(param); });
}

void GameCenterId::OnPush(const Value& param) {
  Super::OnPush(param);
  // All three start grey, and the fill that follows turns blue only those that the current sign-in
  // allows.
  for (Button* view : {btnShowLeaderboard.get(), btnShowAchievement.get(), btnShowChallenge.get()})
    view->changeToGrey();
  initUIViewAndTexts();
}

void GameCenterId::initUIViewAndTexts() {
  torvaneId->txt = pageLine("Settings.TorvaneID", Datas::getEmail());
  // The name is the player's own text, so it is escaped to keep the label from reading parts of it
  // as markup.
  username->txt = engine::Markup::escape(QVRPlayer::CurrentPlayer().Name);
  if (engine::device::isIOS())
    fillForIPhone();
  else
    fillForAndroid();
}

void GameCenterId::fillForIPhone() {
  // Both ids are kept in members because bindGameCenter decides by them when the button is tapped.
  // They are as fresh as the last fill.
  auth = Datas::GetGameCenterPlayerId();
  bind = Datas::GetGameCenterPlayerId_Binded();
  message->txt = auth.empty() ? Datas::getArString("GameCenter.NotLoggedIn")
                              : Datas::getArString("GameCenter.SignedInAs") + "\r\n" + Datas::GetGameCenterAlias();
  gamecenterIdBind->txt = pageLine("Common.GameCenterID", Datas::GetGameCenterAlias_Binded());
  btnBind->SetVisible(true);
  btnBind->txt = Datas::getArString("GameCenter.LinkGameCenterBtn");
  // Grey is the starting point for each fill, since an earlier one may have left the button blue.
  btnBind->changeToGrey();
  for (Button* view : {btnShowLeaderboard.get(), btnShowAchievement.get(), btnShowChallenge.get()})
    view->SetVisible(true);
  // With "A" signed in, an empty binding offers to link and a binding to "B" offers to switch,
  // both in blue. A binding to "A" leaves this button grey and turns the three views blue instead.
  // With nobody signed in, everything stays grey.
  if (!auth.empty() && auth != bind) {
    btnBind->txt = Datas::getArString(bind.empty() ? "GameCenter.LinkGameCenterBtn" : "GameCenter.SwitchAccountBtn");
    btnBind->changeToBlue();
  } else if (!auth.empty()) {
    for (Button* view : {btnShowLeaderboard.get(), btnShowAchievement.get(), btnShowChallenge.get()})
      view->changeToBlue();
  }
  // Has to follow the loop that shows all three views, or the challenges would come back on
  // devices without support for them.
  if (!Datas::Instance().getDeviceInfo().IsSupportGameCenterV6()) btnShowChallenge->SetVisible(false);
}

// Both branches set the visibility of every button and caption, because the page can be filled
// again after a sign-out and must not keep widgets from the other state.
void GameCenterId::fillForAndroid() {
  NativeCaller& phone = NativeCaller::getInstance();
  gamecenterIdBind->txt = pageLine("Common.GameCenterID_android", phone.GetGoogleAccountName());
  message->txt.clear();
  if (phone.IsSignInGameServices()) {
    btnBind->SetVisible(false);
    btnBind->txt = Datas::getArString("GameCenter.SwitchAccountBtn");
    for (Button* view : {btnShowLeaderboard.get(), btnShowAchievement.get()}) {
      view->SetVisible(true);
      view->changeToBlue();
    }
    lblAchievement->SetVisible(true);
    lblLeaderboard->SetVisible(true);
    btnShowChallenge->SetVisible(false);
    centrePairWithoutChallenges();
  } else {
    message->txt = Datas::getArString("GameCenter.NotLoggedIn_android") + "\r\n" + Datas::GetGameCenterAlias();
    for (Button* view : {btnShowLeaderboard.get(), btnShowAchievement.get(), btnShowChallenge.get()})
      view->SetVisible(false);
    lblAchievement->SetVisible(false);
    lblLeaderboard->SetVisible(false);
    btnBind->SetVisible(true);
    btnBind->txt = Datas::getArString("GameCenter.LinkGameCenterBtn_android");
  }
}

void GameCenterId::centrePairWithoutChallenges() {
  // The row is laid out for three buttons; with the challenges gone, the other two stand in its middle.
  constexpr float kButtonGap = 9;
  const Rect& last = btnShowChallenge->rect;
  const float width = btnShowLeaderboard->rect.width;
  // The row's left edge is worked out back from the challenge button, which is never moved, so
  // repeated calls give the same result. The three buttons are taken to be equally wide.
  const float rowLeft = last.xMax() - 3 * width - 2 * kButtonGap;
  // With a width of 100 and a row from 0 to 318, the first button stands at 54.5 and the second at
  // 163.5. The second ends at 263.5, which leaves 54.5 free on either side. Each caption takes the
  // x of its button.
  btnShowLeaderboard->rect.x = lblLeaderboard->rect.x = rowLeft + (width + kButtonGap) / 2;
  btnShowAchievement->rect.x = lblAchievement->rect.x = btnShowLeaderboard->rect.x + width + kButtonGap;
}

void GameCenterId::bindGameCenter(const Value&) {
  if (engine::device::isIOS()) {
    // The same two cases in which fillForIPhone leaves the button grey: nobody to link, or already
    // linked.
    if (auth.empty() || auth == bind) return;
    // The account actions restart the game themselves; what comes back here is only to fill the page again.
    GameMain::instance().CheckGameCenterIdForBind(guard([this] { initUIViewAndTexts(); }), auth,
                                                  Datas::GetGameCenterAlias());
    return;
  }
  NativeCaller& phone = NativeCaller::getInstance();
  if (phone.IsSignInGameServices()) {
    phone.LogoutGameServices();
    // Signing out leaves the page open, so it is filled again to show the signed-out state.
    initUIViewAndTexts();
  } else {
    phone.AuthehticatLocalUser();
    // The page closes once sign-in has been asked for, without waiting for the result; the next
    // OnPush reads the state anew.
    DefaultBack({});
  }
}

void GameCenterId::showLeaderboard(const Value&) {
  if (engine::device::isIOS())
    GameCenterHelper::ShowLeaderboardUI();
  else
    NativeCaller::getInstance().ShowLeaderboard();
}

void GameCenterId::showAchievement(const Value&) {
  if (engine::device::isIOS())
    GameCenterHelper::ShowAchievementsUI();
  else
    NativeCaller::getInstance().ShowAchievements();
}

void GameCenterId::showChallenge(const Value&) {
  // Goes straight to the native side, without the gameCenterEnable test that guards the other two
  // views. On Android it does nothing, and the button is hidden there.
  if (engine::device::isIOS()) NativeCaller::getInstance().ShowGameCenterChallenges();
}

float GameCenterId::contentEnd() const {
  return lowestShown({lblBack.get(), btnBind.get(), btnShowLeaderboard.get(), btnShowAchievement.get(),
                      btnShowChallenge.get(), lblLeaderboard.get(), lblAchievement.get()});
}

void GameCenterId::DrawItem() {
  for (UIObject* widget : std::initializer_list<UIObject*>{labelTitle.get(), lblBack.get(), username.get()})
    widget->Draw();
  // The back button may be absent, so it is tested before use.
  if (btnBack) btnBack->Draw();
  for (UIObject* widget : std::initializer_list<UIObject*>{message.get(), btnBind.get(), gamecenterIdBind.get(),
                                                           torvaneId.get(), line.get(), divideLine.get()})
    if (widget->visible) widget->Draw();
  // Which of these are visible depends on the platform and the last fill, so each one is asked
  // before it is drawn.
  for (Button* view : {btnShowLeaderboard.get(), btnShowAchievement.get(), btnShowChallenge.get()})
    if (view->visible) view->Draw();
  for (UIObject* widget : std::initializer_list<UIObject*>{lbIcon1.get(), lblGameCenterMsg.get(), lblAchievement.get(),
                                                           lblLeaderboard.get()})
    if (widget->visible) widget->Draw();
}

}  // namespace vellgard
