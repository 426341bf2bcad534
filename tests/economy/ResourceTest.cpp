/*
 * Checks the stores of a city: the amounts predicted between answers of the realm, hourly
 * production, tax, and what a storehouse protects. Resource works on the same seed that the test
 * holds, so a change made by either is seen by the other. Amounts of food and iron are stored in
 * 3600ths of a unit, while gold is stored in whole units. The prediction follows the clock of
 * GameMain, which the fixture moves by hand and sets back at the end.
 */
#include "economy/Resource.h"

#include <gtest/gtest.h>

#include "app/GameMain.h"
#include "city/Building.h"
#include "city/GDS_Building.h"
#include "core/Constant.h"
#include "core/JSONParse.h"
#include "economy/Research.h"
#include "tests/support/ScratchDevice.h"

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
  // The clock has to move first, because Update predicts for the moment that it then reads.
  void passSeconds(std::int64_t seconds) {
    GameMain::adjustUnixtime(GameMain::unixtime() + seconds);
    model.Update();
  }
  void passHours(int hours) { passSeconds(hours * kHour); }

  // Member initialisers run before the constructor's body, so this holds the clock as it was
  // before kStart was set.
  const std::int64_t earlierTime = GameMain::unixtime();
  // Food holds 7199 / 3600, shown as 1. Iron holds 1000 units under a cap of 8200 and gains 3600
  // an hour, one each second.
  const Hash seed = JSONParse::Parse(R"({
    "resources": {"city0": {"rec1": [7199, 36000000, 1000, 300], "rec4": [3600000, 29520000, 3600, 0]}},
    "citystats": {"city0": {"gold": [50, 10], "pop": [12345, 20000, 90, 1000, 100, 90, 0]}}})");
  Resource model;
};

// After two hours the prediction would be 1000 + 7200 = 8200, exactly the cap, and the count is
// again the seed's 1000.
TEST_F(Stores, IronRisesUntilItWouldReachTheCapWhileFoodWaits) {
  load();
  passSeconds(1);
  EXPECT_EQ(model.getCountForType(IRON, 0), 1001);
  passSeconds(kHour - 1);
  EXPECT_EQ(model.getCountForType(IRON, 0), 4600);
  EXPECT_EQ(model.getCountForType(FOOD, 0), 1);
  passHours(1);
  EXPECT_EQ(model.getCountForType(IRON, 0), 1000);
}

// Counting the ten seconds backwards would show 990.
TEST_F(Stores, AClockSetBackLeavesTheStoresAsTheyWere) {
  load();
  passSeconds(-10);
  EXPECT_EQ(model.getCountForType(IRON, 0), 1000);
}

// The hour's 3600 iron is written along with the spending: 1000 + 3600 - 500 = 4100. Taking the
// 500 from the stored amount alone would lose that hour.
TEST_F(Stores, SpendingCommitsThePredictedAmount) {
  load();
  passHours(1);
  model.addToSeed(IRON, -500, 0);
  EXPECT_EQ(seed.at("resources.city0.rec4.a0").toLong(), 4100 * kHour);
}

// Sums and products beyond 64 bits must not wrap, or a huge stock would turn into a debt.
TEST_F(Stores, AbsurdFiguresKeepTheirSign) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  seed.at("citystats.city0.gold").setLeaf("a0", kMost);
  seed.at("resources.city0.rec1").setLeaf("a3", -kMost);
  load();
  model.addToSeed(GOLD, kMost, 0);
  model.addToSeed(IRON, -kMost, 0);
  EXPECT_GT(seed.at("citystats.city0.gold.a0").toLong(), 0);
  EXPECT_LT(seed.at("resources.city0.rec4.a0").toLong(), 0);
  EXPECT_GT(model.getFinalResourceProductivity(0, FOOD), 0);
}

