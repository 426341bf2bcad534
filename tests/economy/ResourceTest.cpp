#include "economy/Resource.h"

#include <gtest/gtest.h>

#include "app/GameMain.h"
#include "core/Constant.h"
#include "core/JSONParse.h"
#include "economy/Research.h"

namespace vellgard {
namespace {

using namespace Constant::ResourceType;

/// Without a running game the current city is number 0.
class Stores : public testing::Test {
 protected:
  static constexpr std::int64_t kStart = 1'000'000, kHour = 3600;

  Stores() { GameMain::adjustUnixtime(kStart); }
  ~Stores() override {
    GameMain::adjustUnixtime(earlierTime);
    PerSession<Research>::drop();
  }

  void load() {
    Research::instance().init(seed);
    model.init(seed);
  }
  void passHours(int hours) {
    GameMain::adjustUnixtime(GameMain::unixtime() + hours * kHour);
    model.Update();
  }

  const std::int64_t earlierTime = GameMain::unixtime();
  const Hash seed = JSONParse::Parse(R"({
    "resources": {"city0": {"rec1": [7199, 36000000, 1000, 300], "rec4": [3600000, 29520000, 3600, 0]}},
    "citystats": {"city0": {"gold": [50, 10], "pop": [12345, 20000, 90, 1000, 100, 90, 0]}}})");
  Resource model;
};

TEST_F(Stores, IronRisesUntilItWouldReachTheCapWhileFoodWaits) {
  load();
  passHours(1);
  EXPECT_EQ(model.getCountForType(IRON, 0), 4600);
  EXPECT_EQ(model.getCountForType(FOOD, 0), 1);
  passHours(1);
  EXPECT_EQ(model.getCountForType(IRON, 0), 1000);
}

TEST_F(Stores, SpendingCommitsThePredictedAmount) {
  load();
  passHours(1);
  model.addToSeed(IRON, -500, 0);
  EXPECT_EQ(seed.at("resources.city0.rec4.a0").toLong(), 4100 * kHour);
}

TEST_F(Stores, BonusesAddUpAndUpkeepComesOff) {
  seed.set("tech", Hash{{"tch1", 2}});
  seed.ensure("bonus").set("bC1100", Hash{{"bT1101", kStart + 1}});
  load();
  EXPECT_EQ(model.getFinalResourceProductivity(0, FOOD), 1150);

  seed.ensure("wilderness").set("city0", JSONParse::Parse(R"([{"tileType": 10, "tileLevel": 7},
      {"tileType": 11, "tileLevel": 2}, {"tileType": 50, "tileLevel": 9}])"));
  EXPECT_EQ(model.getFinalResourceProductivity(0, FOOD), 1600);
}

TEST_F(Stores, OneWorkerShortStopsAllProduction) {
  seed.at("citystats.city0.pop").setLeaf("a0", 999);
  load();
  EXPECT_EQ(model.getFinalResourceProductivity(0, FOOD), -300);
  EXPECT_EQ(model.getFinalResourceProductivity(0, IRON), 0);
}

TEST_F(Stores, TheGoldBoostDoublesTheTaxBeforeItIsCut) {
  seed.ensure("bonus").set("bC1000", Hash{{"bT1001", kStart + 1}});
  load();
  EXPECT_EQ(model.TaxRevenueBase(0), 1234);
  EXPECT_EQ(model.TaxRevenue(0), 2469);
}

}  // namespace
}  // namespace vellgard
