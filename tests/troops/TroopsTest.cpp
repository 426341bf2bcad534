/*
 * Checks how troop lists, costs, order limits, training times and speed-up items are worked out,
 * from JSON small enough to follow by hand. The troop table, the barracks and the game clock
 * outlive a test, so the fixtures set them on the way in and drop or restore them on the way out.
 * Roster loads a table and then unit counts; TrainingQueue has a game root adopt a whole seed. The
 * tests after those call plain functions and need no fixture.
 */
#include <gtest/gtest.h>

#include "app/GameMain.h"
#include "core/JSONParse.h"
#include "economy/Resource.h"
#include "tests/support/ScratchDevice.h"
#include "troops/Barracks.h"
#include "troops/GDS_Troop.h"
#include "troops/TreatSpeedUp.h"
#include "troops/TroopRules.h"
#include "troops/screens/UnitIcon.h"
#include "ui/menus/IconWidgets.h"

namespace vellgard {
namespace {

// Keeps the order of the list, so a comparison checks the sorting as well as the members.
std::vector<int> idsOf(const Troops& list) {
  std::vector<int> ids;
  for (const auto& troop : list) ids.push_back(troop->typeId);
  return ids;
}

/// With no game running, the current city is number 0.
class Roster : public ScratchDevice {
 protected:
  Roster() {
    GDS_Troop::instance().SetTroopData(R"({"ok": true, "ver": 1, "data": {"unit": {
        "u9": {"tab": 9, "s": {"a7": 1, "a12": 4}},
        "u1": {"tab": 1, "s": {"a3": 10, "a7": 5, "a11": 3}, "c": {"a0": -5, "a6": 30}, "r": {"r20_2": 0, "r8_7": 3}},
        "u2": {"tab": 1, "s": {"a3": 20, "a7": 2},
               "t": {"gold_treat_cost": 3, "wood_treat_cost": 9e18, "iron_treat_cost": -4, "jade_treat_cost": 7}}}, "fort": {"f52": {}}}})",
                                       true, false);
    barracks.init(JSONParse::Parse(R"({"units": {"city0": {"unt1": 100, "unt2": 30}, "city7": {"unt1": 4}}})"));
  }

  ~Roster() override {
    PerSession<Barracks>::drop();
    GDS_Troop::free();
  }

  // Bound before the constructor's body runs, so the barracks exists before the table is loaded
  // and gets its counts from init afterwards.
  Barracks& barracks = Barracks::instance();
};

TEST_F(Roster, TheTableForgivesWhatIsMissing) {
  const auto& table = GDS_Troop::instance();
  EXPECT_EQ(table.GetAttributeFromAttrType("u", 9, Constant::TroopAttrType::TACTICS), 9);
  EXPECT_EQ(table.GetAttributeFromAttrType("u", 404, Constant::TroopAttrType::TACTICS), 0);
  EXPECT_EQ(table.GetTrainCostResource("u", 1, Constant::ResourceType::GOLD), 0);
  EXPECT_EQ(table.GetTrainNeedTroops("u", 1).size(), 1u);
  EXPECT_TRUE(table.GetTroopsReqs("u", 1).empty());
  EXPECT_TRUE(table.GetAllCheckReqs("x", 1).empty());
  EXPECT_FALSE(table.IsTroop("f", 1));
  EXPECT_EQ(barracks.GetTroopName(404), "");
}

// Unit 404 is not in the table and still gets a badge and stars.
TEST_F(Roster, APaneIconHasABadgeAndStarsEvenForAnUnknownUnit) {
  const TroopViewObjectBuilder builder;
  for (const auto [id, badge, stars] : {std::array{1, 3, 5}, {2, 0, 2}, {9, 0, 0}, {404, 2, 5}}) {
    Views::CommonVO::TroopViewObject icon;
    builder.Build(id, icon);
    EXPECT_EQ(icon.typeId, id);
    EXPECT_EQ(icon.category, badge) << id;
    EXPECT_EQ(icon.level, stars) << id;
  }
}

// Unit 9 comes last although its a7 is the lowest; city 0 holds none of it, so the second list
// leaves it out.
TEST_F(Roster, SortsByTierWithTacticalTroopsLast) {
  EXPECT_EQ(idsOf(barracks.GetTroopListWithGDS()), (std::vector{2, 1, 9}));
  EXPECT_EQ(idsOf(barracks.GetTroopListWithOutZero()), (std::vector{2, 1}));
}

