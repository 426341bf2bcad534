/*
 * Checks two pieces of the notification schedule: how long to wait before warning that food runs
 * out, and how the sorted entries become one string.
 */
#include <gmock/gmock.h>

#include "account/PushNotification.h"

namespace vellgard {
namespace {

using Entry = PushNotification::NotificationEntity;

// A store of 1000 losing 500 an hour lasts 7200 seconds, so the warning is due after 3600. Exactly
// one hour left gives 2 seconds; less than that, or a rate that is not negative, gives 0.
TEST(PushNotificationSchedule, WarnsOfFoodAnHourBeforeItRunsOut) {
  struct Case {
    std::int64_t food, rate, delay;
  };
  for (const Case& c : {Case{1000, -500, 3600}, Case{500, -500, 2}, Case{400, -500, 0}, Case{0, -500, 0},
                        Case{1000, 0, 0}, Case{1000, 500, 0},
                        // Beyond 32 bits on the way: a rich city's store times the seconds of an hour.
                        Case{4'000'000'000, -1'000'000, 14'400'000 - 3600}})
    EXPECT_EQ(PushNotification::foodWarningDelay(c.food, c.rate), c.delay) << c.food << " at " << c.rate;
}

TEST(PushNotificationSchedule, SortsByTimeAndSerialisesWithoutPercentSigns) {
  std::vector<Entry> entries{
      {86400, "Come back", "4003"}, {100, "Keep, level 3, 50% done", "1001"}, {-5, "Arrived", "2005"}};
  PushNotification::sortByTime(entries);
  // Quoted newlines part the fields and quoted carriage returns the entries, while commas stay in
  // the text.
  EXPECT_EQ(PushNotification::changeToStr(entries),
            "-5'\n'Arrived'\n'2005'\r'100'\n'Keep, level 3, 50 done'\n'1001'\r'86400'\n'Come back'\n'4003");
  EXPECT_EQ(PushNotification::changeToStr({}), "");
}

}  // namespace
}  // namespace vellgard
