// What meets the player once the tutorial is out of the way: offers, prompts and push notices.
#include <algorithm>
#include <set>
#include <string>

#include "Views/Common/VistaMenuPaneName.h"
#include "account/GameCenterHelper.h"
#include "account/PlayerSetting.h"
#include "account/TorvaneId.h"
#include "account/bridge/NativeCaller.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Greeting.h"
#include "app/QVRPlayer.h"
#include "core/BuildSetting.h"
#include "core/Global.h"
#include "core/JSONParse.h"
#include "core/ServiceLocator.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "gamedata/assets/TextureMgr.h"
#include "hud/MainChrom.h"
#include "items/MyItems.h"
#include "items/Shop.h"
#include "net/http/LoomNet.h"
#include "purchases/Payment.h"
#include "pve/PVEManager.h"
#include "tutorial/feature/NewFteMgr.h"
#include "tutorial/first_time/FTEMgr.h"
#include "tutorial/first_time/TipFTEMgr.h"
#include "ui/menus/ErrorMgr.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

namespace preferences = engine::preferences;
using PaneName = Views::Common::VistaMenuPaneName;

constexpr std::int64_t secondsPerDay = 86400;
// Counted from the end of the tutorial: 7 days are 604800 seconds.
constexpr std::int64_t accountPromptDays = 7;
constexpr float offerDelay = 3;
constexpr int beginnerNoticeType = 3;
constexpr int allPushTypes = 5;

// These numbers are compared with the `offerType` that the seed carries, so they have to stay in
// step with the realm's.
enum OfferType { RewardChest = 1, Mystery = 2, Freebie = 3, CustomChest = 4 };
/// Where the account prompt is tracked as having come from.
enum PromptPosition { AfterTutorial = 1, AtSignIn = 2 };

// The type is passed apart from the slot because the beginner's offer is always shown as type "1",
// while the other caller takes the type that the slot names.
Hash offerOf(const Hash& slot, const Value& offerType) {
  return {{"offer", slot["offer"]},
          {"offerType", offerType},
          {"endTime", slot["endTime"].value()},
          {"offerId", slot["offer"]["offerId"].value()}};
}

/// The names of what `openLater` has put off, by which those still waiting are found.
std::set<std::string, std::less<>>& putOff() {
  // Names are added and never taken out, so being in the set does not mean still waiting.
  // `isGreetingDue` has to ask the timer about each one.
  static std::set<std::string, std::less<>> names;
  return names;
}

}  // namespace

// The one name is both the timer's key and the entry in `putOff`, which is how `isGreetingDue` can
// find the call again.
void GameMain::openLater(const char* name, float seconds, void (GameMain::*open)()) {
  putOff().emplace(name);
  callAfter(name, seconds, [this, open] { (this->*open)(); });
}

// Existence is tested first, so the instance is not asked for before there is a game root.
bool isGreetingDue() {
  return GameMain::exists() && std::ranges::any_of(putOff(), [](const std::string& name) {
           return GameMain::instance().isCallPending(name);
         });
}

