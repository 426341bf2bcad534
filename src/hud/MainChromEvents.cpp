// The icons that come and go at the HUD's edges: offers, mini-games, events, the moon and the urgent notice.
#include "Map/merge/WorldMergeMan.h"
#include "app/Datas.h"
#include "app/GameMain.h"
#include "chat/ChatNotices.h"
#include "core/Global.h"
#include "core/ServiceLocator.h"
#include "core/Text.h"
#include "economy/BuffIcon.h"
#include "events/MoonDataPhase1.h"
#include "events/MoonModel.h"
#include "events/SignUpCalendar.h"
#include "hud/ButtonGroup.h"
#include "hud/ChromeButtonObj.h"
#include "hud/MainChrom.h"
#include "hud/Offers.h"
#include "minigames/wheel/WheelGameDataProvider.h"
#include "purchases/Payment.h"
#include "purchases/SaleIconItem.h"
#include "purchases/saleNotices.h"
#include "tutorial/first_time/FTEMgr.h"
#include "tutorial/first_time/MoonRuneFTEMgr.h"
#include "ui/animation/AnimatedLabels.h"
#include "ui/widgets/Button.h"

namespace vellgard {
namespace {

constexpr int kChestChoiceSlot = 4;

Hash activitySlot(int number) { return GameMain::getSeed().at(fmt::format("activity.t{}", number)); }

/// The slot of the running beginner offer.
std::optional<int> beginnerSlot() {
  // When both slots run, slot 1 is taken and slot 2 waits.
  for (const int number : {1, 2})
    if (offers::isRunning(activitySlot(number))) return number;
  return {};
}

/// Shows the time that an offer has left, and tells whether there is any.
bool countDown(Label& timer, std::int64_t end) {
  constexpr std::int64_t kLongestCountdown = 3 * 24 * 60 * 60;
  // An offer is over in the very second of its end. The label then keeps its old text, so the
  // caller has to hide it.
  if (end <= GameMain::unixtime()) return false;
  const std::int64_t left = end - GameMain::unixtime();
  // From three days (259200 seconds) up, a fixed word stands in place of the time; at 259199 the
  // countdown begins.
  timer.txt = left < kLongestCountdown ? Global::timeFormatShortStr(left, false) : Datas::getArString("Common.Special");
  return true;
}

/// As `countDown`, and marks the slot when it has ended.
bool keepRunning(const Hash& slot, Label& timer) {
  const bool running = countDown(timer, slot["endTime"].toLong());
  // Written at each pass, as 1 or 0. With an end of 1000 the slot is marked 1 at 999 and 0 at
  // 1000.
  slot.setLeaf("isRunning", int(running));
  return running;
}

// One button of a group for `fill`. The caption may be null, as it is for the blue-light button,
// which has no timer.
struct GroupEntry {
  bool shown;
  Ref<Button> button;
  Ref<Label> caption;
};

/// A ruler who has bought gems is offered the blue-light chest while it is near, or until a newcomer has seen it once.
bool blueLightOffered() {
  constexpr int kPaying = 2;
  return Payment::instance().blueLightData.showIcon &&
         Global::INT32(GameMain::getSeed().at("activity.payingStatus")) == kPaying;
}

/// An open group keeps its buttons, so that none moves under the finger.
void fill(ButtonGroup& group, std::initializer_list<GroupEntry> entries) {
  for (const auto& [shown, button, caption] : entries) {
    button->visible = shown;
    if (caption) caption->visible = shown;
  }
  // Visibility has been set by now for open groups too: an ended offer's button vanishes at once,
  // but the others close the gap only at a pass when the group is folded.
  if (!group.isFolded()) return;
  // The group is built anew in the order of the entries, so their order in the caller's braces is
  // that of the buttons.
  group.Clear();
  for (const auto& [shown, button, caption] : entries) {
    if (!shown) continue;
    group.AddBtn(button);
    group.AddLabel(caption);
  }
  group.AutoAlignBtn();
}

/// Empty when the event centre has no icon.
std::string_view eventIcon(int crossPrize, int crossTime, int prize, int time) {
  // The tests run by priority: a waiting prize goes before a scheduled event, and across worlds
  // before the own world on each level. With `crossPrize` 2 and `prize` 1 the result is
  // "Event_icon_Award", since the waiting prize is tested first. The name is empty only when
  // neither prize status is 0, 1 or 2 and neither time status is 1 or 2.
  constexpr int kWaiting = 1, kOther = 2;
  const auto isScheduled = [](int status) { return status == 1 || status == 2; };
  if (crossPrize == kWaiting) return "Event_icon_cross_Award";
  if (prize == kWaiting) return "Event_icon_Award";
  if (crossPrize == kOther || isScheduled(crossTime)) return "Event_icon_cross_normal";
  if (prize == kOther || isScheduled(time)) return "Event_icon_normal";
  if (crossPrize == 0) return "Event_icon_cross_normal";
  return prize == 0 ? "Event_icon_normal" : "";
}

void setSpinning(RotateUI& halo, bool spinning) {
  halo.SetVisible(spinning);
  spinning ? halo.Begin() : halo.End();
}

}  // namespace

void MainChrom::OnUpdateSeed() {
  const Hash seed = GameMain::getSeed();
  // This method only raises the flag, so the button does not go away when a later seed lacks the
  // entry.
  if (seed.child("hide_vorgrath").toInt() == 1) bShowVorgrath = true;
  btnPVE->SetVisible(bShowVorgrath);
  updateEventCenter();

  const Hash worldBoss = seed.at("geEvent.worldboss");
  btnWorldBoss->SetVisible(bool(worldBoss));
  // The button carries the event's id, which `handleWorldBoss` uses to ask for that boss.
  btnWorldBoss->clickParam = worldBoss.toInt();
  chromBtnGamble->SetCnt(seed.child("hasFreePlay").toText() == "true" ? 1 : 0);
  RefreshChromBtnsScroll();
}

void MainChrom::updateEventCenter() {
  constexpr int kRunning = 1;
  const GameMain& game = GameMain::instance();
  const int crossTime = game.GetCrossWorldTimeStatus(), localTime = game.GetEventCenterTimeStatus();
  const auto icon = eventIcon(game.GetCrossWorldPrizeStatus(), crossTime, game.GetEventCenterPrizeStatus(), localTime);
  // Needs both a running event, in either world, and the flag that `reqEventCenter` clears once
  // the event centre has been tapped.
  setSpinning(*eventAnimation, eventAnimationFlag && (crossTime == kRunning || localTime == kRunning));
  btnEventCenter->SetVisible(!icon.empty());
  // Reads the two visibilities set just above, so it must follow them: no halo without the icon.
  btnEventHalo->SetVisible(eventAnimation->visible && btnEventCenter->visible);
  if (!icon.empty()) btnEventCenter->SetBackground(Picture::load(fmt::format("Textures/UI/decoration/{}", icon)));
}

void MainChrom::UpdateWorldMerge() {
  WorldMerge::WorldMergeMan& merge = WorldMerge::WorldMergeMan::GetInstance();
  const bool announced = merge.Status() != WorldMerge::WorldMergeStatus::Close;
  btnWorldMerge->SetVisible(announced);
  labelWorldMerge->SetVisible(announced);
  // Called even when no merge is announced, so that a halo still turning is ended and not merely
  // left behind its hidden button.
  setSpinning(*gfxWorldMerge, announced && merge.ShowButtonGfx);
}

void MainChrom::updateSalesIcon() {
  const auto sales = saleNotices::instance().GetNoticesList();
  btnSaleIcon->SetVisible(!sales.empty() && !FTEMgr::isFTERuning());
  // The button is visible only if the list has an entry, so `front` has something to return.
  if (btnSaleIcon->visible) btnSaleIcon->Init(sales.front());
}

void MainChrom::setVisibleOfRoundTowerIcon(bool isShow) { btnRoundTower->SetVisible(isShow); }

void MainChrom::InitBtnOffer() {
  btnGroup->Init(ButtonGroup::MoveDirect::Left);
  // Reset first, then set by the beginner offer and after it by the universal one. If both are
  // marked as top, the universal offer (3) wins.
  topOfferType = kNoOffer;
  mainStartTime = GameMain::unixtime();
  if (const auto number = beginnerSlot()) {
    const Hash slot = activitySlot(*number);
    if (offers::isTop(slot)) topOfferType = *number;
    if (slot.at("offer.offerId")) offer1 = offers::chestOffer(slot["offer"]);
  }
  const Hash universal = activitySlot(kUniversalOffer), choices = activitySlot(kChestChoiceSlot);
  if (offers::isRunning(universal) && universal["offer"]) {
    if (offers::isTop(universal)) topOfferType = kUniversalOffer;
    offer2 = offers::universalOffer(universal);
    offer3 = Hash{{"boxs", universal.at("offer.box")}};
  }
  // Outside the test for a running offer, since `OpenUniversalOffer` needs the choices once the
  // offer itself is over. An id of "-1" counts as no offer. The "t4" wrapper is what that method's
  // path "t4.a0" relies on.
  if (const Hash id = universal.at("offer.offerId"); id && id.toText() != "-1" && choices)
    offer4 = Hash{{"t4", choices}};
  // Comes last because the updates may move `topOfferType` on from an offer that has just ended.
  UpdateBuffer();
}

void MainChrom::UpdateBuffer() {
  // Entries in braces are evaluated from left to right, so the beginner offer is updated before
  // the universal one. Both may write `topOfferType`, and the second reads it.
  fill(*btnGroup, {{updateBeginnerOffer(), btnBeginner, labelBeginnerTimer},
                   {updateUniversalOffer(), btnUniversalOffer, labelOfferTimer},
                   {blueLightOffered(), btnBlueLight, nullptr}});
}

bool MainChrom::updateBeginnerOffer() {
  const auto number = beginnerSlot();
  if (!number) return false;
  curSlot1Offer = *number;
  if (keepRunning(activitySlot(*number), *labelBeginnerTimer)) return true;
  // Only the offer that the payment side currently announces hands over its place: to the
  // universal offer if that runs, else to `kNoOffer`.
  if (Payment::currentNoticeType == *number)
    topOfferType = offers::isRunning(activitySlot(kUniversalOffer)) ? kUniversalOffer : kNoOffer;
  return false;
}

bool MainChrom::updateUniversalOffer() {
  bool running = false;
  if (const Hash slot = activitySlot(kUniversalOffer); offers::isRunning(slot)) {
    running = keepRunning(slot, *labelOfferTimer);
    // The place goes to a running beginner offer. With none, `topOfferType` falls to `kNoOffer` if
    // it was the universal offer, and stays as it is otherwise.
    if (!running && Payment::currentNoticeType == kUniversalOffer)
      topOfferType = beginnerSlot().value_or(topOfferType == kUniversalOffer ? kNoOffer : topOfferType);
  }
  const Hash choices = activitySlot(kChestChoiceSlot);
  // From here on the chest choices alone decide the button and write the timer, over what the
  // universal offer has put there.
  if (!choices) return running;
  std::vector<std::int64_t> ends;
  for (const Hash& choice : choices.items()) ends.push_back(choice["endTime"].toLong());
  // The earliest end counts: with ends at 500, 300 and 900 the timer runs to 300. The test for an
  // empty list must come first, as the minimum of an empty range is undefined.
  return !ends.empty() && countDown(*labelOfferTimer, std::ranges::min(ends));
}

void MainChrom::InitMiniGameBtns() {
  // Forced, so that the button gets a picture even if the flag already says grey. The update below
  // then sets the true state.
  SetMemGameIconGrey(true, true);
  miniGameBtnGroup->Init(ButtonGroup::MoveDirect::Right);
  UpdateMiniGameBtns(GameMain::unixtime());
}

void MainChrom::UpdateMiniGameBtns(std::int64_t gameTime) {
  const Hash seed = GameMain::getSeed();
  // When the memory game ends, its icon stays in grey until the results are cleared.
  const std::int64_t end = seed.at("memoryGame.endTime").toLong(), clear = seed.at("memoryGame.clearTime").toLong();
  // With an end at 1000 and clearing at 1600, the icon is in colour at 900 with 100 seconds left,
  // grey at 1200 with 400 left, and gone from 1600 on.
  const bool showMemGame = gameTime < clear, playable = showMemGame && gameTime < end;
  labMemGame->txt = showMemGame ? Global::timeFormatShortStr((playable ? end : clear) - gameTime, false) : "0s";
  SetMemGameIconGrey(!playable, false);

  WheelGameDataProvider& wheel = WheelGameDataProvider::GetInstance();
  // The provider must have the new seed before it is asked whether the wheel is on and for how
  // long.
  wheel.UpdateBySeed(seed.child("wheelgame"));
  const bool showWheel = wheel.IsWheelGameEnabled();
  labelWheel->txt = showWheel ? wheel.TimeLeftStr(false) : "0s";
  fill(*miniGameBtnGroup, {{showMemGame, btnMemGame, labMemGame}, {showWheel, btnWheel, labelWheel}});
}

void MainChrom::SetMemGameIconGrey(bool isGrey, bool force) {
  // Stores the new state and compares the old one with it, so that a pass without a change does
  // not set the pictures again.
  if (std::exchange(isMemGameGrey, isGrey) == isGrey && !force) return;
  const char* icon = isGrey ? "memory_game_icon_grey" : "memory_game_icon";
  btnMemGame->setNorAndActBG(icon, icon);
}

void MainChrom::InitMoon() {
  constexpr Vec3 kOutOfSight{1000, 0, 0};
  // Without a model the copy stays null, and the other moon methods test for that.
  if (MoonFbxObj) {
    MoonFbxObjColone = engine::clone(*MoonFbxObj);
    MoonFbxObjColone->setPosition(kOutOfSight);
    MoonMove = MoonFbxObjColone->get<MoonMovement>();
    MoonCtr = MoonFbxObjColone->getInTree<MoonModelCtr>();
    MoonMove->Init();
  }
  const Hash seed = GameMain::getSeed();
  MoonDataPhase1& moon = MoonDataPhase1::instance();
  // A setting of 0 locks the moon and any other value unlocks it; without the setting the lock
  // stays as it was.
  if (const Hash enabled = seed.at("serverSetting.enableMoon")) moon.SystemLock = enabled.toInt() == 0;
  if (const Hash phase = seed.at("moon_runes.m1")) {
    moon.SyncData(phase);
    if (MoonFbxObjColone) MoonFbxObjColone->setActive(true);
  }
  // Until this is set `updateMoon` returns at once, so the moon is not moved before its data has
  // been read.
  enableUpdateMoon = true;
  if (auto* tutorial = ServiceLocator::GetMoonRuneFteMgr()) tutorial->Init();
}

void MainChrom::updateMoon() {
  const MoonDataPhase1& moon = MoonDataPhase1::instance();
  if (moon.SystemLock || FTEMgr::isFTERuning() || !MoonFbxObjColone || !enableUpdateMoon) return;
  // Compares by order, so the phases must keep their places between `Waiting` and `Over`. At these
  // two ends the steps below hide the model, the button and the time.
  if (moon.InProc < MoonDataPhase1::Waiting || moon.InProc > MoonDataPhase1::Over) return;
  const bool rising = moon.InProc == MoonDataPhase1::Running, full = moon.InProc == MoonDataPhase1::Complete;
  MoonFbxObjColone->setActive(rising || full);
  MonnBtn->SetVisible(rising || full);
  MoonTime->SetVisible(rising);
  if (!rising && !full) return;

  if (MoonCtr && rising) {
    // The state is set only on a change, so that a model already idle is not put into that state
    // again at each pass.
    if (MoonCtr->MoonModelState() != MoonModelCtr::idle) MoonCtr->SetMoonModelState(MoonModelCtr::idle);
    if (MoonCtr->ShowFullMoonTex()) MoonCtr->ShowFBX();
  } else if (MoonCtr && MoonCtr->MoonModelState() == MoonModelCtr::idle) {
    // The burst starts again whenever its rings have played out, for as long as the reward waits.
    MoonCtr->SetMoonModelState(MoonModelCtr::bomb);
  }
  // A full moon stands at the end of its path, 1; a rising one stands at the completed share.
  MoonMove->UpdateMove(full ? 1 : moon.GetCompleteProcess());
  MoonTime->txt = Text::replaceAll(Global::timeFormatStrShort(moon.TimeRemaining), " ", "");
}

void MainChrom::HideMoonModel() {
  if (MoonFbxObjColone) MoonFbxObjColone->setActive(false);
}

void MainChrom::ShowMoonModel() {
  if (MoonFbxObjColone) MoonFbxObjColone->setActive(true);
}

void MainChrom::updateSignup() {
  const bool shown = SignUpCalendar::Enable() && !FTEMgr::isFTERuning();
  btnSignup->visible = lblSignupDay->visible = lblSignupMonth->visible = shown;
  // The light shows only while `bHightlight` is set, and only if the server's data is valid and
  // today's reward is unclaimed.
  lb_SignupLight->SetVisible(shown && bHightlight && SignUpCalendar::CheckIsVaildServerData() &&
                             !SignUpCalendar::CheckAlreadyClaimedToday());
  if (!shown) return;
  lblSignupDay->txt = std::to_string(SignUpCalendar::Today());
  lblSignupMonth->txt = Datas::getArString("CalendarBrief." + SignUpCalendar::Month());
}

void MainChrom::updateUrgentNotice() {
  const Shared<Notice> notice = ChatNotices::instance().UrgentNotice;
  if (!notice || FTEMgr::isFTERuning()) return showUrgentNotice(false);
  // The last notice is remembered by its `SaleId`, so one that `OpenNoticePop` has closed does not
  // come back at the next pass; a notice with another id does show.
  if (noticeUrgent && noticeUrgent->SaleId == notice->SaleId) return;
  noticeUrgent = notice;
  noticeRow->txt = notice->Title;
  // A picture that is not found gives way to the default one.
  noticeIcon->SetTileName(Picture::find(notice->Image) ? notice->Image : Notice::kDefaultImage);
  showUrgentNotice(true);
}

void MainChrom::showUrgentNotice(bool shown) {
  noticeRow->visible = noticeIcon->visible = noticeButton->visible = shown;
  // The buff icon is disabled for as long as the notice shows. Both are switched here together, so
  // the row should not be hidden in any other way, or the icon would stay disabled.
  buffObj->SetDisabled(shown);
}

}  // namespace vellgard
