/*
 * Runs a ranking page with two views, one for the contest of the races and one for the personal
 * ranks within them. Init reads the winning race from the detail answer, binds the winners' and
 * the losers' lists and picks the list for the first race. The upper tab only changes shownView,
 * which decides through widgetsOf what is updated and drawn. The personal tab goes through
 * showList, which shows one of the two lists and points the shared pager at it. Refresh fills in
 * the totals, the trophy and the player's own line, again whenever a notice names this event.
 */
#include "events/detail/EventDetailRankBrimholt.h"

#include "app/Datas.h"
#include "core/Global.h"
#include "engine/text/Markup.h"
#include "events/EventCenter.h"
#include "events/detail/EventDetailObjects.h"
#include "events/detail/EventDetailRank.h"
#include "ui/animation/AnimatedLabels.h"
#include "ui/menus/MenuMgr.h"
#include "ui/menus/ToolBar.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Button4Page.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {
namespace {

constexpr float kChestSpeed = 32;
constexpr int kChestDirection = 1;
// The trophy's x for a win of race 1 and of race 2.
constexpr float kTrophyOverRace1 = 160, kTrophyOverRace2 = 450;

std::string text(std::string_view key) { return Datas::getArString(key); }

// Null clears the list. Other rows replace the old ones and are shown from the top.
void bind(ScrollList& list, const std::vector<Hash>* rows) {
  if (!rows) return list.Clear();
  list.SetData(*rows);
  list.ResetPos();
}

}  // namespace

VG_DESCRIBE(EventDetailRankBrimholt) {
  VG_FIELDS(toolBar, toolBarPerson, line, bgMyRankMsg, bgRankList, bgRankTitle, l_ClickTip, titleRank, titleName,
            titleScore, titleWorld, splitLine1, splitLine2, splitLine3, titleSeriesPoint, tipsOnLeaderboard, myRank,
            myName, myScore, mySeriesPoint, bgFlag, krubhalPic, ossiriPic, vsPic, trophyPic, krubhalScore, ossiriScore,
            winRankList, loseRankList, rankItem, ec_Btn4Page, btnChest, chestAnimation);
}

// This page adds type 6 to the types that the common ranking page accepts.
bool EventDetailRankBrimholt::CheckHasPrize(int rewardType) {
  return EventDetailRank::CheckHasPrize(rewardType) || rewardType == 6;
}

// The order is the order of drawing, so grounds come before what lies on them, and the chest's
// animation comes after its button. A widget missing here is neither updated nor drawn in that
// view, even if it is among the described fields. Entries may be null, and the callers test for
// that. Both personal lists are named; their visibility decides which one is seen.
std::vector<UIObject*> EventDetailRankBrimholt::widgetsOf(View which) const {
  if (which == View::Races)
    return {line.get(),      bgMyRankMsg.get(), toolBar.get(),      myRank.get(),
            myName.get(),    myScore.get(),     bgFlag.get(),       tipsOnLeaderboard.get(),
            ossiriPic.get(), krubhalPic.get(),  btnChest.get(),     vsPic.get(),
            trophyPic.get(), ossiriScore.get(), krubhalScore.get(), chestAnimation.get()};
  return {bgRankList.get(),   bgMyRankMsg.get(),  bgRankTitle.get(), l_ClickTip.get(),        winRankList.get(),
          loseRankList.get(), titleRank.get(),    titleName.get(),   titleScore.get(),        titleWorld.get(),
          splitLine1.get(),   splitLine2.get(),   splitLine3.get(),  tipsOnLeaderboard.get(), line.get(),
          toolBar.get(),      myRank.get(),       myName.get(),      myScore.get(),           bgFlag.get(),
          ec_Btn4Page.get(),  toolBarPerson.get()};
}

