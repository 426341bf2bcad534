/*
 * Shows one event with its countdown, its place, its ranking and the button for its prize. Init
 * wires the buttons and the pager once; showDetailInfo then stores the entry and the detail answer
 * and fills in the texts. From there the clock leads: each Update runs showStage, which compares
 * the time with the entry's start, end and reward end and sets captions and visibility for that
 * stage. What showDetailInfo makes visible can therefore be changed by the next update.
 */
#include "events/detail/EventInfo.h"

#include "app/Datas.h"
#include "app/GameMain.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "engine/text/Markup.h"
#include "events/EventCenter.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Button4Page.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {
namespace {

// Types 1 and 4 come with a ranking. Types 1 and 3 pay a prize that is claimed, and types 2 and 4
// pay plays of the slot.
constexpr int kRankCertain = 1, kRandom = 2, kCertain = 3, kRankRandom = 4;

std::string text(std::string_view key) { return Datas::getArString(key); }

bool certainPrize(int rewardType) { return rewardType == kRankCertain || rewardType == kCertain; }
bool slotPrize(int rewardType) { return rewardType == kRandom || rewardType == kRankRandom; }

}  // namespace

VG_DESCRIBE(EventInfo) {
  VG_FIELDS(btn_Prize, btn_Help, eventName, eventTime, timeDescription, Eventdescription, coordinate, icon, l_Line,
            l_ClickTip, bgRankList, bgRankTitle, titleRank, titleName, titleScore, tipsOnLeaderboard, myRank, myName,
            myScore, bgMyRankMsg, bgFlag, rankList, rankItem, ec_Btn4Page);
}

void EventInfo::Init(NavigatorController* navigator) {
  ComposedUIObj::Init();
  nc = navigator;
  bgMyRankMsg->SetBackground(Picture::load("Event_mytiao"));
  bgFlag->SetBackground(Picture::load("icon_map_view_flag_yellow_0"));
  l_Line->SetBackground(Picture::load("between line"));
  l_ClickTip->txt = text("EventCenter.CheckRewards");
  // buttonHandler compares these words, so they must stay the same in both places.
  btn_Prize->clickParam = "PRIZE";
  btn_Help->clickParam = "HELP";
  btn_Prize->OnClick = guard([this](const Value& param) { buttonHandler(param); });
  btn_Help->OnClick = guard([this](const Value& param) { buttonHandler(param); });
  rankList->Init(rankItem);
  ec_Btn4Page->Init();
  ec_Btn4Page->pageChangedHandler = guard([this](int page) {
    // The event id is read when the page is turned, so one handler serves whichever event was
    // shown last.
    EventCenter::getInstance().reqGetPageOfRanking(
        page, m_detailInfo.child("eventId").toText(),
        guard([this](int cur, int total, const std::vector<Hash>* rows) { setRankList(cur, total, rows); }));
  });
}

// The callers use these pointers without a test, so every part named here has to exist.
std::vector<UIObject*> EventInfo::rankParts() const {
  return {myRank.get(),      myName.get(),     myScore.get(),           bgMyRankMsg.get(), bgFlag.get(),
          ec_Btn4Page.get(), bgRankList.get(), bgRankTitle.get(),       titleRank.get(),   titleName.get(),
          titleScore.get(),  rankList.get(),   tipsOnLeaderboard.get(), l_ClickTip.get()};
}

// The parameter hides the widget's own visible flag; only the parts are switched, not the page
// itself.
void EventInfo::setRankComponentVisible(bool visible) {
  for (UIObject* part : rankParts()) part->SetVisible(visible);
}

void EventInfo::setAllComponentVisible(bool visible) {
  for (UIObject* part : {static_cast<UIObject*>(btn_Prize.get()), static_cast<UIObject*>(btn_Help.get()),
                         static_cast<UIObject*>(eventName.get()), static_cast<UIObject*>(eventTime.get()),
                         static_cast<UIObject*>(timeDescription.get()), static_cast<UIObject*>(Eventdescription.get()),
                         static_cast<UIObject*>(coordinate.get()), static_cast<UIObject*>(icon.get()),
                         static_cast<UIObject*>(l_Line.get())})
    part->SetVisible(visible);
  setRankComponentVisible(visible);
}

