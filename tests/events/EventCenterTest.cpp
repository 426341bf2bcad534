/*
 * Checks the event centre's data from parsed JSON to the countdown that a page shows. Lists and
 * details arrive as hashes; the centre keeps raw rows and, once
 * ConvertEventCenterDataFromHashObject has run, records as well, so tests that read records make
 * that call after setting the list. Registered listeners are told of changes by event id. Tests
 * that depend on the time set the game clock before they set the list.
 */
#include <gtest/gtest.h>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "core/JSONParse.h"
#include "economy/GloryEventReward.h"
#include "events/EventCenter.h"
#include "events/detail/EventDetailObjects.h"
#include "events/detail/EventUIObjectMgr.h"
#include "items/InventoryInfo.h"
#include "items/MyItems.h"
#include "tests/support/Sandbox.h"

namespace vellgard {
namespace {

using eventCenter::EventCenterData;
using eventCenter::SpendNGetData;

TEST(EventRecords, ReadTheirFlagsAndKeepOptionalOnesThatAreAbsent) {
  // A status may come as a number or as text. Only 2 counts as processed here, and text that is no
  // number must not.
  for (const char* status : {"2", "\"2\""})
    EXPECT_TRUE(EventCenterData(JSONParse::Parse(fmt::format(R"({{"status":{}}})", status))).rewardProcessed);
  for (const char* status : {"1", "\"x\""})
    EXPECT_FALSE(EventCenterData(JSONParse::Parse(fmt::format(R"({{"status":{}}})", status))).rewardProcessed);

  EventCenterData record(JSONParse::Parse(R"({"eventId":4,"ineligible":true,"isCrossWorld":true})"));
  EXPECT_FALSE(record.eligible);
  EXPECT_TRUE(record.isCrossWorld);
  // Reloading treats two absent flags differently: a missing "ineligible" makes the record
  // eligible again, while a missing "isCrossWorld" keeps the value it had. Only a new record
  // starts with the latter false.
  record.ReloadFromHashObject(JSONParse::Parse(R"({"eventId":4})"));
  EXPECT_TRUE(record.eligible);
  EXPECT_TRUE(record.isCrossWorld);
  EXPECT_FALSE(EventCenterData(JSONParse::Parse(R"({"eventId":5})")).isCrossWorld);

  // The criterion of type 0 is dropped although it has a minimum, so the one of type 2 becomes the
  // first and only entry.
  record.MergeCriteria(JSONParse::Parse(
      R"({"criteria":{"a0":{"type":0,"valueMin":1},"a1":{"type":2,"valueMin":5,"valueMax":9,"valueCurrent":3}}})"));
  ASSERT_EQ(record.criteriaData->size(), 1U);
  EXPECT_EQ(record.criteriaData->front().type, 2);
  EXPECT_EQ(record.criteriaData->front().currentVal, 3);
}

TEST(EventRecords, ASeriesNumbersItsMembers) {
  const EventCenterData series(JSONParse::Parse(
      R"({"eventId":1,"eventType":11,"subEvent":{"a0":{"eventId":7,"seriesId":1},"a1":{"eventId":8,"seriesId":1},
          "a2":{"eventId":9,"seriesId":2}}})"));
  ASSERT_EQ(series.seriesData->children().size(), 3U);
  // The index counts from 1 through the whole series in the order received, whatever the seriesId:
  // the third member belongs to series 2 and is still number 3.
  for (int index = 0; index < 3; ++index) {
    EXPECT_EQ(series.seriesData->children()[index]->seriesEventData.eventIndex, index + 1);
    EXPECT_EQ(series.seriesData->children()[index]->eventId, 7 + index);
  }
  EXPECT_EQ(series.seriesData->children()[2]->seriesEventData.seriesId, 2);
}

TEST(SpendAndGet, ProgressFollowsTheCycleOfTheBar) {
  struct Case {
    int spent, max, current, complete;
    float progress;
  };
  // 250 spent on a bar of 100 fills it twice and leaves 50. Exactly 200 also fills it twice, but
  // the bar then shows full, 100, rather than the remainder 0. A maximum of 0 must give zeros and
  // not divide.
  for (const Case& c :
       {Case{250, 100, 50, 2, 0.5F}, Case{200, 100, 100, 2, 1.0F}, Case{0, 100, 0, 0, 0.0F}, Case{50, 0, 0, 0, 0.0F}}) {
    SpendNGetData data;
    data.spendGems = c.spent;
    data.setMaxGems(c.max);
    EXPECT_EQ(data.CurrentGems(), c.current) << c.spent << "/" << c.max;
    EXPECT_EQ(data.CompleteTimes(), c.complete) << c.spent << "/" << c.max;
    EXPECT_FLOAT_EQ(data.Progress(), c.progress) << c.spent << "/" << c.max;
  }
}

TEST(SpendAndGet, AClaimClearsTheRewardThatTheRealmKnowsByItsIndex) {
  SpendNGetData data;
  // The reward "a1" needs 50, so it sorts before "a0" but keeps its index 1. With 60 spent only it
  // is enabled, and its share of the bar is 50 / 200 = 0.25.
  data.ReloadFromHashObject(JSONParse::Parse(R"({"spendGems":60,"maxGems":200,"spendType":1,"rewards":{
      "a0":{"requireGems":100,"itemId":3,"claimCount":1},"a1":{"requireGems":50,"itemId":4,"claimCount":2}}})"));
  ASSERT_EQ(data.rewards.size(), 2U);
  EXPECT_EQ(data.rewards[0].rewardIndex, 1);  // sorted by what each needs
  EXPECT_EQ(data.rewards[1].rewardIndex, 0);
  EXPECT_TRUE(data.rewards[0].enabled);
  EXPECT_FALSE(data.rewards[1].enabled);
  EXPECT_FLOAT_EQ(data.rewards[0].requirePercent, 0.25F);
  // The argument is the realm's index, not the place in the sorted list: 1 means the reward now at
  // the front. Its count goes from 2 straight to 0, and an index that no reward has changes
  // nothing.
  data.ReduceClaimCount(1);
  EXPECT_EQ(data.rewards[0].claimCount, 0);
  EXPECT_EQ(data.rewards[1].claimCount, 1);
  data.ReduceClaimCount(5);
  EXPECT_EQ(data.rewards[1].claimCount, 1);
}

