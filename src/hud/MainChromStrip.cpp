// The HUD's scrolling strip of feature buttons, with its badges and hints.
#include "account/CommunityController.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "engine/device/Preferences.h"
#include "engine/runtime/Clock.h"
#include "hud/ChromeButtonObj.h"
#include "hud/MainChrom.h"
#include "items/Shop.h"
#include "mail/Message.h"
#include "net/socket/MsgNotifyController.h"
#include "quests/Quests.h"
#include "ui/sound/SoundMgr.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollView.h"

namespace vellgard {
namespace {

namespace preferences = engine::preferences;

// Builds the strip of feature buttons and keeps its badges, icons and hints current from the seed
// and the notification counters. InitChromBtn fills the scroll view and lays it out; after that
// updateStripBadges runs each second, and updateStripHints and updatePaymentSpecialState run each
// frame. The last mail and quest counts are kept, so that only a rise plays a sound or an
// animation. Both hints are animated by Flipbook, which moves on only while its label is visible.
constexpr float kHintFrameSeconds = 0.15f;

// Every write goes to disk, and this runs after each refresh.
void remember(const char* key, bool flag) {
  // A key not yet stored reads as -1, which equals neither 0 nor 1, so the first call writes even
  // a false flag.
  if (preferences::getInt(key, -1) != int(flag)) preferences::setInt(key, flag);
}

}  // namespace

void MainChrom::InitChromBtn() {
  struct Entry {
    Ref<ChromeButtonObj> button;
    const char* icon;
    const char* caption;
    std::function<void()> open;
  };
  // The buttons join the strip in the order of this table. Each action holds a bare pointer to
  // this object, so no button may be clicked after it is gone.
  const Entry entries[] = {
      {chromBtnShop, "button_icon_shop", "Common.Inventory", [this] { OpenShop(); }},
      {chromBtnQuest, "button_icon_quests", "MainChrome.QuestsTab_Title", [this] { OpenMission(); }},
      {chromBtnAlliance, "button_icon_Allise", "MainChrome.AllianceTab_Title", [this] { openAlliance(); }},
      {chromBtnMail, "button_icon_Mail", "MainChrome.MessagesTab_Title", [this] { OpenEmail(); }},
      {chromBtnGamble, "button_icon_item", "Common.Gamble", [this] { OpenGamble(); }},
      {chromBtnAllianceWar, "button_icon_alliance_war", "Allw.Title", [this] { OpenAllianceWar(); }},
      {chromBtnPVE, "button_icon_PVE", "Common.Campaign", [this] { OpenPVE(); }},
      {chromBtnGear, "button_icon_gear", "Common.Gear", [this] { OpenGear(); }},
      {chromBtnLeaderBoard, "button_icon_leaderboard", "Common.Rank", [this] { OpenLeaderBoard(); }},
      {chromBtnWarHall, "button_icon_warhall", "WarHall.Title_Text1", [this] { OpenWarHall(); }},
      {chromBtnSetting, "button_icon_setting", "Common.Settings_Title", [this] { OpenSetting(); }},
      {chromBtnCommunity, "button_icon_share", "Common.Help", [this] { OpenCommunity(); }},
  };
  chromBtnsScroll->Init();
  chromBtnsScroll->addUIObject(lblLeft);
  for (const auto& [button, icon, caption, open] : entries) {
    button->OnClick = open;
    button->Init();
    button->setData({{"icon", icon}, {"txt", Datas::getArString(caption)}, {"num", 0}});
    chromBtnsScroll->addUIObject(button);
  }
  chromBtnsScroll->addUIObject(lblRight);
  // This has to follow the loop, which starts each button's count at 0.
  chromBtnGamble->SetCnt(GameMain::getSeed().child("hasFreePlay").toText() == "true" ? 1 : 0);
  RefreshChromBtnsScroll();
  setLadderWarFlag();
}

void MainChrom::RefreshChromBtnsScroll() {
  // A seed without this entry leaves the stored flags and the button as they were, and only the
  // layout below runs.
  if (const Hash bosses = GameMain::getSeed().child("showWarHall")) {
    const bool personal = bosses["personal_boss"].hasValue(), rally = bosses["rally_boss"].hasValue();
    const bool open = personal || rally;
    remember("lastPlayThisGame_WarHallActivityMark", open);
    remember("PersonalBoss_ActivityOpen", personal);
    remember("RallyBoss_ActivityOpen", rally);
    // Compared before SetVisible changes the state, so the strip jumps only when the button comes
    // or goes, and an ordinary refresh keeps the player's scroll position.
    if (chromBtnWarHall->visible != open) chromBtnsScroll->MoveToTop();
    chromBtnWarHall->SetVisible(open);
  }
  chromBtnsScroll->AutoLayout();
}

void MainChrom::lockButtonStrip(bool locked) { chromBtnsScroll->scrollAble = !locked; }

void MainChrom::setLadderWarFlag() {
  // The end time is compared only when this is called, so a flag set here does not drop by itself
  // when that time passes.
  ladderWarFlag =
      GameMain::getSeed().at("LadderWar.currentingoladderWar.rewardEndTime").toLong() > GameMain::unixtime();
}

void MainChrom::UpdateShopIcon() {
  chromBtnShop->setIcon(Shop::instance().HasAnyDiscountItem() ? "button_icon_shop2" : "button_icon_shop");
}

void MainChrom::UpdatePVEIcon() {
  const Hash config = GameMain::getSeed().child("campaign_config");
  // Without an unlock level the campaign counts as locked, not as open from level 0. With an
  // unlock level of 5, a player of level 4 is refused and one of level 5 admitted.
  const bool unlocked = config.has("unlock_level") && config["pve_enable"].toInt() != 0 &&
                        GameMain::instance().getPlayerLevel() >= config["unlock_level"].toInt();
  // A new alliance boss marks the button even while the campaign is locked.
  chromBtnPVE->setNew((unlocked && Datas::HasNewPVEChapter()) || Datas::NewAllianceBoss() > 0);
}

void MainChrom::UpdateGearIcon() { chromBtnGear->setNew(false); }

void MainChrom::setQuestTipForMainchrom(int questNum) {
  chromBtnQuest->SetCnt(questNum);
  // Going from 2 to 3 animates and staying at 3 does not. The stored number also follows a fall,
  // so going down to 1 and back to 2 animates again.
  if (questNum > lastFinishedQuestNum && GameMain::instance().getPlayerLevel() < LEVEL_LIMIT_QUEST_ANIMATION)
    chromBtnQuest->PlayNoticeAnimation();
  lastFinishedQuestNum = questNum;
  if (questNum == 0) StopQuestAnimation();
}

void MainChrom::StopQuestAnimation() { chromBtnQuest->StopNoticeAnimation(); }

void MainChrom::updateStripBadges() {
  const int unread = Message::getInstance().MessageStatistics().UnreadCount();
  // A rise from 2 to 5 plays the sound once, not three times.
  if (unread > mailCnt) SoundMgr::instance().PlayEffect("new_message");
  mailCnt = unread;
  chromBtnMail->SetCnt(unread);
  chromBtnQuest->SetCnt(Quests::instance().GetQuestComp());
}

void MainChrom::Flipbook::step(Label& label, const std::vector<Picture>& frames, float secondsPerFrame) {
  if (!label.visible || frames.empty()) return;
  timeLeft -= engine::clock::deltaTime();
  if (timeLeft >= 0) return;
  // The overrun is carried into the next picture to keep the pace: at 0.15 a picture, -0.02
  // becomes 0.13. After a long stall the floor of 0 drops the rest, so pictures are not rushed
  // through to catch up.
  timeLeft = std::max(timeLeft + secondsPerFrame, 0.f);
  // The test for empty frames above also keeps this from dividing by zero.
  index = (index + 1) % frames.size();
  label.image = frames[index];
}

// A highlighted button that lies beyond the strip's right edge gets a hint there.
void MainChrom::updateStripHints() {
  const bool ladder = ladderWarFlag && !rankFlag;
  const bool active = CommunityController::IsHaveActivity();
  const bool facebook = active && CommunityController::FacebookGlows();
  const bool discord = active && CommunityController::DiscordGlows();
  const bool rally = MsgNotifyController::instance().GetNewRed_RallyTeamNotify() == 1;
  chromBtnLeaderBoard->setHighlighted(ladder);
  chromBtnCommunity->setHighlighted(facebook || discord);
  chromBtnWarHall->setHighlighted(rally);

  // The edge is in the strip's own coordinates: scrolled by 200 with a width of 600, it is 800. A
  // button ending at 780 is in view and one ending at 810 is not.
  const float rightEdge = chromBtnsScroll->GetScrollViewVector().x + chromBtnsScroll->rect.width;
  const auto inView = [&](const Ref<ChromeButtonObj>& button) { return button->rect.xMax() <= rightEdge; };
  // One highlighted button in view is enough to hide the hint, even if another lies beyond the
  // edge.
  const bool seen = (ladder && inView(chromBtnLeaderBoard)) || ((facebook || discord) && inView(chromBtnCommunity)) ||
                    (rally && inView(chromBtnWarHall));
  lblSlider->SetVisible((ladder || facebook || discord || rally) && !seen);
  stripHint.step(*lblSlider, redDotHints, kHintFrameSeconds);
}

void MainChrom::updateReds() { specialRed->SetVisible(MsgNotifyController::instance().GetNewRed_SpecialNotify() == 1); }

void MainChrom::updatePaymentSpecialState() {
  // This sets the dot from the special notice alone, on or off. The web shop's test must come
  // after it and can only switch the dot on.
  updateReds();
  if (MsgNotifyController::instance().GetNewRed_WebShopNotify() == 1) specialRed->SetVisible(true);
  paymentHint.step(*specialRed, redPaymnetHints, paymentTimeValue);
}

}  // namespace vellgard