void EventDetailRankBrimholt::Init() {
  Super::Init();
  toolBar->Init();
  toolBar->toolbarStrings = {text("NuvexEventTab.RaceTab"), text("NuvexEventTab.PersonalTab")};
  toolBar->indexChangedFunc = guard([this](int index) { mainTabChanged(index); });
  toolBarPerson->Init();
  toolBarPerson->toolbarStrings = {text("NuvexEventTab.Race1"), text("NuvexEventTab.Race2")};
  toolBarPerson->indexChangedFunc = guard([this](int index) { personTabChanged(index); });
  shownView = View::Races;
  EventCenter& center = EventCenter::getInstance();
  m_detailInfo = center.getCurEventDetailInfo();
  winMark = m_detailInfo.child("rankingRace").child("rankingRacewin").child("race").toInt();
  // If race 1 won, the loser is 2; otherwise it is 1. Both marks have to be known before
  // personTabChanged runs below, since it chooses the list by them.
  loseMark = winMark == 1 ? 2 : 1;
  winRankList->Init(rankItem);
  loseRankList->Init(rankItem);
  ec_Btn4Page->Init();
  // The pager serves two lists, so it has no handler until showList knows which one is shown.
  ec_Btn4Page->pageChangedHandler = nullptr;
  bind(*winRankList, center.getWinEventCurPageList());
  bind(*loseRankList, center.getLoseEventCurPageList());
  // Picks the list for the first race, as a tap on its tab would, after both lists have their
  // rows.
  personTabChanged(0);
  chestAnimation->InitSpeed(kChestSpeed, kChestDirection);
  btnChest->OnClick = guard([this] { openChest(); });
  RankColumns{titleRank, titleName, titleScore, titleWorld, splitLine1, splitLine2, splitLine3, titleSeriesPoint}
      .captions();
  l_ClickTip->txt = text("EventCenter.CheckRewards");
  krubhalPic->image = Picture::load("Textures/UI/decoration/Brimholt/Brimholt_Krubhal");
  ossiriPic->image = Picture::load("Textures/UI/decoration/Brimholt/Brimholt_Ossiri");
  vsPic->image = Picture::load("Textures/UI/decoration/Brimholt/Brimholt_VS");
  trophyPic->image = Picture::load("Textures/UI/decoration/Brimholt/Brimholt_Trophy");
  Refresh();
}

// Nothing is loaded here, because both views are filled beforehand. Another index is logged and
// leaves the view as it is.
void EventDetailRankBrimholt::mainTabChanged(int index) {
  if (index == 0) {
    shownView = View::Races;
  } else if (index == 1) {
    shownView = View::Personal;
  } else {
    Global::Log("wrong");
  }
}

void EventDetailRankBrimholt::personTabChanged(int index) {
  // Without race data there is no telling whose list is whose, so the lists and the pager stay as
  // they are.
  if (!m_detailInfo.has("rankingRace")) return;
  if (index != 0 && index != 1) return Global::Log("wrong");
  // Race 1's list is the winners' when race 1 won, and the losers' otherwise.
  const bool winners = (index == 0) == (winMark == 1);
  showList(winners);
}

// The handler is replaced at each switch, because the two lists have page numbers and requests of
// their own.
void EventDetailRankBrimholt::showList(bool winners) {
  const Ref<ScrollList>& shown = winners ? winRankList : loseRankList;
  winRankList->SetVisible(winners);
  loseRankList->SetVisible(!winners);
  const EventCenter& center = EventCenter::getInstance();
  winners ? setPage(center.getWinRankCurPage(), center.getWinRankTotalPage())
          : setPage(center.getLoseRankCurPage(), center.getLoseRankTotalPage());
  // The list is fixed when the handler is made, so an answer that comes after a switch of tabs
  // still fills the list it was asked for.
  ec_Btn4Page->pageChangedHandler = guard([this, winners, list = shown.get()](int page) {
    if (!eventData) return;
    const auto answered = guard([this, list](int cur, int total, const std::vector<Hash>* rows) {
      setPage(cur, total);
      // An answer without rows keeps the rows shown; passing null on to bind would clear them.
      if (rows) bind(*list, rows);
    });
    EventCenter& events = EventCenter::getInstance();
    const std::string id = std::to_string(eventData->eventId);
    winners ? events.reqGetPageOfRankingWin(page, id, answered, winMark)
            : events.reqGetPageOfRankingLose(page, id, answered, loseMark);
  });
}

