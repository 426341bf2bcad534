/*
 * Covers the sign-up calendar of a month, the bar and grid arithmetic of its popup, and the
 * splitting of links out of the login awards text. The calendar is static: getConfigOk takes in an
 * answer, and the getters and claims then work on what it stored. No fixture resets it between
 * tests, so each test that reads loaded data first feeds in calendarAnswer(). The rest are plain
 * calculations on the values passed in.
 */
#include <gtest/gtest.h>

#include "core/JSONParse.h"
#include "events/LoginAwardsDialog.h"
#include "events/SignUpCalendar.h"
#include "events/SignupPop.h"

namespace vellgard {
namespace {

TEST(SignUpCalendarDays, ASignNeedsALoginAsWell) {
  struct Case {
    int userSign, autoSign, state;
  };
  // 1 is signed, 0 a login without a sign and -1 no valid day. Values above 1 count like 1, but a
  // negative sign gives -1 even with a login.
  constexpr Case kCases[] = {{1, 1, 1}, {0, 1, 0}, {1, 0, -1}, {0, 0, -1}, {2, 3, 1}, {-1, 1, -1}};
  for (const Case& c : kCases)
    EXPECT_EQ(SignUpCalendar::dayState(c.userSign, c.autoSign), c.state) << c.userSign << "/" << c.autoSign;
}

// The status is pasted in as raw JSON, so it must be a bare true or false. Chests are listed out
// of order on purpose, and day 40 exceeds the month's 30.
Hash calendarAnswer(const char* status = "true") {
  return JSONParse::Parse(std::string(R"({"ok":true,"status":)") + status + R"(,"signUpCalendar":{
      "firstDayWeek":3,"DaysTotal":30,"day":5,"month":3,"year":2026,"landingNotGetDay":{"a0":4},
      "signData":{"daysDetail":{"1":{"userSign":1,"autoSign":1},"2":{"userSign":1,"autoSign":1},
                                "3":{"userSign":1,"autoSign":0},"4":{"userSign":0,"autoSign":1},
                                "40":{"userSign":1,"autoSign":1}},
                  "claimChestDetail":{"a0":7}},
      "chestsList":{"c14":{"i3":2},"c7":{"i10005":1},"c2":{"i527":1}},
      "dailyreward":{"d4":{"i1015":1},"d5":{"i3":1,"i527":1}},
      "calendarTime":1772668800}})");
}

TEST(SignUpCalendarLoad, ReadsDaysChestsAndRewardsOfTheMonth) {
  SignUpCalendar::getConfigOk(calendarAnswer());
  ASSERT_TRUE(SignUpCalendar::Enable());
  // The 27 below is 30 days less the two signed ones and day 3: day 4 and the 26 days from 5 to 30
  // that the answer omits.
  EXPECT_EQ(SignUpCalendar::SignedDaysCount(), 2);  // Day 3 was signed without a login, day 40 lies outside.
  // A day that the answer leaves out reads as a login without a sign; so the realm lists every day.
  EXPECT_EQ(SignUpCalendar::LoginNotSignedDays(), 27);
  EXPECT_EQ(SignUpCalendar::SignedDays().size(), 30u);
  // The list counts from 0, so index 2 is day 3.
  EXPECT_EQ(SignUpCalendar::SignedDays()[2], -1);
  EXPECT_EQ(SignUpCalendar::landingNotGetDay(), std::vector<int>{4});

  const auto chests = SignUpCalendar::RewordChests();
  ASSERT_EQ(chests.size(), 3u);
  // Chests are sorted by number, not by key text, which would put c14 before c2. Two signed days
  // are enough for chest 2.
  EXPECT_EQ(chests[0]->ChestId, 2);
  EXPECT_EQ(chests[1]->ChestId, 7);
  EXPECT_EQ(chests[2]->ChestId, 14);
  EXPECT_TRUE(chests[0]->CanClaim);
  EXPECT_FALSE(chests[0]->Claimed);
  EXPECT_TRUE(chests[1]->Claimed);
  EXPECT_FALSE(chests[1]->CanClaim);

  const auto today = SignUpCalendar::GetDailyRewardByDay(5);
  ASSERT_TRUE(today);
  EXPECT_FALSE(today->Claimed);
  EXPECT_FALSE(SignUpCalendar::CheckAlreadyClaimedToday());
  const auto missed = SignUpCalendar::GetDailyRewardByDay(4);
  EXPECT_TRUE(missed->CanClaim);
  // The reward fetched before this call shows the change, so the getter hands out the stored
  // object and not a copy.
  SignUpCalendar::SetDailyRewardClaimed(4);
  EXPECT_TRUE(missed->Claimed);
  EXPECT_FALSE(missed->CanClaim);
  EXPECT_TRUE(SignUpCalendar::CheckIsVaildServerData());
  EXPECT_EQ(SignUpCalendar::Month(), "March");
}