void EventInfo::showDetailInfo(const Hash& entry, const Hash& detail, const std::vector<Hash>* firstRankPage) {
  // Both answers are kept, because showStage, the buttons and the pager read them long after this
  // call.
  m_data = entry;
  m_detailInfo = detail;
  m_startTime = entry.child("startTime").toLong();
  m_endTime = entry.child("endTime").toLong();
  m_rewardEndTime = entry.child("rewardEndTime").toLong();
  eventName->txt = entry.child("name").toText();
  Eventdescription->txt = entry.child("desc1").toText();
  icon->image = Picture::load(entry.child("image").toText());
  for (const auto& part : {icon, eventName, Eventdescription, timeDescription, l_Line}) part->SetVisible(true);
  btn_Help->SetVisible(true);
  if (firstRankPage) {
    rankList->SetData(*firstRankPage);
    rankList->ResetPos();
  } else {
    // Without a first page the list is emptied, or it would keep the rows of the event shown
    // before.
    rankList->Clear();
  }
  const int rewardType = entry.child("rewardType").toInt();
  // The ranking shows only for a type that has one and an answer that carries it. Otherwise all
  // its parts are hidden, the pager included.
  if ((rewardType == kRankCertain || rewardType == kRankRandom) && detail.has("ranking")) {
    const Hash ranking = detail.child("ranking");
    const Hash mine = ranking.child("myScore");
    myRank->txt = mine.child("rank").toText();
    myName->txt = engine::Markup::escape(mine.child("name").toText());
    myScore->txt = Global::NumFormat(mine.child("score").toLong());
    titleRank->txt = text("EventCenter.EventRank");
    titleName->txt = text("EventCenter.RankName");
    // The realm's name of the score is shown as it comes.
    titleScore->txt = entry.child("scoreName").toText();
    tipsOnLeaderboard->txt =
        text("Leaderboard.tipPre") + " " + Global::HourTime24WithoutSecond(ranking.child("lastUpdateTime").toLong());
    setRankComponentVisible(true);
  } else {
    setRankComponentVisible(false);
  }
  showPrizeButton();
}

// With three plays left the caption ends in "(3)".
std::string EventInfo::slotCaption() const {
  return text("EventCenter.PlaySlot") + "(" + m_detailInfo.child("slotTimes").toText() + ")";
}

// Prize 1 is ready to take, while 0 and 2 hide the button. Another value leaves the button as it
// was.
void EventInfo::showPrizeButton() {
  const int prize = m_data.child("prize").toInt();
  const int rewardType = m_data.child("rewardType").toInt();
  if (prize == 0 || prize == 2) return btn_Prize->SetVisible(false);
  if (prize != 1) return;
  btn_Prize->SetVisible(true);
  if (certainPrize(rewardType)) btn_Prize->txt = text("EventCenter.ClaimBtn");
  if (slotPrize(rewardType)) btn_Prize->txt = slotCaption();
}

void EventInfo::setPage(int cur, int total) { ec_Btn4Page->setPages(std::max(cur, 1), std::max(total, 1)); }

// Null rows keep the list and set only the pager, while an empty list of rows does replace what is
// shown.
void EventInfo::setRankList(int cur, int total, const std::vector<Hash>* rows) {
  setPage(cur, total);
  if (!rows) return;
  rankList->SetData(*rows);
  rankList->ResetPos();
}

void EventInfo::Clear() { rankList->Clear(); }

void EventInfo::Update() {
  rankList->Update();
  showStage();
}

// Moves the stage on without updating the list.
void EventInfo::FollowClock() { showStage(); }