// Numbers below 1 are raised to 1, so a list without pages reads as page 1 of 1.
void EventDetailRankBrimholt::setPage(int cur, int total) {
  ec_Btn4Page->setPages(std::max(cur, 1), std::max(total, 1));
}

void EventDetailRankBrimholt::Refresh() {
  eventData = currentEvent();
  if (!eventData) return;
  EventCenter& center = EventCenter::getInstance();
  m_detailInfo = center.getCurEventDetailInfo();
  if (eventData->seriesEventData.seriesId != 0 && titleSeriesPoint)
    if (const auto series = center.GetEventCenterData(eventData->seriesEventData.seriesId))
      titleSeriesPoint->txt = Datas::getArString(series->scoreName);
  // No series day is passed, so the layout hides the points' title here.
  RankColumns{titleRank, titleName, titleScore, titleWorld, splitLine1, splitLine2, splitLine3, titleSeriesPoint}
      .layOut(eventData->isCrossWorld);
  const Hash races = m_detailInfo.child("rankingRace");
  // In this event's answer the player's line and the time of the count stand at the top level, not
  // under "ranking". If one of the parts is missing, the labels keep their last texts.
  if (CheckHasPrize(eventData->rewardType) && races && m_detailInfo.has("myScore") &&
      m_detailInfo.has("lastUpdateTime")) {
    const Hash mine = m_detailInfo.child("myScore");
    myRank->txt = mine.child("rank").toInt() > 0 ? mine.child("rank").toText() : "-";
    myName->txt = engine::Markup::escape(mine.child("name").toText());
    // The total under "1" goes to the Krubhal label and the one under "2" to the Ossiri label, the
    // same numbers that name the winning race.
    krubhalScore->txt = text("Common.Score1") + Global::NumSimlify(races.child("1").toLong());
    ossiriScore->txt = text("Common.Score1") + Global::NumSimlify(races.child("2").toLong());
    myScore->txt = Global::NumFormat(mine.child("score").toLong());
    const int winner = races.child("rankingRacewin").child("race").toInt();
    // With a winner other than 1 or 2, as before a result, the trophy is hidden and its x is left
    // alone.
    trophyPic->SetVisible(winner == 1 || winner == 2);
    if (winner == 1 || winner == 2) trophyPic->rect.x = winner == 1 ? kTrophyOverRace1 : kTrophyOverRace2;
    if (!eventData->scoreName.empty()) titleScore->txt = Datas::getArString(eventData->scoreName);
    if (mySeriesPoint) mySeriesPoint->txt = Global::NumFormat(mine.child("seriesPoint").toLong());
    tipsOnLeaderboard->txt = text("Leaderboard.tipPre") + " " +
                             Global::HourTime24WithoutSecond(m_detailInfo.child("lastUpdateTime").toLong());
  }
  // Begun at each refresh, even when the answer had no scores to show.
  chestAnimation->Begin();
}

void EventDetailRankBrimholt::onDataUpdatedDelegate(int eventId) {
  // The chest turns with every notice, whichever event it is about.
  chestAnimation->Update();
  if (eventData && eventId == eventData->eventId) Refresh();
}

void EventDetailRankBrimholt::openChest() {
  // Until the answer names a winning race there is no prize to preview, and the tap does nothing.
  const Hash winners = m_detailInfo.child("rankingRace").child("rankingRacewin");
  if (winners) MenuMgr::Instance().PushMenu("EventRankAwardPreviewMenuNuvex", winners.toValue(), "trans_pop");
}

void EventDetailRankBrimholt::Update() {
  // Only the view on show is updated; widgets that belong to the other view alone stand still.
  for (UIObject* widget : widgetsOf(shownView))
    if (widget) widget->Update();
}

void EventDetailRankBrimholt::OnClear() {
  winRankList->Clear();
  loseRankList->Clear();
}

void EventDetailRankBrimholt::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  for (UIObject* widget : widgetsOf(shownView))
    if (widget && widget->visible) widget->Draw();
}

}  // namespace vellgard