// The order matters here. `fromFTE` is set before `greetPlayer`, which branches on it, and
// `fteComplete` comes last, because `DeepLinkPopup` holds a link back until that flag is set.
void GameMain::OnFTEComplete(bool didFTE) {
  Datas& datas = Datas::Instance();
  if (auto* tips = ServiceLocator::GetTipFteMgr()) tips->Init();
  // The default strings are loaded before the error is pushed, since the error's own text is
  // looked up among the strings.
  if (!datas.IsStrGDSFileExist()) {
    datas.LoadCurrentRaceDefaultString();
    ErrorMgr::instance().PushError("", Datas::getArString("Common.DownloadStrFail"));
  }
  // The tutorial's end moves the city to its real place.
  mapInitCenterX = currentcityinfo[2].toInt();
  mapInitCenterY = currentcityinfo[3].toInt();
  invokeUpdateSeedInTime(SEED_REFRESH_PERIOD);
  // While the first tutorial ran it answered in the realm's place, and left these lists of the start unanswered.
  if (didFTE) requestArmsAndMounts();

  // It is also true without a finished tutorial, while a feature tutorial still forbids menus.
  // Besides choosing the greeting, it keeps `setScenceLevel` from starting the refresh of the
  // mines.
  fromFTE = didFTE || NewFteMgr::Instance().IsForbidMenuEvent();
  NativeCaller& phone = NativeCaller::getInstance();
  if (fromFTE) {
    phone.TrackAction("FTEOver");
    phone.TrackFTEComplete();
  } else {
    const int level = QVRPlayer::CurrentPlayer().Title;
    phone.RoleLogin(std::to_string(datas.tvuid()), std::to_string(datas.worldid()), level);
    playerLevelInfo(level);
  }
  greetPlayer();

  if (loginAwards && !NewFteMgr::Instance().IsDoingFte()) openLater("openLoginAwards", 2, &GameMain::openLoginAwards);
  if (seed["popBrennick"].toBool()) openLater("OpenRedeem", 4, &GameMain::OpenRedeem);
  CheckAndOpenRaterAlert(raterParams);
  if (seed.at("castar.castarSwitch").toBool() || isNewUser)
    LoomNet::ReqSellItemGds(guard([this](const Hash& answer) { getSellItemGdsOk(answer); }));
  Shop::instance().getShopData(guard([this] { successGetShopData(); }), true);
  MenuMgr::Instance().InitImageNumberTexs();
  PVEManager::instance().CheckPVEEnable();
  if (const auto chrome = hud()) chrome->UpdatePVEIcon();
  sendRemotePushToken();
  sendPushBI();
  fteComplete = true;
}

// A player fresh from the tutorial with no Torvane id gets the account prompt alone, and the early
// return skips every offer. For the others the first match wins among the beginner's offer, the
// account prompt and the phone's service, and the two offer slots are looked at whichever it was.
void GameMain::greetPlayer() {
  if (fromFTE && Datas::getTorvaneId() == 0) {
    OpenPlayerSetting();
    TorvaneId::BIPosition = AfterTutorial;
    openLater("FreeRAM", 3, &GameMain::FreeRAM);
    PlaySceneMusic();
    Datas::setFteEndTime(Datas::nowTicks());
    return;
  }
  openLater("OpenGamble", 2, &GameMain::OpenGamble);
  if (checkBeginnerOffer()) {
    // Stored now, so that `checkBeginnerOffer` answers no for the next 86400 seconds.
    Datas::setBeginnerOfferPopTime(unixtime());
    Payment::instance().setCurNoticeType(beginnerNoticeType);
    openLater("OpenRewardOffer", offerDelay, &GameMain::OpenRewardOffer);
  } else if (needPopupTorvaneId()) {
    OpenPlayerSetting();
    TorvaneId::BIPosition = AtSignIn;
  } else if (engine::device::isIOS()) {
    GameCenterHelper::Authenticate();
  } else if (engine::device::isAndroid()) {
    // The phone's service has no sign-in answer to wait for: a player already signed in to it gets the achievements
    // that the realm still lists as unfinished now, as an iPhone's gets them when its sign-in comes.
    if (NativeCaller::getInstance().IsSignInGameServices())
      GameCenterHelper::SyncGameCenter();
    else
      GameCenterHelper::SetEnable(true);
  }
  checkOfferToolThree();
  newCheckOffer();
}

// More than a question: once the slot qualifies, `offer2` is filled even if the answer is no
// because the offer popped up less than a day ago.
bool GameMain::checkBeginnerOffer() {
  const Hash slot = seed.at("activity.t3");
  if (slot.child("isRunning").toInt() != 1 || seed.at("activity.payingStatus").toInt() != 1 ||
      slot.at("offer.offerId").toInt() != -1)
    return false;
  offer2 = offerOf(slot, "1");
  // The comparison is strict, so exactly 86400 seconds after the last pop-up the answer is still
  // no.
  return unixtime() - Datas::getBeginnerOfferPopTime() > secondsPerDay;
}

