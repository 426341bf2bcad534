// The festival of the bow by the realm's rules: while it runs, the advanced gamble names the season that dresses it.
#include <chrono>

#include "tests/realm/RealmClient.h"

namespace realm {
namespace {

using namespace std::chrono;

class GambleFestival : public RealmClient {
 protected:
  /// Noon of that day, and a festival that runs over it.
  void on(year_month_day date) {
    now_ = duration_cast<seconds>((sys_days(date) + hours(12)).time_since_epoch()).count();
    ask([this](Player& player) {
      player.own("gamble")["festivalEnd"] = now_ + kDay;
      return 0;
    });
  }
  Json settings() { return post("getMagicalBox.php")["data"]; }
};

TEST_F(GambleFestival, TheSeasonOfTheRealmsCalendarDressesTheRange) {
  struct Case {
    year_month_day date;
    int theme;
  };
  // The harvest's end, midwinter, the new year's starsilver night and the sweethearts' day; plain the rest of the year.
  for (const Case& c : {Case{2027y / October / 31, 2}, Case{2027y / December / 1, 3}, Case{2028y / January / 15, 5},
                        Case{2028y / February / 29, 4}, Case{2028y / March / 1, 1}, Case{2028y / September / 30, 1}}) {
    on(c.date);
    const Json data = settings();
    EXPECT_EQ(integer(data, "hasEvent"), 1);
    EXPECT_EQ(integer(data, "holidayType"), c.theme) << unsigned(c.date.month());
  }
  // Without a festival the boxes are plain whatever the month.
  ask([](Player& player) {
    player.own("gamble")["festivalEnd"] = 0;
    return 0;
  });
  EXPECT_EQ(integer(settings(), "holidayType"), 1);
}

}  // namespace
}  // namespace realm
