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

TEST_F(GambleFestival, EveryWeekTheRealmHoldsOneForTheRulersWhoCanPlayIt) {
  const Time thursday = 1'800'489'600;  // a Thursday, at midnight, after the realm's first day
  const auto arrows = [this] { return ask([](Player& player) { return integer(player.seed(), "items.i7100"); }); };
  // Monday: no festival runs.
  now_ = thursday - 3 * kDay + 12 * kHour;
  EXPECT_EQ(integer(settings(), "hasEvent"), 0);
  post("updateSeed.php");
  EXPECT_EQ(arrows(), 0);
  // From Thursday to the end of Sunday it does; the first refresh brings its quiver, and only the first.
  now_ = thursday + 12 * kHour;
  Json data = settings();
  EXPECT_EQ(integer(data, "hasEvent"), 1);
  EXPECT_EQ(integer(data, "endTime"), thursday + 4 * kDay);
  EXPECT_EQ(integer(data, "itemid"), 7100);
  EXPECT_EQ(integer(post("updateSeed.php"), "items.i7100"), 30);
  post("updateSeed.php");
  EXPECT_EQ(arrows(), 30);
  EXPECT_EQ(post("magicalboxPick.php", "mobileid=one&advanced=1&advancedGambleAmount=0").value("ok", false), true);
  EXPECT_EQ(arrows(), 29);
  // A shot is no play of the boxes: the cheap first one still waits.
  EXPECT_EQ(ask([](Player& player) { return integer(player.seed(), "hasAdvanced"); }), 2);
  // Next week's brings another.
  now_ = thursday + 7 * kDay + kHour;
  post("updateSeed.php");
  EXPECT_EQ(arrows(), 59);
  // It is the advanced game's festival: a ruler below level 10, or to whom that game is closed, does not meet it.
  for (const auto& close : std::initializer_list<void (*)(Player&)>{
           [](Player& player) { player.setLevel(9); }, [](Player& player) { player.seed()["hasAdvanced"] = 0; }}) {
    ask([close](Player& player) {
      player.setLevel(20);
      player.seed()["hasAdvanced"] = 1;
      close(player);
      return 0;
    });
    EXPECT_EQ(integer(settings(), "hasEvent"), 0);
  }
}

TEST_F(GambleFestival, ARealmThatOpenedInOneHasHadThatWeeksFestival) {
  const Time thursday = 1'800'489'600;
  now_ = thursday + kHour;
  ask([this](Player& player) {
    player.own("gamble")["festivalEnd"] = now_ + 2 * kDay;
    return 0;
  });
  EXPECT_EQ(integer(settings(), "endTime"), thursday + kHour + 2 * kDay);
  post("updateSeed.php");
  now_ = thursday + 3 * kDay + kHour;  // its own has ended, and this week's began before it
  EXPECT_EQ(integer(settings(), "hasEvent"), 0);
  EXPECT_EQ(ask([](Player& player) { return integer(player.seed(), "items.i7100"); }), 0);
}

}  // namespace
}  // namespace realm