// The cases build on one another: help for another research and help with a later end must both
// leave the end at 600 seconds, before the earlier end is accepted.
TEST_F(Stores, AllianceHelpOnlyShortensTheResearchThatItNames) {
  seed.ensure("queue_tch").ensure("city0").set("a0", Hash::array({5, 1, kStart, kStart + 600, 0, 600, 0, 0, 3}));
  load();
  const auto endAfterHelp = [](int tid, std::int64_t end) {
    Research::instance().updateSearchWithHelpData(0, Hash{{"tid", tid}, {"beginTime", end - 600}, {"endTime", end}});
    return Research::instance().getItemAtQueue(0, 0)->endTime;
  };
  EXPECT_EQ(endAfterHelp(6, kStart + 100), kStart + 600);
  EXPECT_EQ(endAfterHelp(5, kStart + 700), kStart + 600);
  EXPECT_EQ(endAfterHelp(5, kStart + 500), kStart + 500);
}

// Technology and boost add 45 percent of the base 1000, and the upkeep of 300 comes off last: 1450
// - 300 = 1150. The wilderness adds another 45 percent of the same base, not of the raised figure,
// which gives 1900 - 300.
TEST_F(Stores, BonusesAddUpAndUpkeepComesOff) {
  seed.set("tech", Hash{{"tch1", 2}});
  seed.ensure("bonus").set("bC1100", Hash{{"bT1101", kStart + 1}});
  load();
  EXPECT_EQ(model.getFinalResourceProductivity(0, FOOD), 1150);

  seed.ensure("wilderness").set("city0", JSONParse::Parse(R"([{"tileType": 10, "tileLevel": 7},
      {"tileType": 11, "tileLevel": 2}, {"tileType": 50, "tileLevel": 9}])"));
  EXPECT_EQ(model.getFinalResourceProductivity(0, FOOD), 1600);
}

// The city needs 1000 workers and has 999. Upkeep is still due, so food falls by 300 an hour.
TEST_F(Stores, OneWorkerShortStopsAllProduction) {
  seed.at("citystats.city0.pop").setLeaf("a0", 999);
  load();
  EXPECT_EQ(model.getFinalResourceProductivity(0, FOOD), -300);
  EXPECT_EQ(model.getFinalResourceProductivity(0, IRON), 0);
}

// A tenth of 12345 people is 1234.5. Doubling before the cut gives 2469; doubling the cut base
// would give 2468.
TEST_F(Stores, TheGoldBoostDoublesTheTaxBeforeItIsCut) {
  seed.ensure("bonus").set("bC1000", Hash{{"bT1001", kStart + 1}});
  load();
  EXPECT_EQ(model.TaxRevenueBase(0), 1234);
  EXPECT_EQ(model.TaxRevenue(0), 2469);
}