// Asks only a player without a Torvane id, within a week of the tutorial's end and not again until
// `passOneDay` accepts the last prompt's time. The week's edge counts: 604800 seconds after the
// end still asks, 604801 does not.
bool GameMain::needPopupTorvaneId() const {
  if (Datas::getTorvaneId() != 0) return false;
  const double finished =
      Global::parseTime(seed.at(fmt::format("players.u{}.fteFinishTime", Datas::Instance().tvuid())));
  return double(unixtime()) - std::trunc(finished) <= accountPromptDays * secondsPerDay &&
         passOneDay(engine::saturate<std::int64_t>(Datas::getLastTorvaneIdTime()));
}

void GameMain::OpenPlayerSetting() {
  // The switch waits while another menu is opening; the settings, loaded now, keep their page for their push.
  MenuMgr::Instance().SwitchMenu("PlayerSetting", {}, "trans_pop");
  if (const auto settings = MenuMgr::Instance().GetMenu("PlayerSetting").as<PlayerSetting>()) {
    // When the prompt opens, `greetPlayer` does not reach the service's sign-in. Handing it to the
    // page as its close callback is what still gives the player that sign-in.
    settings->CloseCallback = GameCenterHelper::Authenticate;
    settings->SwitchToTorvaneID();
  }
  // Written whether or not the page was found, as `needPopupTorvaneId` reads it to space the
  // prompts.
  Datas::setLastTorvaneIdTime(Datas::nowTicks());
}

// Runs after the beginner's check and writes `offer2` again, now with the slot's own type. That
// happens even when `isPop` is false and nothing is opened, so a pane opened by hand later has its
// data.
void GameMain::checkOfferToolThree() {
  const Hash slot = seed.at("activity.t3");
  if (!slot.child("offerType") || !slot["offer"]) return;
  offer2 = offerOf(slot, slot["offerType"].value());
  if (!slot["isPop"].toBool()) return;
  const int type = slot["offerType"].toInt();
  if (type == Freebie) openLater("OpenFreebieOffer", offerDelay, &GameMain::OpenFreebieOffer);
  // `greetPlayer` may already have put the same pane off for the beginner's offer. That call is
  // left to run, and it shows whatever `offer2` holds by then.
  if (type == RewardChest && !isCallPending("OpenRewardOffer"))
    openLater("OpenRewardOffer", offerDelay, &GameMain::OpenRewardOffer);
}

// Both records must be there, or `offer4` keeps what it had. Unlike the third slot, this one opens
// without an `isPop` of its own being asked for.
void GameMain::newCheckOffer() {
  // The fourth slot's offer is of the type that the third names.
  const Hash type = seed.at("activity.t3.offerType");
  const Hash slot = seed.at("activity.t4");
  if (!slot || !type) return;
  // The panes of this slot get the whole record under the key "t4", not the flattened form that
  // `offerOf` builds.
  offer4 = Hash{{"t4", slot}};
  if (type.toInt() == CustomChest)
    openLater("OpenCustomChestOfferMenu", offerDelay, &GameMain::OpenCustomChestOfferMenu);
  if (type.toInt() == Mystery) openLater("OpenMysteryOfferMenu", offerDelay, &GameMain::OpenMysteryOfferMenu);
}

// `offer2` is read when the pane opens, not when the call was put off, so an update during the
// three seconds is what the player sees.
void GameMain::OpenRewardOffer() { MenuMgr::Instance().PushVistaMenuPane(PaneName::RewardChestOffer, offer2); }

void GameMain::OpenMysteryOffer() { MenuMgr::Instance().PushVistaMenuPane(PaneName::MysteryOffer, offer2); }

void GameMain::OpenMysteryOfferMenu() { MenuMgr::Instance().PushVistaMenuPane(PaneName::MysteryOfferMenu, offer4); }

void GameMain::OpenFreebieOffer() { MenuMgr::Instance().PushVistaMenuPane(PaneName::FreebieOffer, offer2); }

void GameMain::OpenCustomChestOfferMenu() {
  MenuMgr::Instance().PushVistaMenuPane(PaneName::CustomChestOfferMenu, offer4);
}

