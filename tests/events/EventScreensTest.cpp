// The rules behind the event center's screens: stages and prize states by the game clock, the palette keys of their
// texts, which detail objects an event is made of, and the numbers of the festival's milestone strip.
#include <gtest/gtest.h>

#include "app/GameMain.h"
#include "core/JSONParse.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Templates.h"
#include "events/EventCenter.h"
#include "events/center/EventCenterItem.h"
#include "events/center/EventCenterUiHelper.h"
#include "events/detail/EventGoalMenu.h"
#include "events/detail/EventInfo.h"
#include "events/detail/EventUIObjectMgr.h"
#include "events/detail/MilestoneCtrl.h"
#include "events/detail/SpendNGetCtrl.h"
#include "events/detail/SpendNGetHelper.h"
#include "tests/support/IdleGame.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

using eventCenter::EventCenterData;
using eventCenter::EventCenterUiHelper;
using eventCenter::EventUIObjectMgr;

constexpr std::int64_t kStart = 1'000, kEnd = 2'000, kRewardEnd = 3'000;

std::shared_ptr<EventCenterData> event(int prize, bool processed = false, int type = 8, bool eligible = true) {
  auto record = std::make_shared<EventCenterData>();
  record->startTime = kStart;
  record->endTime = kEnd;
  record->rewardEndTime = kRewardEnd;
  record->prize = prize;
  record->rewardProcessed = processed;
  record->eventType = type;
  record->eligible = eligible;
  return record;
}

class EventStages : public ::testing::Test {
 protected:
  void TearDown() override { GameMain::adjustUnixtime(0); }
  static void at(std::int64_t now) { GameMain::adjustUnixtime(now); }
};

TEST_F(EventStages, FollowTheGameClockAcrossEachBoundary) {
  struct Case {
    std::int64_t now;
    int prize;
    bool processed;
    int stage, rewardStage;
    bool canClaim, timeBar;
  };
  const Case cases[] = {
      {kStart - 1, 1, false, 1, 0, false, true},   // before the start, whatever the prize
      {kStart, 1, false, 2, 0, false, true},       // running: a prize cannot be claimed yet
      {kEnd, 0, false, 3, 1, false, false},        // at the end the results are being counted
      {kEnd, 0, true, 3, 3, false, false},         // counted, and nothing won
      {kEnd + 1, 1, false, 3, 2, true, true},      // a prize waits, with its countdown
      {kEnd + 1, 2, false, 3, 4, false, false},    // claimed
      {kEnd + 1, 7, false, 3, 0, false, false},    // a prize state that the realm does not speak
      {kRewardEnd, 1, false, 4, 0, false, false},  // over
  };
  for (const Case& c : cases) {
    at(c.now);
    const auto record = event(c.prize, c.processed);
    SCOPED_TRACE(c.now);
    EXPECT_EQ(EventCenterUiHelper::GetEventCenterStage(record), c.stage);
    EXPECT_EQ(EventCenterUiHelper::GetEventCenterRewardStage(record), c.rewardStage);
    EXPECT_EQ(EventCenterUiHelper::CanEventClaimReward(record), c.canClaim);
    EXPECT_EQ(EventCenterUiHelper::EventShowTimeBar(record), c.timeBar);
  }
  EXPECT_EQ(EventCenterUiHelper::GetEventCenterStage(nullptr), 0);
  EXPECT_FALSE(EventCenterUiHelper::EventShowTimeBar(nullptr));
}

TEST_F(EventStages, NameThePaletteKeyOfTheirTexts) {
  at(kStart);
  EXPECT_EQ(EventCenterUiHelper::TextColorKey(event(0, false, 11, false)), "SERIES_EVENT_STAGE_STARTED_INELIGIBLE");
  at(kStart - 1);
  EXPECT_EQ(EventCenterUiHelper::TextColorKey(event(0, false, 8, false)), "EVENT_STAGE_PREPARING");
  at(kEnd);
  EXPECT_EQ(EventCenterUiHelper::TextColorKey(event(2)), "EVENT_STAGE_REWARDING_REWARD_CLAIMED");
  EXPECT_EQ(EventCenterUiHelper::TextColorKey(event(0, true, 11)), "SERIES_EVENT_STAGE_REWARDING_REWARD_NOREWARD");
  at(kRewardEnd);
  EXPECT_EQ(EventCenterUiHelper::TextColorKey(event(1)), "EVENT_STAGE_FINISHED");
}