// Unit 2 carries 20 and unit 1 carries 10. All 30 of unit 2 take 600 of the 995, and the 395 left
// need 39.5 of unit 1, rounded up to 40.
TEST_F(Roster, SelectsTheBestCarriersForALoad) {
  EXPECT_EQ(idsOf(barracks.GetTroopListWithOutZero(995)), (std::vector{1, 2}));
  EXPECT_EQ(barracks.GetCurTroopInfo(2)->selectNum, 30);
  EXPECT_EQ(barracks.GetCurTroopInfo(1)->selectNum, 40);
}

TEST_F(Roster, RecordsFollowOnlyTheirOwnCity) {
  const auto troop = barracks.GetCurTroopInfo(1);
  troop->selectNum = 50;
  barracks.addUnitsToSeed(1, 1, 7);
  EXPECT_EQ(barracks.getUnitCountForType(1, 7), 5);
  EXPECT_EQ(troop->owned, 100);

  // The -1 must change nothing: 100 less 70 gives the 30 expected below. The selection of 50
  // shrinks to 30 with it, and taking 70 more stops at 0.
  barracks.updateUnitsToSeed(1, -1, 0);
  barracks.subtractUnitsToSeed(1, 70);
  EXPECT_EQ(troop->owned, 30);
  EXPECT_EQ(troop->selectNum, 30);
  barracks.subtractUnitsToSeed(1, 70);
  EXPECT_EQ(troop->owned, 0);
}

// Gold is 3 x 2,000,000,000, past what 32 bits hold. Wood at 9e18 apiece would overflow 64 bits
// for a large order and must stay positive. The iron cost of -4 counts as nothing.
TEST_F(Roster, HealingCostsNeitherWrapNorGoNegative) {
  EXPECT_EQ(Barracks::TreatGoldCostReq(2, 2'000'000'000), 6'000'000'000);
  EXPECT_GT(Barracks::TreatWoodCostReq(2, troops::kLargestOrder), 0);
  EXPECT_EQ(Barracks::TreatIronCostReq(2, 10), 0);
  EXPECT_EQ(Barracks::TreatJadeCostReq(2, 10), 70);
  EXPECT_EQ(Barracks::TreatFoodCostReq(404, 10), 0);
}

TEST_F(Roster, TheAffordableWoundedLeaveRoomForTheOthersChosen) {
  // 1,000 food: Porters cost 10 each, and 10 Militia at 30 each are chosen already.
  GDS_Troop::instance().SetTroopData(R"({"ok": true, "ver": 2, "data": {"unit": {
      "u1": {"t": {"food_treat_cost": 10}}, "u2": {"t": {"food_treat_cost": 30}}, "u3": {"t": {"iron_treat_cost": 1}},
      "u4": {}}}})",
                                     true, false);
  // Rebuilds the list from the new table, which adds units 3 and 4.
  barracks.InitTroopList();
  Resource::instance().init(JSONParse::Parse(R"({"resources": {"city0": {"rec1": [3600000, 0, 0, 0]}}})"));
  barracks.GetCurTroopInfo(2)->woundedSelectNum = 10;
  barracks.GetCurTroopInfo(1)->woundedSelectNum = 20;
  // The 10 of unit 2 take 300 food, and the 700 left heal 70 at 10 each. The 20 of unit 1 already
  // chosen are not deducted, or the answer would be 50. Unit 3 needs iron, of which there is none;
  // unit 4 costs nothing, so only the largest order limits it.
  EXPECT_EQ(barracks.GetCurTroopMaxNum(1), 70);
  EXPECT_EQ(barracks.GetCurTroopMaxNum(3), 0);
  EXPECT_EQ(barracks.GetCurTroopMaxNum(4), troops::kLargestOrder);
  PerSession<Resource>::drop();
}