// The payment queue is looked at when the delayed call fires, four seconds after it was set. If
// there is one by then, the dialog is dropped and not tried again.
void GameMain::OpenRedeem() {
  if (!hasPaymentQueue) MenuMgr::Instance().PushMenu("PromoDlg", {}, "trans_pop");
}

void GameMain::OpenBeginnerOffer() {
  if (!hasPaymentQueue) MenuMgr::Instance().PushMenu("BeginnerOffer", {}, "trans_pop");
}

// The tutorials are asked about here and not where the call is put off, since one may have begun
// in the two seconds between. The flag has to read as the text "true" for the boxes to open.
void GameMain::OpenGamble() {
  if (seed["hasFreePlay"].toText() != "true" || FTEMgr::isFTERuning() || NewFteMgr::Instance().IsForbidMenuEvent())
    return;
  MenuMgr& menus = MenuMgr::Instance();
  // The account prompt opens before the boxes: they wait for the player to close it, rather than closing it unseen.
  if (menus.hasMenuByName("PlayerSetting")) {
    if (const auto chrome = hud()) menus.PushMenuOver(*chrome, "GambleMenu");
    return;
  }
  // The main screen is brought to the front first, and the boxes are opened from there.
  menus.SwitchMenu("MainChrom", {}, "trans_pop");
  menus.SwitchMenu("GambleMenu", {});
}

void GameMain::openLoginAwards() { MenuMgr::Instance().PushMenu("LoginAwardsDialog", loginAwards, "trans_pop"); }

void GameMain::FreeRAM() { TextureMgr::instance().unloadUnusedAssets(); }

void GameMain::shareOkClick() {
  MenuMgr::Instance().PopMenu("");
  MenuMgr::Instance().SwitchMenu("MainChrom", {}, "trans_pop");
  hud()->OpenShare();
}

void GameMain::successGetShopData() {
  if (const auto chrome = hud()) chrome->UpdateShopIcon();
}

// Answers the request that `OnFTEComplete` sends. Both price lists are in the seed before the
// items are told to update their castar value.
void GameMain::getSellItemGdsOk(const Hash& answer) {
  for (const char* key : {"items_gold_sell", "items_castar_sell"}) seed.set(key, answer[key]);
  MyItems::instance().UpdateItemCastarValue();
}

void GameMain::CheckAndOpenRaterAlert(const Hash& params) {
  // The realm writes a prompt that holds nothing as an empty record, and that asks for no rating: a dialog of it would
  // bear no words and no choices.
  if (!params || params.size() == 0) return;
  // The Amazon build shows no rating prompt, whatever the realm sends.
  if (engine::device::isAndroid() && BuildSetting::ANDROID_PUBLISH_VERSION == "Amazon") return;
  NativeCaller::getInstance().OpenRaterAlert(params["subject"].toText(), params["description"].toText(),
                                             params["option1"].toText(), params["option2"].toText(),
                                             params["option3"].toText(), BuildSetting::CLIENT_VERSION, raterUrl);
}

void GameMain::sendRemotePushToken() {
  if (seed) seed.ensure("push");
  preferences::setInt("PUSH_TYPE", allPushTypes);
  LoomNet::SendPushToKen();
}

// Called without a message, it takes the one kept in the preferences. That one is removed before
// it is parsed, so it is handled once, even if it turns out to be unreadable.
void GameMain::sendPushBI(std::string message) {
  constexpr char storedMessage[] = "presendBI";
  if (message.empty() && preferences::has(storedMessage)) {
    message = preferences::getString(storedMessage);
    preferences::remove(storedMessage);
  }
  const Hash notification = JSONParse::Parse(message);
  if (!notification) return;
  Global::Log("SEND PUSH BI : " + message);
  const int type = notification["type"].toInt();
  // Type 4 is reported as 3, and other types go out as they came. A notification without a `bi`
  // sends nothing.
  if (const std::string bi = notification["bi"].toText(); !bi.empty()) LoomNet::SendPushBI(bi, type == 4 ? 3 : type);
}

}  // namespace vellgard
