// Every price in gems of time and resources, worked out by hand from the shipped item table, and the same price as
// the practice realm charges it: a screen that showed one figure while the realm asked another would refuse the
// purchase, or take what the player never agreed to.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/Datas.h"
#include "app/GameMain.h"
#include "city/Utility.h"
#include "core/JSONParse.h"
#include "economy/SpeedUp.h"
#include "engine/content/Resources.h"
#include "realm/Console.h"
#include "realm/Realm.h"
#include "realm/World.h"
#include "realm/features/SpeedUps.h"
#include "tests/support/IdleGame.h"
#include "troops/TreatSpeedUp.h"

namespace vellgard {
namespace {

constexpr std::int64_t kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

class GemPrices : public IdleGame {
 protected:
  GemPrices() {
    std::ifstream file(engine::resources::root() / "Data/d_1.json", std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    Datas::Instance().setData(bytes.str(), true);
    GameMain::instance().adoptSeed(JSONParse::Parse(R"({"cities":[[1,"Home",1,1,0,0,1,1]]})"));
    realm_.console().transact(
        [](realm::World& world) { world.createPlayer(realm::Scenario::Established, 1, "one", "one"); });
  }

  /// Sets a rate of the shop on both sides.
  void rate(const std::string& key, float value) {
    GameMain::getSeed().ensure("shop_params").setLeaf(key, std::to_string(value));
    onRealm([&](realm::Player& player) { player.seed()["shop_params"][key] = value; });
  }

  realm::Amount realmPrice(std::int64_t seconds, std::int64_t resources, const std::string& key) {
    realm::Amount price = 0;
    onRealm([&](realm::Player& player) { price = realm::gemPrice(player, seconds, resources, key); });
    return price;
  }

  void onRealm(const std::function<void(realm::Player&)>& work) {
    realm_.console().transact([&](realm::World& world) { work(*world.playerOfDevice("one")); });
  }

  realm::Realm realm_{{.contentDir = engine::resources::root(),
                       .clock = [] { return realm::Time{1'800'000'000}; },
                       .onProblem = [](const std::string& problem) { ADD_FAILURE() << problem; }}};
};

/// The hourglasses 1 to 7 cost 1, 5, 10, 20, 50, 80 and 120 gems; a cover takes the one whose band holds the minutes
/// left, again and again, and never the three longest.
TEST_F(GemPrices, TimeCostsTheHourglassesThatCoverIt) {
  const std::pair<std::int64_t, int> cases[]{
      {0, 0},
      {1, 1},                       // a second is a minute's hourglass
      {270, 5},                     // four and a half minutes: five of a minute
      {5 * kMinute, 5},             // one of fifteen minutes
      {100 * kMinute, 20},          // two of an hour
      {9'400, 25},                  // the castle's ninth level: 156 minutes, two and a half hours and a quarter
      {5 * kHour, 40},              // the castle's tenth level with a fifth off: two of two and a half hours
      {6 * kHour, 50},              // the castle's tenth level: one of eight hours
      {20 * kHour, 120},            // past the last band: a day
      {3 * kDay, 360},              // three of a day, never the dearer-looking three days' glass at 330
      {2 * kDay + 6 * kHour, 290},  // two days and one of eight hours
      {999'999 * kMinute, 83'355},  // the last minute that the bands know: 694 days and 639 minutes
  };
  for (const auto& [seconds, gems] : cases) {
    EXPECT_EQ(SpeedUp::getTotalGemCost(seconds), gems) << seconds << " s";
    EXPECT_EQ(realmPrice(seconds, 0, "buy_speedup_rate_march"), gems) << seconds << " s on the realm";
  }
}

/// 0.00022 gems a unit, rounded up: short by one, by 30,000 stone, or by all of the castle's tenth level.
TEST_F(GemPrices, ResourcesCostAGemForEach4545Units) {
  const std::pair<std::int64_t, int> cases[]{{0, 0},      {1, 1},       {4'545, 1},    {4'546, 2},
                                             {30'000, 7}, {77'000, 17}, {138'800, 31}, {1'000'000, 220}};
  for (const auto& [units, gems] : cases) {
    EXPECT_EQ(Utility::CalResourceGems(units), gems) << units;
    EXPECT_EQ(Utility::CalResourceToGems(units, 1), gems) << units;
    EXPECT_EQ(realmPrice(0, units, "buy_upgrade_rate_building"), gems) << units << " on the realm";
  }
}

/// "Buy and finish" on the castle prices its time and all of its resources, met or not: the tenth level is an
/// eight hours' hourglass and 138,800 units, 81 gems, and the ninth 25 and 17.
TEST_F(GemPrices, BuyAndFinishPricesTheTimeAndEveryResource) {
  const std::tuple<std::int64_t, std::int64_t, float, int, int> cases[]{
      {6 * kHour, 138'800, 1, 81, 81},    {9'400, 77'000, 1, 42, 42},         {6 * kHour, 0, 1, 50, 50},
      {6 * kHour, 138'800, 0.8f, 81, 65}, {5 * kHour, 138'800, 1.2f, 71, 85},
  };
  for (const auto& [seconds, units, value, full, charged] : cases) {
    rate("buy_upgrade_rate_building", value);
    const GemPrice price = SpeedUp::priceOf(seconds, units, SpeedUp::rateOf("buy_upgrade_rate_building"));
    EXPECT_EQ(price.full, full) << seconds << " s, " << units << " at " << value;
    EXPECT_EQ(price.charged, charged) << seconds << " s, " << units << " at " << value;
    EXPECT_EQ(realmPrice(seconds, units, "buy_upgrade_rate_building"), charged) << "on the realm";
  }
}

/// Every timer's own rate, as the screens read it and as the realm charges by it.
TEST_F(GemPrices, EachTimerHasItsOwnRate) {
  const char* keys[]{"buy_upgrade_rate_building", "buy_upgrade_rate_research", "buy_speedup_rate_training",
                     "buy_speedup_rate_march",    "buy_speedup_rate_scout",    "buy_speedup_rate_scan",
                     "buy_speedup_rate_fortify"};
  for (const char* key : keys) {
    rate(key, 0.7f);
    for (const std::int64_t seconds : {1L, 59L, 61L, 899L, 3 * kHour + 7, 6 * kHour, 21 * kHour, 9 * kDay + 13}) {
      const int charged = SpeedUp::priceOf(seconds, 0, SpeedUp::rateOf(key)).charged;
      EXPECT_EQ(charged, SpeedUp::atRate(SpeedUp::getTotalGemCost(seconds), 0.7f)) << key << ' ' << seconds;
      EXPECT_EQ(realmPrice(seconds, 0, key), charged) << key << ' ' << seconds << " on the realm";
    }
  }
}

/// A rate is taken in ten-thousandths of its single-precision value, halves to even, on both sides.
TEST_F(GemPrices, RatesRoundAlikeOnBothSides) {
  for (const float value :
       {0.f, -1.f, 0.5f, 0.7f, 0.8f, 1.01f, 1.2f, 0.33335f, 0.66665f, 0.16665f, 0.00005f, 0.12345f, 2.5f})
    for (const int gems : {1, 6, 15, 105, 9'000, 1'000'000})
      EXPECT_EQ(realm::atRate(gems, value), SpeedUp::atRate(gems, value)) << gems << " at " << value;
  EXPECT_EQ(SpeedUp::atRate(6, 0.66665f), 4);
}

/// Treatment has salves of its own: 1, 5, 10, 50, 120, 330 and 720 gems for a minute, a quarter of an hour, an hour,
/// eight hours, a day, three days and a week.
TEST_F(GemPrices, TreatmentCostsItsSalves) {
  const std::pair<std::int64_t, int> cases[]{{30, 1},
                                             {270, 5},
                                             {29 * kMinute, 10},
                                             {100 * kMinute, 20},
                                             {245 * kMinute, 50},
                                             {10'090 * kMinute, 725},
                                             {2 * kDay, 330},
                                             {3 * kDay, 330},
                                             {30 * kDay, 3'210}};
  for (const auto& [seconds, gems] : cases) EXPECT_EQ(TreatSpeedUp::getTotalGemCost(seconds), gems) << seconds;
}

}  // namespace
}  // namespace vellgard
