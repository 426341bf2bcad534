// The time-period chapter by the realm's rules: its weekly opening hours, its maps and chests, its limited drops.
#include <gtest/gtest.h>

#include "realm/features/Campaign.h"
#include "tests/realm/RealmClient.h"

namespace realm {
namespace {

constexpr int kArchers = 6;
// Day 0 of the epoch was a Thursday, so days 4, 11, 18 and so on are Mondays. This is day 20836 =
// 7 * 2976 + 4.
constexpr Time kMonday = 1'800'230'400;  // 00:00 UTC
constexpr Time kWeek = 7 * kDay;

TEST(PeriodWindow, RunsFromMondayForThreeDays) {
  struct Case {
    Time now, start;
    bool open;
  };
  // The window is the running one or, between raids, the next to come. Its end is exclusive:
  // Thursday 00:00 already names the following Monday. Time 0 is a Thursday and waits for day 4;
  // the day before it lies in the window from day -3 to day 0, which a division that rounds
  // towards zero would miss.
  const Case cases[] = {{kMonday, kMonday, true},
                        {kMonday + 3 * kDay - 1, kMonday, true},
                        {kMonday + 3 * kDay, kMonday + kWeek, false},
                        {kMonday - 1, kMonday, false},
                        {kMonday + kWeek + 5, kMonday + kWeek, true},
                        {0, 4 * kDay, false},
                        {-kDay, 4 * kDay - kWeek, true}};
  for (const Case& c : cases) {
    const campaign::PeriodWindow window = campaign::periodWindow(c.now);
    EXPECT_EQ(window.start, c.start) << c.now;
    EXPECT_EQ(window.end, c.start + 3 * kDay) << c.now;
    EXPECT_EQ(window.open(c.now), c.open) << c.now;
  }
}

class PeriodRules : public RealmClient {
 protected:
  void SetUp() override {
    // Monday noon, twelve hours into the raid's seventy-two, set first so that the base set-up
    // also runs at that time.
    now_ = kMonday + 12 * kHour;
    RealmClient::SetUp();
    // Each attack sends 20,000, and no test here fights more than eight battles, so the archers
    // suffice even if none came home.
    city_ = armCapital(kArchers, 200'000);
  }

  // The ids nest: level 1001001002 is the second of map 1001001 in chapter 1001, and the divisions
  // cut off the lower digits.
  Json attack(long long levelId) {
    return post("marchTimePeriod.php", fmt::format("mobileid=one&type=10&cid={}&mid=1&levelId={}&chapterId={}&mapId={}"
                                                   "&u{}=20000",
                                                   city_, levelId, levelId / 1000000, levelId / 1000, kArchers));
  }
  // Fights the five levels in order, since a level is refused until the one before it is won, and
  // returns the fifth answer. The refills go unchecked. EXPECT is used because ASSERT needs a
  // function that returns void.
  Json winMap(int mapId) {
    Json last;
    for (int position = 1; position <= 5; ++position) {
      last = attack(mapId * 1000LL + position);
      EXPECT_EQ(last["winner"], 1) << last.dump();
      post("fillupEnergy.php", "mobileid=one&iid=7001&g=15");
    }
    return last;
  }
  Amount items(int item) {
    return ask([item](Player& player) { return player.items(item); });
  }

  int city_ = 0;
};

TEST_F(PeriodRules, TheHistoryTellsOfTheRaidOnlyWhileItRuns) {
  const Json summary = post("pastCampaign.php");
  EXPECT_EQ(integer(summary, "timeperiod.id"), 1001);
  EXPECT_EQ(integer(summary, "timeperiod.endTime"), kMonday + 3 * kDay);
  EXPECT_EQ(integer(post("pastEliteCampaign.php"), "timeperiod.id"), 1001);
  const Json chapter = post("pastCampaign.php", "mobileid=one&chapterId=1001&type=timeperiod");
  EXPECT_EQ(integer(chapter, "chapterInfo.attributes.id"), 1001);
  EXPECT_EQ(integer(chapter, "mapOpen.1001001.unlocked_me"), 1);
  EXPECT_EQ(integer(chapter, "mapOpen.1001002.unlocked_me"), 0);
  EXPECT_EQ(post("pastEliteCampaign.php", "mobileid=one&chapterId=1001&type=timeperiod")["ok"], false);

  now_ = kMonday + 3 * kDay;
  EXPECT_FALSE(post("pastCampaign.php").contains("timeperiod"));
  EXPECT_EQ(post("pastCampaign.php", "mobileid=one&chapterId=1001&type=timeperiod")["error_code"], "3506");
  EXPECT_EQ(attack(1001001001)["error_code"], "3506");
}

TEST_F(PeriodRules, AWonMapsChestOpensTheNextMapOnce) {
  EXPECT_EQ(attack(1001001002)["error_code"], "9301");
  EXPECT_EQ(post("campaignUnlockMap.php", "mobileid=one&map_id=1001001&type=timeperiod")["error_code"], "9307");
  winMap(1001001);
  const Amount chests = items(10005);
  const Json opened = post("campaignUnlockMap.php", "mobileid=one&map_id=1001001&type=timeperiod");
  ASSERT_EQ(opened["ok"], true) << opened.dump();
  EXPECT_EQ(opened["map_id"], 1001002);
  EXPECT_EQ(integer(opened, "reward.10005"), 2);
  EXPECT_EQ(items(10005), chests + 2);
  // A second claim must fail and leave the count as it was, or the chest could be emptied again
  // and again.
  EXPECT_NE(post("campaignUnlockMap.php", "mobileid=one&map_id=1001001&type=timeperiod")["ok"], true);
  EXPECT_EQ(items(10005), chests + 2);
  EXPECT_EQ(attack(1001002001)["winner"], 1);
}

TEST_F(PeriodRules, TheBossDropsItsPrizesOnlySoOftenInARaidAndANewRaidStartsAfresh) {
  const Json won = winMap(1001001);
  EXPECT_EQ(integer(won, "item.7001"), 1);
  EXPECT_EQ(integer(won, "item.3201"), 1);
  const std::string limitForm = "mobileid=one&curMapId=1001001&curLevelId=1001001005&curChapterId=1001&campaignType=2";
  EXPECT_EQ(integer(post("updateTimePveDropLimit.php", limitForm), "drop_limit.a1.dropLeft"), 1);
  // The prize 3201 has a limit of two: the map's win took the first, this battle takes the second,
  // and the third finds none left.
  attack(1001001005);
  const Json third = attack(1001001005);
  EXPECT_EQ(integer(third, "item.7001"), 1);
  EXPECT_FALSE(third["item"].contains("3201"));
  const Json limits = post("updateTimePveDropLimit.php", limitForm);
  EXPECT_EQ(integer(limits, "drop_limit.a0.dropLeft"), 0);
  EXPECT_EQ(integer(limits, "drop_limit.a1.dropLeft"), 0);
  EXPECT_EQ(integer(limits, "drop_limit.a1.limit"), 2);

  // One hour into the next raid, the levels won last week are closed again and the limit is back
  // at two.
  now_ = kMonday + kWeek + kHour;
  EXPECT_EQ(attack(1001001005)["error_code"], "9301");
  EXPECT_EQ(integer(post("updateTimePveDropLimit.php", limitForm), "drop_limit.a1.dropLeft"), 2);
  EXPECT_EQ(attack(1001001001)["winner"], 1);
}

}  // namespace
}  // namespace realm