TEST(EventDetailComposition, NamesTemplatesBySeriesAndEligibility) {
  EXPECT_EQ(EventUIObjectMgr::AddSuffix(true, false, "EventDetailRank"), "EventDetailRank");
  EXPECT_EQ(EventUIObjectMgr::AddSuffix(false, false, "EventDetailRank"), "EventDetailRankIneligible");
  EXPECT_EQ(EventUIObjectMgr::AddSuffix(false, true, "EventDetailRank"), "EventDetailRankSeriesIneligible");
  EXPECT_EQ(EventUIObjectMgr::AddSuffix(false, true, true, "EventDetailRank"), "EventDetailRankSeriesEventIneligible");
  auto criteria = event(0, false, 8, false);
  EXPECT_FALSE(EventCenterUiHelper::EventShowCriteria(criteria));  // ineligible, but with no criteria to show
  criteria->criteriaData = std::make_shared<std::vector<eventCenter::EventCriterionData>>();
  EXPECT_TRUE(EventCenterUiHelper::EventShowCriteria(criteria));
}

TEST(EventGoals, AreListedHighestFirst) {
  const auto goals = EventGoalMenu::GoalsOf(
      JSONParse::Parse(R"({"ranking":{"scoreReward":{"a0":{"score":500},"a1":{"score":2000},"a2":{"score":1000}}}})"));
  ASSERT_EQ(goals.size(), 3U);
  EXPECT_EQ(goals[0].child("score").toInt(), 2000);
  EXPECT_EQ(goals[2].child("score").toInt(), 500);
  EXPECT_TRUE(EventGoalMenu::GoalsOf(JSONParse::Parse(R"({"ranking":{}})")).empty());
}

TEST(SpendAndGetTexts, WritePercentagesWithOneDecimalAndNeverRoundATrimmedOneUp) {
  EXPECT_EQ(SpendNGetHelper::FormatPercent(0.99999), "100.0 %");
  EXPECT_EQ(SpendNGetHelper::FormatPercentAndTrimLowDecimal(0.99999), "99.9 %");
  EXPECT_EQ(SpendNGetHelper::FormatPercentAndTrimLowDecimal(0.123), "12.3 %");
  EXPECT_EQ(SpendNGetHelper::FormatPercent(0.1234), "12.3 %");
  EXPECT_EQ(SpendNGetHelper::FormatPercent(0), "0.0 %");
  EXPECT_EQ(SpendNGetHelper::GetRewardTitle(nullptr), "");
}

