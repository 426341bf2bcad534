// The might tournament by the realm's rules: scored by the might gained while it runs, ranked over every ruler,
// its prize claimed once after it ends and refused before.
#include "realm/features/Rankings.h"
#include "tests/realm/RealmClient.h"

namespace realm {
namespace {

/// A Wednesday morning, 3 hours into the day.
constexpr Time kWednesday = 4 * kDay + 2976 * 7 * kDay + 2 * kDay + 3 * kHour;

class EventRules : public RealmClient {
 protected:
  void SetUp() override {
    now_ = kWednesday;
    RealmClient::SetUp();
  }
  Json events() { return post("eventcenter.php", "mobileid=one&type=list&lang=en")["events"]; }
  Amount chests() {
    return ask([](Player& player) { return player.items(10007); });
  }
};

TEST_F(EventRules, MightGainedWhileItRunsRanksTheRulerAndWinsAPrizeClaimedOnce) {
  Json list = events();
  ASSERT_EQ(list.size(), 2U);  // this week's tournament, and last week's while its prizes are claimed
  const Json running = list[0]["endTime"] > list[1]["endTime"] ? list[0] : list[1];
  const std::string id = std::to_string(integer(running, "eventId"));
  EXPECT_LT(integer(running, "startTime"), now_.load());
  EXPECT_GT(integer(running, "endTime"), now_.load());
  EXPECT_EQ(integer(running, "prize"), 0);

  ask([](Player& player) {
    tally(player, Tally::MightGained, 1'000'000'000'000);
    return 0;
  });
  const Json detail = post("eventcenter.php", "mobileid=one&type=detail&lang=en&eventId=" + id)["event"];
  EXPECT_GE(integer(detail, "ranking.myScore"), 1'000'000'000'000);  // with what it gained since Monday
  EXPECT_EQ(integer(detail, "ranking.page"), 1);
  ASSERT_FALSE(at(detail, "ranking.ranks").empty());
  EXPECT_EQ(integer(at(detail, "ranking.ranks")[0], "userId"), playerId_);
  EXPECT_EQ(integer(at(detail, "ranking.ranks")[0], "rank"), 1);

  // Before its end the prize is refused and nothing is given.
  EXPECT_EQ(post("eventcenter.php", "mobileid=one&type=claim&eventId=" + id)["ok"], false);
  const Amount before = chests();

  now_ += 7 * kDay;
  list = events();
  const auto ended =
      std::ranges::find_if(list, [&](const Json& event) { return integer(event, "eventId") == std::stoll(id); });
  ASSERT_NE(ended, list.end());
  EXPECT_EQ(integer(*ended, "status"), 2);
  EXPECT_EQ(integer(*ended, "prize"), 1);

  const Json prize = post("eventcenter.php", "mobileid=one&type=claim&eventId=" + id);
  ASSERT_EQ(prize["ok"], true);
  EXPECT_EQ(integer(prize, "prize"), 2);
  EXPECT_EQ(integer(prize, "glory"), 300);
  EXPECT_EQ(chests(), before + 2);
  EXPECT_EQ(post("eventcenter.php", "mobileid=one&type=claim&eventId=" + id)["ok"], false);
  EXPECT_EQ(chests(), before + 2);
  for (const Json& event : events())
    if (integer(event, "eventId") == std::stoll(id)) EXPECT_EQ(integer(event, "prize"), 2);
}

TEST_F(EventRules, AnUnknownEventIsRefused) {
  EXPECT_EQ(post("eventcenter.php", "mobileid=one&type=detail&lang=en&eventId=77")["ok"], false);
  EXPECT_EQ(post("eventcenter.php", "mobileid=one&type=claim&eventId=77")["ok"], false);
}

TEST_F(EventRules, TheDragonHuntAnswersItsDetail) {
  const Json answer = post("eventcenter.php", "mobileid=one&type=detail&lang=en&eventId=1");
  EXPECT_EQ(answer["ok"], true);
  EXPECT_EQ(integer(answer, "event.eventType"), 27);
}

}  // namespace
}  // namespace realm