TEST_F(Stores, TaxIsAWholeShareOfThePeopleAsTheRealmCollectsIt) {
  struct Case {
    int population, rate;
    std::int64_t base;
  };
  for (const auto& [population, rate, base] : {Case{100, 3, 3}, Case{20'000, 3, 600}, Case{100, 7, 7},
                                               Case{12'345, 10, 1'234}, Case{1, 100, 1}, Case{0, 50, 0}}) {
    seed.at("citystats.city0.pop").setLeaf("a0", population);
    seed.at("citystats.city0.gold").setLeaf("a1", rate);
    load();
    EXPECT_EQ(model.TaxRevenueBase(0), base) << population << " people at " << rate << "%";
    EXPECT_EQ(model.getFinalResourceProductivity(0, GOLD), base) << population << " people at " << rate << "%";
  }
}

/// The realm's figures as an answer of that moment brings them: so much gold and food.
void snapshot(Resource& model, const Hash& seed, std::int64_t moment, std::int64_t gold, std::int64_t food) {
  model.takeSnapshot(moment, [&] {
    // The figures are written inside the callback so that the model can leave them out, or add
    // later changes on top of them.
    seed.at("citystats.city0.gold").setLeaf("a0", gold);
    seed.at("resources.city0.rec1").setLeaf("a0", food * 3600);
  });
}

// The guard dates both changes to kStart + 10 although the clock still stands at kStart. An answer
// from an earlier moment gets the refund added, 500 + 40 = 540; one from that very moment counts
// as including it.
TEST_F(Stores, ARefundCountedAfterAnAnswersMomentIsCountedAgainOnTopOfIt) {
  load();
  {
    // A tear-down's refund at its end, the realm's moment kStart + 10.
    const Resource::ChangesAt atTheEnd(model, kStart + 10);
    model.addToSeed(GOLD, 40, 0);
    model.UpdateRecInfo();
    model.addToSeed(FOOD, 30, 0);
    model.UpdateRecInfo();
  }
  // A refresh that the realm answered before the end, and that arrives afterwards.
  snapshot(model, seed, kStart + 8, 500, 2000);
  EXPECT_EQ(model.getCountForType(GOLD, 0), 540);
  EXPECT_EQ(model.getCountForType(FOOD, 0), 2030);
  // Another such answer is no more than it says, with the refund once.
  snapshot(model, seed, kStart + 9, 510, 2000);
  EXPECT_EQ(model.getCountForType(GOLD, 0), 550);
  // One from the end or later holds the refund already.
  snapshot(model, seed, kStart + 10, 560, 2030);
  EXPECT_EQ(model.getCountForType(GOLD, 0), 560);
  EXPECT_EQ(model.getCountForType(FOOD, 0), 2030);
  snapshot(model, seed, kStart + 12, 570, 2030);
  EXPECT_EQ(model.getCountForType(GOLD, 0), 570);
}

// Answers are compared with the moment of the figures last written, not with the clock, which does
// not move here. An older answer is refused as a whole, gold and food alike.
TEST_F(Stores, FiguresOlderThanThoseWrittenAreLeftOut) {
  load();
  snapshot(model, seed, kStart + 20, 700, 3000);
  snapshot(model, seed, kStart + 15, 650, 2900);
  EXPECT_EQ(model.getCountForType(GOLD, 0), 700);
  EXPECT_EQ(model.getCountForType(FOOD, 0), 3000);
  // Where the moment is unknown the figures hold, and so do later ones again.
  snapshot(model, seed, 0, 640, 2800);
  EXPECT_EQ(model.getCountForType(GOLD, 0), 640);
  snapshot(model, seed, kStart + 20, 710, 3010);
  EXPECT_EQ(model.getCountForType(GOLD, 0), 710);
}

// The seed's 7200 reads as 2 units, but type 6 has no live count.
TEST_F(Stores, TheSlotWithoutAResourceHoldsNothingLive) {
  seed.at("resources.city0").set("rec6", Hash::array({7200, 36000, 0, 0}));
  load();
  EXPECT_EQ(model.getCountForTypeInSeed(6, 0), 2);
  EXPECT_EQ(model.getCountForType(6, 0), 0);
}

/// Two cities of different races, the first on screen: each keeps its own storehouse, level and skins.
class Vaults : public ScratchDevice {
 protected:
  void SetUp() override {
    const Hash seed = JSONParse::Parse(R"({
        "cities": [[1, "Home", 1, 1, 0, 0, 1, 1], [2, "Peak", 5, 5, 0, 0, 100, 1]],
        "buildings": {"city1": {"pos5": [9, 3, 5, 11]}, "city2": {"pos5": [28, 2, 5, 12]}},
        "citySkinVaultCapacityBuff": {"1": {"totalSkinBuffPercent": 50}, "2": {"totalSkinBuffPercent": 10}}})");
    engine::Node::create("GameMain").add<GameMain>().setEnabled(false);
    GameMain::instance().adoptSeed(seed);
    GDS_Building::instance().SetBuildingData(R"({"ok": true, "ver": 1, "data": {
        "b9": {"lv2": {"e": {"e1": 200}}, "lv3": {"e": {"e1": 1000}}}, "b28": {"lv2": {"e": {"e1": 500}}}}})",
                                             true, false);
    // Building and the model start only after the city list and the building table are in place.
    Building::instance().init(seed);
    model.init(seed);
  }
  void TearDown() override {
    engine::scene::clear();
    PerSession<Building>::drop();
    PerSession<GDS_Building>::drop();
  }

  Resource model;
};

// City 1 has building 9 at level 3: 1000 and a half more. City 2 has building 28 at level 2: 500
// and a tenth more, found although city 1 is the current one.
TEST_F(Vaults, EachCityIsProtectedByItsOwnStorehouseAndSkins) {
  ASSERT_EQ(GameMain::instance().getCurCityId(), 1);
  EXPECT_EQ(model.GetProtCnt(1), 1500);
  EXPECT_EQ(model.GetProtCnt(2), 550);
}

}  // namespace
}  // namespace vellgard