TEST(MilestoneStrip, FlipsAMarkerThatWouldCrowdTheOneBeforeIt) {
  // Requirements at 10, 12, 14 and 60 % of a bar of 600.
  EXPECT_EQ(MilestoneCtrl::SidesOf({0, 12, 24, 300}), (std::vector<bool>{true, false, true, true}));
  EXPECT_EQ(MilestoneCtrl::SidesOf({0, 120, 240}), (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(MilestoneCtrl::SidesOf({}).empty());
}

/// The festival's strip as its template lays it out: a bar of 500 from x 38.
class FestivalStrip : public IdleGame {
 protected:
  void show(int spent, std::vector<int> requirements, bool repeatable) {
    auto data = std::make_shared<eventCenter::SpendNGetData>();
    data->spendGems = spent;
    data->setMaxGems(500);
    data->repeatable = repeatable;
    for (std::size_t index = 0; index < requirements.size(); ++index)
      data->AddReward(requirements[index], 527, 1, int(index));
    strip->Init(data);
  }

  const Ref<SpendNGetCtrl> view = EventUIObjectMgr::CreateEventUIObject("EventDetailSpendNGet").as<SpendNGetCtrl>();
  const Ref<MilestoneCtrl> strip = view->milestone;
  const Ref<MilestoneProgressBar> bar = strip->progressBar;
};

TEST_F(FestivalStrip, TheIndicatorPointsAtTheFillsEndAndAFullRoundHidesTheTip) {
  ASSERT_TRUE(bar);
  show(0, {100, 400}, false);
  const Rect full = bar->fullRect();
  const float width = bar->indicator->GetWidth();
  EXPECT_EQ(bar->indicator->rect.x, full.x) << "at nought it stands at the bar's start";
  EXPECT_TRUE(bar->indicator->leftArrow->visible);
  EXPECT_FALSE(bar->indicator->rightArrow->visible);
  EXPECT_EQ(bar->frontBar->rect.width, 0);
  EXPECT_TRUE(bar->tipBar->visible);

  show(480, {100, 400}, false);
  const float end = full.x + full.width * 0.96f;
  EXPECT_FLOAT_EQ(bar->indicator->rect.x, end - width + 2) << "near the end it stands left of the fill's end";
  EXPECT_TRUE(bar->indicator->rightArrow->visible);
  EXPECT_FLOAT_EQ(bar->tipBar->rect.x, end);

  show(500, {100, 400}, false);
  EXPECT_FLOAT_EQ(bar->frontBar->rect.width, full.width);
  EXPECT_FALSE(bar->tipBar->visible) << "a full round shows no tip";
}

TEST_F(FestivalStrip, GrowsForMarkersBelowTheBarAndForTheRoundsOfARepeatingFestival) {
  ASSERT_TRUE(strip);
  show(0, {100, 400}, false);
  EXPECT_EQ(strip->milestoneItems.size(), 2U);
  EXPECT_EQ(strip->rect.height, 185) << "every marker above the bar";
  show(0, {50, 150, 300, 500}, false);
  EXPECT_EQ(strip->milestoneItems.size(), 4U) << "the markers of before are gone";
  EXPECT_EQ(strip->rect.height, 260) << "the second marker crowds the first and goes below";
  show(0, {50, 150, 300, 500}, true);
  EXPECT_EQ(strip->rect.height, 260 + strip->alreadyCompleteMsg1->rect.height + 10);
  EXPECT_EQ(strip->alreadyCompleteMsg0->rect.y, 265);
}

/// The classic single page of an event, which works on the event list's own entry and the detail answer.
class ClassicEventPage : public IdleGame {
 protected:
  ClassicEventPage() {
    // Event 5's boss stands on a tile; event 6's first tile lies on x 0.
    GameMain::instance().adoptSeed(JSONParse::Parse(R"({"cities":[[7,"Home"]],"geEvent":{"events":[
        {"eventId":5,"bossInfo":{"tiles":[{"x":12,"y":34}]}},{"eventId":6,"bossInfo":{"tiles":[{"x":0,"y":40}]}}]}})"));
    page->Init(nullptr);
  }
  ~ClassicEventPage() override {
    GameMain::adjustUnixtime(0);
    PerSession<EventCenter>::drop();
  }

  /// Shows an entry of that event, reward type and prize, as the event list holds it, and steps one frame at `now`.
  Hash show(int eventId, int rewardType, int prize, const char* detail = "{}", const char* status = "2") {
    const Hash entry = JSONParse::Parse(fmt::format(
        R"({{"eventId":{},"name":"Drill","rewardType":{},"prize":{},"status":"{}","startTime":{},"endTime":{},
            "rewardEndTime":{}}})",
        eventId, rewardType, prize, status, kStart, kEnd, kRewardEnd));
    page->showDetailInfo(entry, JSONParse::Parse(detail), nullptr);
    return entry;
  }
  void frameAt(std::int64_t now) {
    GameMain::adjustUnixtime(now);
    page->Update();
  }
  std::string caption() const { return page->timeDescription->txt; }
  static std::string T(const char* key) { return Datas::getArString(key); }

  const Ref<EventInfo> page = engine::templates::instantiate<EventInfo>("Prefabs/events/EventInfo");
};