TEST(SignUpCalendarLoad, ASwitchedOffCalendarKeepsWhatItHadAndAnUnsureAnswerChangesNothing) {
  SignUpCalendar::getConfigOk(calendarAnswer());
  // Lowered by hand so that it tells whether the next answer was taken in. With "ok" false even
  // its status is ignored.
  SignUpCalendar::Updated = false;
  SignUpCalendar::getConfigOk(JSONParse::Parse(R"({"ok":false,"status":false})"));
  EXPECT_TRUE(SignUpCalendar::Enable());
  EXPECT_FALSE(SignUpCalendar::Updated);
  SignUpCalendar::getConfigOk(calendarAnswer("false"));
  EXPECT_FALSE(SignUpCalendar::Enable());
  EXPECT_TRUE(SignUpCalendar::Updated);
  EXPECT_EQ(SignUpCalendar::RewordChests().size(), 3u);
}

TEST(SignUpCalendarChests, AClaimFillsTheFirstFreeSlotOnce) {
  SignUpCalendar::getConfigOk(calendarAnswer());
  SignUpCalendar::SetChestClaimed(2);
  SignUpCalendar::SetChestClaimed(2);
  EXPECT_EQ(SignUpCalendar::ClaimedChests(), (std::vector<int>{7}));  // The answer's list had one slot, now taken.
  EXPECT_TRUE(SignUpCalendar::GetSignUpChest(2)->Claimed);
}

TEST(SignUpCalendarClock, DatesAreCivilDatesOfTheCalendarsOwnTime) {
  struct Case {
    std::int64_t time;
    int day, month, year;
  };
  // Times are seconds since 1970 in UTC. The cases include the leap day of 2000 and the two
  // seconds on either side of a new year.
  constexpr Case kCases[] = {{0, 1, 1, 1970},
                             {951782400, 29, 2, 2000},
                             {1772668800, 5, 3, 2026},
                             {1798761599, 31, 12, 2026},
                             {1798761600, 1, 1, 2027}};
  for (const Case& c : kCases) {
    const auto date = SignUpCalendar::dateOf(c.time);
    EXPECT_EQ(date.day, c.day) << c.time;
    EXPECT_EQ(date.month, c.month) << c.time;
    EXPECT_EQ(date.year, c.year) << c.time;
  }
  EXPECT_STREQ(SignUpCalendar::monthName(12), "December");
}

TEST(SignupPopBar, GrowsBetweenTheChestsItHasReached) {
  const std::vector<int> five{3, 7, 14, 21, 28}, two{3, 7, -1, -1, -1}, one{3, -1, -1, -1, -1};
  // Ten days are past the second chest and 3 of the 7 days towards the third: 25 + 25 * 3 / 7 + 5,
  // about 40.7. Below the first chest the bar already stands at 5, past the last it stays at 105,
  // and -1 marks a chest that the month lacks.
  EXPECT_NEAR(SignupPop::barValue(10, five), 25 * (1 + 3.0 / 7) + 5, 1e-9);
  EXPECT_EQ(SignupPop::barValue(2, five), 5);
  EXPECT_EQ(SignupPop::barValue(28, five), 105);
  EXPECT_EQ(SignupPop::barValue(30, five), 105);
  EXPECT_EQ(SignupPop::barValue(8, two), 30);
  // Reaching the only chest of the month keeps the bar at that chest rather than emptying it.
  EXPECT_EQ(SignupPop::barValue(5, one), 5);
  EXPECT_EQ(SignupPop::barValue(3, five), 5);
}

TEST(SignupPopGrid, TakesASixthRowFromTheThirtyFifthCell) {
  // The two numbers are added: 6 + 29 = 35 already takes the sixth row, while 4 + 30 = 34 stays at
  // five.
  EXPECT_EQ(SignupPop::rowsOf(6, 29), 6);
  EXPECT_EQ(SignupPop::rowsOf(0, 31), 5);
  EXPECT_EQ(SignupPop::rowsOf(5, 30), 6);
  EXPECT_EQ(SignupPop::rowsOf(4, 30), 5);
}

TEST(LoginAwardsText, LinksLeaveTheTextAndRememberHowManyPiecesCameBefore) {
  struct Case {
    const char* description;
    const char* text;
    const char* first;
    std::vector<std::string> links;
    std::vector<int> before;
  };
  // Only pieces with text are counted, so a link at the very start has 0 before it, and the first
  // piece may follow a link. An empty link leaves no entry. The spaces around a removed link both
  // stay.
  const Case kCases[] = {
      {"Read on <a>https://example.test/news</a> and enjoy.",
       "Read on  and enjoy.",
       "Read on ",
       {"https://example.test/news"},
       {1}},
      {"<a>http://a.test</a>Welcome", "Welcome", "Welcome", {"http://a.test"}, {0}},
      {"No links here", "No links here", "No links here", {}, {}},
      {"<a></a>", "", "", {}, {}},
      {"Visit <a>https://one.test</a> or <a>https://two.test</a>!",
       "Visit  or !",
       "Visit ",
       {"https://one.test", "https://two.test"},
       {1, 2}},
  };
  for (const Case& c : kCases) {
    const auto split = LoginAwardsDialog::splitLinks(c.description);
    EXPECT_EQ(split.text, c.text) << c.description;
    EXPECT_EQ(split.firstPiece, c.first) << c.description;
    EXPECT_EQ(split.links, c.links) << c.description;
    EXPECT_EQ(split.piecesBefore, c.before) << c.description;
  }
}

}  // namespace
}  // namespace vellgard