// With a start of 100, an end of 200 and a reward end of 300, time 99 still counts down to the
// start, 100 is running, 200 is already in the reward stage and 300 hides everything. Before
// showDetailInfo has given an entry, nothing happens.
void EventInfo::showStage() {
  if (!m_data) return;
  const std::int64_t now = GameMain::unixtime();
  const auto showTime = [&](std::int64_t until) {
    // The time left is held at 0 or more, so a moment that has passed never shows as a negative
    // time.
    eventTime->txt = Global::timeFormatShortStr(std::max<std::int64_t>(until - now, 0), true);
    eventTime->SetVisible(true);
  };
  const auto countdown = [&](const char* caption, std::int64_t until) {
    timeDescription->txt = text(caption);
    showTime(until);
  };
  if (now < m_startTime) {
    countdown("EventCenter.StartsIn", m_startTime);
    for (const auto& part : {coordinate, bgFlag}) part->SetVisible(false);
    btn_Prize->SetVisible(false);
  } else if (now < m_endTime) {
    countdown("EventCenter.EndsIn", m_endTime);
    btn_Prize->SetVisible(false);
    bgFlag->SetVisible(false);
    // The boss is looked up only for type 1. Other types get 0, 0, which counts as no place.
    const engine::Vec2 boss = m_data.child("rewardType").toInt() == kRankCertain
                                  ? GameMain::instance().getBossCoord(m_data.child("eventId").toText())
                                  : engine::Vec2{0, 0};
    // A 0 in either coordinate means that there is no place to show, so a boss at 0, 512 stays
    // hidden too.
    const bool located = boss.x != 0 && boss.y != 0;
    if (located) coordinate->txt = captioned("Common.Coordinates", fmt::format("{},{}", int(boss.x), int(boss.y)));
    coordinate->SetVisible(located);
  } else if (now < m_rewardEndTime) {
    coordinate->SetVisible(false);
    const int rewardType = m_data.child("rewardType").toInt();
    switch (m_data.child("prize").toInt()) {
      case 0:
        eventTime->SetVisible(false);
        btn_Prize->SetVisible(false);
        // Without a prize, status "2" says that none was won; any other status says that the
        // results are still being worked out.
        timeDescription->txt =
            text(m_data.child("status").toText() == "2" ? "EventCenter.NoPrize" : "EventCenter.ProcessingResults");
        break;
      case 1:
        // The countdown now runs to the end of the reward time, the last moment at which the prize
        // is offered.
        showTime(m_rewardEndTime);
        if (certainPrize(rewardType)) {
          timeDescription->txt = text("EventCenter.WonPrize");
          btn_Prize->txt = text("EventCenter.ClaimBtn");
          btn_Prize->SetVisible(true);
        } else if (slotPrize(rewardType)) {
          if (m_detailInfo.child("slotTimes").toInt() < 1) {
            // Every play of the slot is used: the prize counts as taken, in the event center and on this page, which
            // may have been handed an entry of its own.
            EventCenter::getInstance().setEventItemPrizeInfo(m_data.child("eventId").toText(), 2);
            // With the prize set to 2, the next update takes the branch for a claimed prize, which
            // also hides the countdown.
            m_data.setLeaf("prize", 2);
            timeDescription->txt = text("EventCenter.AlreadyClaimed");
            btn_Prize->SetVisible(false);
          } else {
            btn_Prize->txt = slotCaption();
            timeDescription->txt = text("EventCenter.WonSlot");
            btn_Prize->SetVisible(true);
          }
        }
        break;
      case 2:
        timeDescription->txt = text("EventCenter.AlreadyClaimed");
        eventTime->SetVisible(false);
        btn_Prize->SetVisible(false);
        break;
      default:
        break;
    }
  } else {
    // This hides the ranking and the buttons too; they stay hidden until showDetailInfo is called
    // again.
    setAllComponentVisible(false);
  }
}

void EventInfo::claim() {
  // The answer's handler captures nothing of this page, so it can open the award menu even after
  // the page is gone.
  EventCenter::getInstance().reqGetPrize(m_data.child("eventId").toText(), [](const Value& prizes) {
    MenuMgr::Instance().PushMenu("EventAwardMenu", prizes, "trans_pop");
  });
}

void EventInfo::buttonHandler(const Value& clickParam) {
  const std::string which = clickParam.toString();
  if (which == "PRIZE") {
    // A slot play has nothing behind it in this version: only certain prizes are claimed.
    if (certainPrize(m_data.child("rewardType").toInt())) claim();
  } else if (which == "HELP") {
    MenuMgr::Instance().PushMenu("EventRulesMenu", m_data.child("desc2").toText(), "trans_pop");
  }
}

void EventInfo::Draw() {
  if (!visible) return;
  const WidgetGroup group(*this);
  DrawFields();
}

}  // namespace vellgard