TEST_F(ClassicEventPage, FollowsTheTimeWindowsAndThePrizeState) {
  const struct {
    int eventId, rewardType, prize;
    const char* status;
    std::int64_t now;
    const char* caption;  ///< Null: the caption of the window before stays.
    bool prizeButton, coordinates;
  } cases[] = {
      {5, 1, 0, "1", kStart - 10, "EventCenter.StartsIn", false, false},
      {5, 1, 1, "1", kStart + 10, "EventCenter.EndsIn", false, true},
      {6, 1, 1, "1", kStart + 10, "EventCenter.EndsIn", false, false},
      {5, 3, 1, "1", kStart + 10, "EventCenter.EndsIn", false, false},
      {5, 1, 0, "2", kEnd + 10, "EventCenter.NoPrize", false, false},
      {5, 1, 0, "1", kEnd + 10, "EventCenter.ProcessingResults", false, false},
      {5, 3, 1, "2", kEnd + 10, "EventCenter.WonPrize", true, false},
      {5, 1, 2, "2", kEnd + 10, "EventCenter.AlreadyClaimed", false, false},
      // A prize of a goal event is none of this page's kinds: the page leaves what it showed.
      {5, 5, 1, "2", kEnd + 10, nullptr, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("event {} reward {} prize {} at {}", c.eventId, c.rewardType, c.prize, c.now));
    show(c.eventId, c.rewardType, c.prize, "{}", c.status);
    frameAt(kEnd - 10);
    const std::string before = caption();
    frameAt(c.now);
    EXPECT_EQ(caption(), c.caption ? T(c.caption) : before);
    EXPECT_EQ(page->btn_Prize->visible, c.prizeButton);
    EXPECT_EQ(page->coordinate->visible, c.coordinates);
    if (c.coordinates) EXPECT_THAT(page->coordinate->txt, ::testing::HasSubstr("12,34"));
  }
  frameAt(kRewardEnd);
  for (UIObject* part : {(UIObject*)page->btn_Help.get(), (UIObject*)page->eventName.get(),
                         (UIObject*)page->timeDescription.get(), (UIObject*)page->icon.get()})
    EXPECT_FALSE(part->visible) << "the page is blank once the prizes can no longer be claimed";
}

// A row of the event list by the device's clock, at each second where its state turns: the badge of an event to come
// goes at its start, the countdown to its end runs to its last second, the results are awaited from the end on, and
// from the end of the prizes the row shows only its name and icon. A war day's join button greys at the start and
// goes at the end.
class EventListRow : public IdleGame {
 protected:
  ~EventListRow() override {
    engine::clock::useVirtualTime(0);
    PerSession<EventCenter>::drop();
  }
  void show(int prize, int rewardType, int eventType = 8, bool warDay = false) {
    row->SetRowData(Value(JSONParse::Parse(fmt::format(
        R"({{"eventId":5,"name":"Drill","eventType":{},"rewardType":{},"prize":{},"status":"1","startTime":{},
            "endTime":{},"rewardEndTime":{}{}}})",
        eventType, rewardType, prize, kStart, kEnd, kRewardEnd, warDay ? R"(,"joinEvent":0)" : ""))));
  }
  void at(std::int64_t now) {
    engine::clock::useVirtualTime(double(now));
    row->FollowClock();
  }
  static std::string T(const char* key) { return Datas::getArString(key); }

  const Ref<EventCenterItem> row = [] {
    const Ref<EventCenterItem> made = engine::templates::instantiate<EventCenterItem>("Prefabs/events/EventCenterItem");
    made->Init();
    return made;
  }();
};