// Both members are initialised before the constructor's body runs, so the seed exists when the
// inventory is set up from it. Dropping both per-session objects at the end keeps one test's
// events, prizes and items out of the next.
class EventCenterModel : public Sandbox {
 protected:
  EventCenterModel() {
    Datas::Instance().setData(R"({"ok":true,"data":{"itemlist":{"i10007":{"category":1}}}})", true);
    MyItems::instance().init(seed);
  }
  ~EventCenterModel() override {
    PerSession<EventCenter>::drop();
    PerSession<MyItems>::drop();
  }
  Hash seed = Hash::make();
  EventCenter& center = EventCenter::getInstance();
};

// At game time 1000 the order is: 6 is cross-world, and leads even though ineligible; 5 is a
// series; 4 has a prize to claim; 3 has ended and awaits its results; 9 and 2 run; 7 and 1 are to
// come, with equal start and priority, and 7 ends sooner; 10 starts this second; 8 is already
// processed.
TEST_F(EventCenterModel, SortsCrossWorldSeriesUnclaimedPendingRunningAndComingEventsFirst) {
  GameMain::adjustUnixtime(1000);
  center.setEventListData(JSONParse::Parse(R"({"events":{
      "a0":{"eventId":1,"startTime":2000,"endTime":3000,"priority":5},
      "a1":{"eventId":2,"startTime":500,"endTime":1500},
      "a2":{"eventId":3,"startTime":100,"endTime":900,"rewardEndTime":2000,"status":1},
      "a3":{"eventId":4,"startTime":100,"endTime":900,"rewardEndTime":2000,"prize":1},
      "a4":{"eventId":5,"eventType":11},
      "a5":{"eventId":6,"isCrossWorld":true,"ineligible":true},
      "a6":{"eventId":7,"startTime":2000,"endTime":2500,"priority":5},
      "a7":{"eventId":8,"startTime":100,"endTime":900,"rewardEndTime":2000,"status":2},
      "a8":{"eventId":9,"startTime":500,"endTime":1000},
      "a9":{"eventId":10,"startTime":1000,"endTime":3000,"priority":5}}})"));
  center.SortEventList();
  std::vector<int> order;
  for (const Hash& event : center.getEventListData()) order.push_back(event.child("eventId").toInt());
  // One that ends this second still runs, and goes first of those that run as it ends first; one that starts this
  // second has neither started nor is it still to come.
  EXPECT_EQ(order, (std::vector<int>{6, 5, 4, 3, 9, 2, 7, 1, 10, 8}));
}

TEST_F(EventCenterModel, AClaimAddsItsItemsListsItsGloryAndRedrawsTheEvent) {
  center.setEventListData(JSONParse::Parse(R"({"events":{"a0":{"eventId":12,"prize":1}}})"));
  center.ConvertEventCenterDataFromHashObject();
  std::vector<int> told;
  const int listener = center.RegisterDataUpdatedDelegate([&](int id) { told.push_back(id); });
  const std::int64_t before = MyItems::instance().countForItem(10007);

  // The prize list must be set before setEventItemPrizeInfo, which pays out from it: two items go
  // to the inventory, and the glory is listed after them as a prize of its own.
  center.setPrizeListData(JSONParse::Parse(R"({"reward":{"a0":{"itemId":10007,"quantity":2}},"glory":300})"));
  center.setEventItemPrizeInfo("12", 2);
  EXPECT_EQ(MyItems::instance().countForItem(10007), before + 2);
  ASSERT_EQ(center.prizes().size(), 2U);
  EXPECT_EQ(std::dynamic_pointer_cast<InventoryInfo>(center.prizes()[0])->quant, 2);
  EXPECT_EQ(std::dynamic_pointer_cast<GloryEventReward>(center.prizes()[1])->gloryCount, 300);
  EXPECT_EQ(center.GetEventCenterData(12)->prize, 2);
  EXPECT_EQ(told, std::vector<int>{12});

  // The listener captures a local by reference, and the centre outlives this body, so it must be
  // unregistered before the test ends.
  center.UnregisterDataUpdatedDelegate(listener);
  center.setPrizeListData(JSONParse::Parse(R"({"reward":{}})"));
  // An answer with no rewards leaves the prize list null, not an empty list.
  EXPECT_TRUE(center.getPrizeListData().isNull());
}