/// A game root whose seed holds a training order of another city, due to start after the one before it was cut short.
class TrainingQueue : public ScratchDevice {
 protected:
  void SetUp() override {
    GameMain::adjustUnixtime(kNow);
    engine::Node::create("GameMain").add<GameMain>().setEnabled(false);
    GameMain::instance().adoptSeed(
        JSONParse::Parse(R"({"cities": [[1, "Home", 1, 1, 0, 0, 1, 1]], "training_queue": {"c7": {
        "t1": {"id": 1, "type": 1, "quant": 5, "ticker": 1000600, "eta": 1001600},
        "t2": {"id": 2, "type": 1, "quant": 5, "ticker": 1001600, "eta": 1002600}}}})"));
  }
  void TearDown() override {
    engine::scene::clear();
    GameMain::adjustUnixtime(earlierTime);
    PerSession<Barracks>::drop();
  }

  static constexpr std::int64_t kNow = 1'000'000;
  // Read while the fixture is constructed, before SetUp moves the clock, so TearDown can put it
  // back.
  const std::int64_t earlierTime = GameMain::unixtime();
};

// The first order is stored as 1000600 to 1001600. Asked for at 1000000, it keeps its length of
// 1000 but starts now.
TEST_F(TrainingQueue, AskingWhatRunsElsewhereReadsItAsStartedAndLeavesTheSeedAlone) {
  const std::string seedBefore = GameMain::getSeed().toJson();
  const auto running = Barracks::instance().Queue.FirstByCityId(7);
  ASSERT_TRUE(running);
  EXPECT_EQ(running->id, 1);
  EXPECT_EQ(running->startTime, kNow);
  EXPECT_EQ(running->endTime, kNow + 1000);
  EXPECT_EQ(running->timeRemaining, 1000);
  EXPECT_EQ(GameMain::getSeed().toJson(), seedBefore) << "a question changes nothing";
  EXPECT_FALSE(Barracks::instance().Queue.FirstByCityId(8));
}

// 3000 / 2.85 is 1052.6, so 1053; an exact 2000 gains nothing.
TEST(TroopRules, DurationsRoundUpAndDoNotWrap) {
  EXPECT_EQ(troops::duration(3000, 1.9f * 1.5f), 1053);
  EXPECT_EQ(troops::duration(3000, 1.5f), 2000);
  EXPECT_EQ(troops::duration(1LL << 40, 2), 1LL << 39);
}

// Each case is the need per unit, the stock held and the most that can be ordered. A need of 0
// sets no limit, and a negative stock allows none. The last answer, 16,777,217, is 2^24 + 1, which
// a float cannot hold, so the division must be done in integers.
TEST(TroopRules, AStockLimitsAnOrderExactly) {
  constexpr auto kAny = troops::kLargestOrder;
  const std::array<std::int64_t, 3> cases[]{{3, 10, 3},   {10, 0, 0},           {10, -40, 0},
                                            {0, 0, kAny}, {1, 1LL << 40, kAny}, {2, 33'554'435, 16'777'217}};
  for (const auto& [need, held, most] : cases) EXPECT_EQ(troops::limitedBy(kAny, need, held), most) << held;
}

// 270 seconds take five of item 71, while 300 take a single 72. Lower ids are listed first, as in
// "72,77".
TEST(TreatSpeedUp, CoversATimeWithHourglasses) {
  const std::pair<int, const char*> cases[]{{0, ""},          {30, "71"},           {270, "71,71,71,71,71"},
                                            {300, "72"},      {29 * 60, "72,72"},   {100 * 60, "73,73"},
                                            {240 * 60, "74"}, {10090 * 60, "72,77"}};
  for (const auto& [seconds, list] : cases) EXPECT_EQ(TreatSpeedUp::getItemListString(seconds), list) << seconds;
}

// After the first choice come the smaller ones downwards, then the larger ones upwards: for 100
// minutes 74, then 73 to 71, then 75 to 77.
TEST(TreatSpeedUp, OffersTheSmallestSufficientHourglassFirst) {
  EXPECT_EQ(TreatSpeedUp::sortSpeedUpItems(119), (std::vector{71, 72, 73, 74, 75, 76, 77}));
  EXPECT_EQ(TreatSpeedUp::sortSpeedUpItems(100 * 60), (std::vector{74, 73, 72, 71, 75, 76, 77}));
  EXPECT_EQ(TreatSpeedUp::sortSpeedUpItems(10081 * 60), (std::vector{77, 76, 75, 74, 73, 72, 71}));
}

}  // namespace
}  // namespace vellgard