TEST_F(EventListRow, TurnsAtTheSecondsOfItsStartEndAndPrizesEnd) {
  const struct {
    int prize, rewardType, eventType;
    std::int64_t now;
    const char* countdown;  ///< Null: no countdown, and `state` tells the row's state.
    const char* state;
    bool badge, prizeIcon;
  } cases[] = {
      {0, 1, 8, kStart - 1, "EventCenter.StartsIn", nullptr, true, false},
      {0, 1, 8, kStart, "EventCenter.EndsIn", nullptr, false, false},
      {0, 1, 8, kEnd - 1, "EventCenter.EndsIn", nullptr, false, false},
      {0, 1, 8, kEnd, nullptr, "EventCenter.ProcessingResults", false, false},
      {0, 1, Constant::EventCenter::EventCenterType::EVENT_SPEND_N_GET, kEnd, nullptr, "EventCenter.NoPrize", false,
       false},
      {1, 4, 8, kEnd, "EventCenter.WonSlot", nullptr, false, true},
      {1, 5, 8, kRewardEnd - 1, "EventCenter.WonPrize", nullptr, false, true},
      {2, 5, 8, kEnd, nullptr, "EventCenter.AlreadyClaimed", false, false},
      {1, 5, 8, kRewardEnd, nullptr, nullptr, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("prize {} reward {} kind {} at {}", c.prize, c.rewardType, c.eventType, c.now));
    show(c.prize, c.rewardType, c.eventType);
    at(c.now);
    EXPECT_TRUE(row->eventName->visible);
    EXPECT_EQ(row->eventTime->visible, c.countdown != nullptr);
    if (c.countdown) EXPECT_EQ(row->timeDescription->txt, T(c.countdown));
    EXPECT_EQ(row->stateDescription->visible, c.state != nullptr);
    if (c.state) EXPECT_EQ(row->stateDescription->txt, T(c.state));
    EXPECT_EQ(row->lNew->visible, c.badge);
    EXPECT_EQ(row->prizeIcon->visible, c.prizeIcon);
  }
}

TEST_F(EventListRow, AWarDaysJoinButtonGreysAtTheStartAndGoesAtTheEnd) {
  show(0, 1, 8, true);
  at(kStart - 1);
  EXPECT_TRUE(row->joinWarDayButton->visible);
  EXPECT_FALSE(row->joinWarDayButton->GetDisabled());
  at(kStart);
  EXPECT_TRUE(row->joinWarDayButton->visible);
  EXPECT_TRUE(row->joinWarDayButton->GetDisabled());
  at(kEnd);
  EXPECT_FALSE(row->joinWarDayButton->visible);
}

TEST_F(ClassicEventPage, ASlotPrizeWithNoPlayLeftIsTakenAndStaysSo) {
  EventCenter& center = EventCenter::getInstance();
  center.setEventListData(JSONParse::Parse(R"({"events":{"a0":{"eventId":5,"rewardType":2,"prize":1}}})"));
  center.ConvertEventCenterDataFromHashObject();
  // The list's own entry, and one that the page was handed apart from the list.
  const Hash listed = center.getOneEventData("5");
  for (const auto& [key, value] : {std::pair{"startTime", kStart}, {"endTime", kEnd}, {"rewardEndTime", kRewardEnd}})
    listed.setLeaf(key, value);
  for (const bool ofTheList : {true, false}) {
    SCOPED_TRACE(ofTheList ? "the list's entry" : "an entry of its own");
    Hash shown = listed;
    if (ofTheList)
      page->showDetailInfo(listed, JSONParse::Parse(R"({"slotTimes":0})"), nullptr);
    else
      shown = show(7, 2, 1, R"({"slotTimes":0})");
    for (int frame = 0; frame < 3; ++frame) {
      frameAt(kEnd + 10);
      EXPECT_EQ(caption(), T("EventCenter.AlreadyClaimed")) << "frame " << frame;
      EXPECT_FALSE(page->btn_Prize->visible);
      EXPECT_EQ(page->eventTime->visible, frame == 0) << "frame " << frame << ": the countdown goes with the prize";
    }
    EXPECT_EQ(shown.child("prize").toInt(), 2);
  }
  EXPECT_EQ(center.GetEventCenterData(5)->prize, 2);
}

}  // namespace
}  // namespace vellgard