TEST_F(EventCenterModel, ADetailSaysAfreshWhereThePrizeStandsForThePageAndTheRow) {
  // The list came while the event ran; its detail comes once the realm has counted the results.
  center.setEventListData(JSONParse::Parse(R"({"events":{"a0":{"eventId":21,"prize":0,"status":1}}})"));
  center.ConvertEventCenterDataFromHashObject();
  std::vector<int> told;
  const int listener = center.RegisterDataUpdatedDelegate([&](int id) { told.push_back(id); });

  // The detail must reach both the record and the raw row of the list, or the page and the row
  // would disagree. It does so without telling the listeners.
  center.setCurEventDetailInfo(JSONParse::Parse(R"({"eventId":21,"prize":1,"status":2})"));
  const auto record = center.GetEventCenterData(21);
  EXPECT_EQ(record->prize, 1);
  EXPECT_TRUE(record->rewardProcessed);
  EXPECT_EQ(center.getOneEventData("21").child("prize").toInt(), 1);
  EXPECT_EQ(center.getOneEventData("21").child("status").toInt(), 2);
  EXPECT_TRUE(told.empty());

  // A detail that says nothing of the prize leaves it as it was.
  center.setCurEventDetailInfo(JSONParse::Parse(R"({"eventId":21})"));
  // The record fetched before the second detail is read again here: keys that are absent must not
  // reset it to 0 or to unprocessed.
  EXPECT_EQ(record->prize, 1);
  EXPECT_TRUE(record->rewardProcessed);
  center.UnregisterDataUpdatedDelegate(listener);
}

TEST_F(EventCenterModel, ACountdownAheadOfTheGameClockTellsEachEndOnceAndTheStageChangeOnce) {
  // The phone's clock is half a minute ahead of the game's: both countdowns have ended while the event still runs.
  const std::int64_t phone = GameMain::unixTimeFromSystem();
  // On the phone's clock these ends passed 10 and 5 seconds ago, while the game clock, set 30
  // back, has 20 seconds to go to the first.
  const std::int64_t end = phone - 10, rewardEnd = phone - 5;
  GameMain::adjustUnixtime(phone - 30);
  center.setEventListData(JSONParse::Parse(
      fmt::format(R"({{"events":{{"a0":{{"eventId":21,"startTime":{},"endTime":{},"rewardEndTime":{},"prize":1}}}}}})",
                  phone - 600, end, rewardEnd)));
  center.ConvertEventCenterDataFromHashObject();
  center.setCurEventDetailInfo(JSONParse::Parse(R"({"eventId":21})"));
  const Ref<EventDetailTimeBar> bar =
      eventCenter::EventUIObjectMgr::CreateEventUIObject("EventDetailTimeBar").as<EventDetailTimeBar>();
  ASSERT_TRUE(bar);
  bar->Init();
  ASSERT_EQ(bar->targetTime, end);
  int told = 0;
  // Passing each notice on to the bar lets it react to the very notices its own Update causes, so
  // one that told again in answer would show up in the count.
  const int listener = center.RegisterDataUpdatedDelegate([&](int id) {
    ++told;
    bar->onDataUpdatedDelegate(id);
  });

  // The first update finds the countdown at nought and tells it; the other four must stay silent.
  // The target stays at the event's end, since by the game clock that stage is not over.
  for (int frame = 0; frame < 5; ++frame) bar->Update();
  EXPECT_EQ(told, 1);
  EXPECT_EQ(bar->targetTime, end);

  // The game clock crosses the end: the stage change is told, and the prize's countdown, also at nought, once.
  GameMain::adjustUnixtime(end);
  for (int frame = 0; frame < 5; ++frame) bar->Update();
  EXPECT_EQ(told, 3);
  // Now the bar counts to the end of the reward period, and its text is the one for a won prize,
  // as the event's prize is 1.
  EXPECT_EQ(bar->targetTime, rewardEnd);
  EXPECT_EQ(bar->timeDescription->txt, Datas::getArString("EventCenter.WonPrize"));
  center.UnregisterDataUpdatedDelegate(listener);
}

}  // namespace
}  // namespace vellgard
