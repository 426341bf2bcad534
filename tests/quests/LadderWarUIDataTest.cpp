/*
 * Checks how the march panel divides soldiers between the march and the knight's cadre. Capacities
 * and rows are set first, then CalcTroops works out the totals, and the spare room and the limits
 * of the rows are read from those. The data object is shared, so the fixture frees it after each
 * test.
 */
#include <gtest/gtest.h>

#include "quests/LadderWarUIData.h"

namespace vellgard {
namespace {

Shared<TroopInfo> row(int type, std::int64_t owned, int selected, bool tactics = false) {
  auto troop = makeShared<TroopInfo>();
  troop->typeId = type;
  troop->owned = owned;
  troop->selectNum = selected;
  troop->category = tactics ? Constant::TroopCategory::TACTICS : 0;
  return troop;
}

class LadderWarUIDataTest : public testing::Test {
 protected:
  ~LadderWarUIDataTest() override { LadderWarUIData::Free(); }
  LadderWarUIData& data = LadderWarUIData::instance();
};

TEST_F(LadderWarUIDataTest, AKnightWithoutCadreCountsEveryTacticsSoldierAgainstTheMarch) {
  data.setCapacities(1000, 0);
  data.troopList = {row(1, 500, 300), row(9, 400, 200, true)};
  // The first argument is the deployed tactics soldiers, the second the basic ones. With no cadre
  // both count against the march: 50 + 100 = 150, which leaves 350 of 1000.
  data.CalcTroops(50, 100);
  EXPECT_EQ(data.SelectedBasicTroops(), 300);
  EXPECT_EQ(data.ExceededTacticsTroops(), 200);
  EXPECT_EQ(data.CadreTacticsTroops(), 0);
  EXPECT_EQ(data.ExistBasicTroops(), 150);  // the deployed tactics soldiers too
  EXPECT_EQ(data.ExistCadreTroops(), 0);
  EXPECT_EQ(data.GetBasicTroopSpare(), 1000 - 300 - 200 - 150);
  EXPECT_EQ(data.GetTacticsTroopSpare(), data.GetBasicTroopSpare());
  EXPECT_FALSE(data.IsOverTroopLimit());
}

TEST_F(LadderWarUIDataTest, TheCadreTakesTacticsSoldiersUpToItsCapacity) {
  data.setCapacities(1000, 100);
  data.troopList = {row(9, 400, 150, true)};
  // Of 150 tactics soldiers 100 fill the cadre and 50 take room in the march, leaving 950.
  data.CalcTroops(0, 0);
  EXPECT_EQ(data.CadreTacticsTroops(), 100);
  EXPECT_EQ(data.ExceededTacticsTroops(), 50);
  EXPECT_EQ(data.GetBasicTroopSpare(), 950);
  EXPECT_EQ(data.GetTacticsTroopSpare(), 950);
  // Deployed tactics soldiers beyond the cadre count as deployed basic soldiers.
  data.troopList = {};
  // Of the 130 deployed tactics soldiers 100 fit the cadre; the other 30 join the 20 basic ones to
  // make 50.
  data.CalcTroops(130, 20);
  EXPECT_EQ(data.ExistCadreTroops(), 100);
  EXPECT_EQ(data.ExistBasicTroops(), 50);
}

TEST_F(LadderWarUIDataTest, ASelectionAboveWhatTheCityOwnsIsLoweredAndLimitsStayWithinZeroAndOwned) {
  data.setCapacities(100, 0);
  data.troopList = {row(1, 40, 90), row(2, 500, 0)};
  data.CalcTroops(0, 300);  // the deployed soldiers already exceed the capacity
  EXPECT_EQ(data.troopList[0]->selectNum, 40);
  EXPECT_TRUE(data.IsOverTroopLimit());
  // The limits rest on the last CalcTroops, so it has to run again after the capacity changes and
  // before this call.
  data.UpdateTroopLimit();
  EXPECT_EQ(data.troopList[0]->limit, 0);
  EXPECT_EQ(data.troopList[1]->limit, 0);
  data.setCapacities(10'000, 0);
  data.CalcTroops(0, 0);
  data.UpdateTroopLimit();
  EXPECT_EQ(data.troopList[0]->limit, 40);
  EXPECT_EQ(data.troopList[1]->limit, 500);
}

}  // namespace
}  // namespace vellgard
