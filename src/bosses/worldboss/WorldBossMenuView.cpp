/*
 * Draws the pane from one shared event record and keeps its countdown and buttons in step with the
 * clock. Initialize stores the record, sets up the wheel, the board and its tabs, and passes on to
 * RefreshByData for the labels and prices. From then on UpdateTime picks the phase of the event
 * and switches the buttons through SetEnableForButtons. The methods that redraw a part read myData
 * and do nothing until a record has been stored.
 */
#include "bosses/worldboss/WorldBossMenuView.h"

#include <fmt/format.h>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/Global.h"
#include "engine/runtime/Node.h"
#include "engine/text/Markup.h"

namespace vellgard::WorldBoss {
namespace {

constexpr Color kRed = Color::rgb(0xc0301e), kGreen = Color::rgb(0x2e8b3a), kInk = Color::rgb(0x3a2414),
                kLight = Color::rgb(0xfff4dc);

}  // namespace

VG_DESCRIBE(WorldBossMenuView) {
  VG_FIELDS(roulette, layerMask, lbEventName, lbEventTitle, btnAttackBoss, btnPayEncourage, btnFreeEncourage,
            btnBossInfo, lbCurrentItemCount, lbRequiredItemCount, lbRequiredItemName, sptRequiredItemIcon);
  VG_FIELDS(lbCurChallenges, lbMaxChallenges, btnMoreChallenges, lbEncouragePayPrice, lbRestTimeTitle, lbRestTime,
            bossMessage, leaderBoard, combatScore, confirmWindow_payChance, confirmWindow_replaceBuff, combatEffect,
            TabBtnOne, TabBtnTwo);
}

void WorldBossMenuView::Initialize(const std::shared_ptr<VO::WorldBossEventData>& record) {
  if (!record) return;
  // Stored before anything else, because SetEnableForButtons and the redraw methods return early
  // without it.
  myData = record;
  // Until the clock says that the boss may be fought; once its results are in, the last display stays.
  SetEnableForButtons(false);
  if (roulette) {
    roulette->rouletteDatas = record->rouletteDatas;
    roulette->CreateSectors();
    // A negative index means that no sector is on record, so no beginning sector is set. The call
    // follows CreateSectors, so that the sectors are there to turn to.
    if (record->lastSectorIndex >= 0) roulette->SetBeginningSector(record->lastSectorIndex);
  }
  if (leaderBoard) {
    WorldBossLeaderBoard& board = *leaderBoard;
    // This has to precede SetRankInfoDatas, since the flag decides which row template the board
    // clones.
    board.isCrossWorld = record->isCrossWorld;
    board.CreateTitle(record->isCrossWorld, record->scoreName);
    // The value 2 marks an event with two boards. The first rank tells which of them the list
    // belongs to, and an empty list selects the first tab.
    if (record->allianceOrIndividual == 2) {
      InitTabBtns(record->rankDatas.empty() ? 1 : record->rankDatas.front().highLowRank);
    } else {
      for (const auto& tab : {TabBtnOne, TabBtnTwo})
        if (tab) tab->node().setActive(false);
      // Zero stands for an event without tabs; OnTabBtn sets 1 or 2.
      RankDesc = 0;
    }
    board.SetRankInfoDatas(record->rankDatas, record->currentPage, record->totalPage);
    if (board.lbYourName) board.lbYourName->text = engine::Markup::escape(record->yourName);
    if (board.lbYourScore)
      board.lbYourScore->text = record->yourScore.empty() ? "0" : WorldBossLeaderBoard::ScoreText(record->yourScore);
    if (board.lbYourRanking) board.lbYourRanking->text = record->yourRanking.empty() ? "0" : record->yourRanking;
  }
  RefreshByData(*record);
}

void WorldBossMenuView::InitTabBtns(int highLowRank) {
  // Both places are filled even when a tab is null, so that index 0 stays the first tab and 1 the
  // second.
  mTabBtns = {TabBtnOne, TabBtnTwo};
  const char* labels[] = {"I", "II"};
  for (int k = 0; k < 2; ++k) {
    const Ref<TabBtn>& tab = mTabBtns[k];
    if (!tab) continue;
    tab->node().setActive(true);
    tab->SetLabelTxt(labels[k]);
    // The handler is assigned rather than added, so a second Initialize does not leave two of them
    // on a tab.
    tab->clickAction = {guard([this, k](TabBtn& clicked) {
      for (const auto& other : mTabBtns)
        if (other) other->SetIsSelect(other.get() == &clicked);
      OnTabBtn(k + 1);
    })};
  }
  // Only 2 picks the second tab; any other value falls to the first. The click comes after the
  // loop, once both tabs have their handlers.
  const Ref<TabBtn>& chosen = mTabBtns[highLowRank == 2 ? 1 : 0];
  if (chosen) chosen->ForceClick();
}

// Some labels are drawn from the record given here and others from myData, so both must be the
// same event or the pane would mix two.
void WorldBossMenuView::RefreshByData(const VO::WorldBossEventData& record) {
  UpdateView_Challenge();
  ShowRequiredItem(*this, record);
  if (lbEncouragePayPrice) lbEncouragePayPrice->text = Global::NumFormat(record.payEncouragePrice);
  if (lbEventName) lbEventName->text = record.eventName;
  if (lbEventTitle) lbEventTitle->text = record.eventTitle;
  eventId = record.eventID;
  desc2 = record.eventInfo;
  freeEncourageItemID = record.freeEncourage_ItemID;
  UpdateView_FreeEncourage();
  UpdateChallengePrice();
}

void WorldBossMenuView::UpdateView_Challenge() {
  if (!myData) return;
  if (lbCurChallenges) {
    lbCurChallenges->text = std::to_string(myData->restChallengeChance);
    // The count is red as soon as one chance is used: 2 of 3 is red, 3 of 3 is in the normal ink.
    lbCurChallenges->setTextColor(myData->restChallengeChance < myData->maxChallengeChance ? kRed : kInk);
  }
  if (lbMaxChallenges) lbMaxChallenges->text = fmt::format("/{0}", myData->maxChallengeChance);
  // The button for buying more chances appears only when none is left.
  if (btnMoreChallenges) btnMoreChallenges->node().setActive(myData->restChallengeChance < 1);
}

void WorldBossMenuView::UpdateView_FreeEncourage() {
  if (!myData) return;
  const bool enough = myData->currentItemCount >= myData->freeEncourage_ItemCount;
  // Having enough items is not sufficient: buttonsOn_ keeps the button off outside the time of the
  // event.
  if (btnFreeEncourage) btnFreeEncourage->setIsEnabled(enough && buttonsOn_);
  if (lbCurrentItemCount) lbCurrentItemCount->setTextColor(enough ? kLight : Color::rgb(0xff8a70));
}

void WorldBossMenuView::UpdateChallengePrice() {
  if (confirmWindow_payChance && myData) confirmWindow_payChance->InitializeByData(*myData);
}

// The limits are inclusive at the end. With start 1000, end 2000 and reward 3000, 999 counts down
// to the start, 2000 still allows attacks, 2001 to 3000 tell of the results, and from 3001 on
// nothing is touched.
void WorldBossMenuView::UpdateTime() {
  if (!myData) return;
  const std::int64_t now = GameMain::unixTimeFromSystem();
  const auto show = [this](const std::string& title, const std::string& time, std::optional<Color> color) {
    if (lbRestTimeTitle) lbRestTimeTitle->text = title;
    if (lbRestTime) lbRestTime->text = time;
    // Without a colour the labels keep the one they had, as in the results phase.
    if (!color) return;
    for (const auto& label : {lbRestTimeTitle, lbRestTime})
      if (label) label->setTextColor(*color);
  };
  if (now < myData->startTime) {
    show(Datas::getArString("EventCenter.StartsIn"), Global::timeFormatShortStr(myData->startTime - now, true), kRed);
    SetEnableForButtons(false);
  } else if (now <= myData->endTime) {
    show(Datas::getArString("EventCenter.EndsIn"), Global::timeFormatShortStr(myData->endTime - now, true), kGreen);
    SetEnableForButtons(true);
  } else if (now <= myData->rewardTime) {
    // The results are in long before the claims end: the pane then says what the event center's row says, a
    // prize that waits there, none, or one claimed, where it went on saying that they were being counted.
    if (myData->prize == 1)
      show(Datas::getArString("EventCenter.WonPrize"), Global::timeFormatShortStr(myData->rewardTime - now, true),
           std::nullopt);
    else
      show("",
           Datas::getArString(myData->prize == 2    ? "EventCenter.AlreadyClaimed"
                              : myData->status == 2 ? "EventCenter.NoPrize"
                                                    : "EventCenter.ProcessingResults"),
           std::nullopt);
    SetEnableForButtons(false);
  }
}

void WorldBossMenuView::SetEnableForButtons(bool on) {
  // Remembered even without a record, because UpdateView_FreeEncourage combines it with the item
  // count later.
  buttonsOn_ = on;
  if (!myData) return;
  // The chances are read from the record on each call, so a change to it shows at the next
  // UpdateTime while the event runs.
  if (btnAttackBoss) btnAttackBoss->setIsEnabled(on && myData->restChallengeChance >= 1);
  if (btnFreeEncourage)
    btnFreeEncourage->setIsEnabled(on && myData->currentItemCount >= myData->freeEncourage_ItemCount);
  if (btnMoreChallenges) btnMoreChallenges->setIsEnabled(on);
  if (btnPayEncourage) btnPayEncourage->setIsEnabled(on);
}

}  // namespace vellgard::WorldBoss
