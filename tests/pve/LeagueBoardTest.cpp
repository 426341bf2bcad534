// The league's tier list: runs of one tier's steps make one row, and each row tells the player where he stands.
#include <gtest/gtest.h>

#include "app/Datas.h"
#include "pve/screens/LeagueBoardDetail.h"

namespace vellgard {
namespace {

TEST(LeagueBoardDetailTest, ARunOfStepsOfOneTierIsOneRowHoldingItsLastStep) {
  const std::vector<RankConfig> steps{{"T1", 1, 1, 1, 1}, {"T2", 2, 3, 1, 2}, {"T2", 4, 5, 2, 3},
                                      {"T3", 6, 7, 1, 4}, {"T3", 8, 9, 2, 5}, {"T3", 10, 99, 3, 6}};
  const auto rows = LeagueBoardDetail::tierRows(steps);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].level, 1);
  EXPECT_EQ(rows[1].level, 3);
  EXPECT_EQ(rows[2].level, 6);
}

TEST(LeagueBoardDetailTest, EachTierTellsThePlayerWhereHeStands) {
  const RankConfig mine{"PVERank.Tier5", 201, 400, 5, 5};
  struct Case {
    RankConfig step;
    std::string expected;
  };
  for (const Case& test : {Case{{"PVERank.Tier3", 101, 200, 7, 3}, Datas::getArString("PVERank.NextTier", {30})},
                           Case{{"PVERank.Tier7", 801, 900, 3, 7}, Datas::getArString("PVERank.PassedTier")},
                           Case{{"PVERank.Tier5", 201, 400, 5, 5}, Datas::getArString("PVERank.CurTier")},
                           Case{{"PVERank.Tier9", 1000, 9999, 1, 9}, Datas::getArString("PVERank.BeginTier")}})
    EXPECT_EQ(BoardDetailItem::standing(test.step, mine, 230, 9), test.expected) << test.step.name;

  // Without a tier nothing lies behind him, and only the beginners' tier says anything.
  const RankConfig none;
  EXPECT_EQ(BoardDetailItem::standing({"PVERank.Tier7", 801, 900, 3, 7}, none, 0, 9), "");
  EXPECT_EQ(BoardDetailItem::standing({"PVERank.Tier1", 1, 3, 1, 1}, none, 0, 9), "");
  EXPECT_EQ(BoardDetailItem::standing({"PVERank.Tier9", 1000, 9999, 1, 9}, none, 0, 9),
            Datas::getArString("PVERank.BeginTier"));
}

}  // namespace
}  // namespace vellgard
