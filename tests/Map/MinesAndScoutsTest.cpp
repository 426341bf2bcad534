/*
 * Checks the numbers and records behind scouts, mines and world merges by passing in plain values
 * or hand-written records and comparing what is read out of them. The merge tests share one
 * WorldMergeMan, so a status set in it lasts until the next UpdateSeed.
 */
#include <gtest/gtest.h>

#include "Map/merge/WorldMergeData.h"
#include "Map/merge/WorldMergeMan.h"
#include "Map/mines/MineMgr.h"
#include "Map/mines/ScanMinesPage.h"
#include "Map/scout/Scout.h"

namespace vellgard {
namespace {

TEST(Scout, RidesThreeSecondsATileAndAtLeastThirty) {
  // Distance is the straight line and the time is rounded up: (10, 10) is 14.14 tiles or 42.4 s,
  // so 43; (3, 4) is 5 tiles or 15 s, raised to 30.
  for (const auto& [dx, dy, seconds] : {std::tuple{0, 0, 30}, {3, 4, 30}, {10, 10, 43}, {-20, 0, 60}, {799, 799, 3390}})
    EXPECT_EQ(Scout::secondsFor(dx, dy), seconds) << dx << ',' << dy;
}

TEST(ScanMinesPage, CountsWholePagesAndAtLeastOne) {
  // Ten results fill a page, so the eleventh opens a second.
  for (const auto& [results, pages] : {std::pair{0, 1}, {10, 1}, {11, 2}, {20, 2}})
    EXPECT_EQ(ScanMinesPage::pagesFor(results), pages) << results;
}

TEST(MineMgr, KnowsAMineThatItFirstMeetsInTheMiningProgress) {
  const Hash ore{{"ore", Hash{{"tt", 900}, {"tr", 700}}}};
  const Hash record{{"tileId", 77},  {"xCoord", 5},    {"yCoord", 6},     {"tileType", 60},
                    {"tileCate", 2}, {"tileLevel", 3}, {"tileUserId", 9}, {"mi", Hash{{"c", ore}, {"mET", 50}}}};
  MineMgr mines;
  mines.UpdateMining({{"c1", Hash{{"m4", record}}}});

  const auto mine = mines.GetMineByCoor(5, 6);
  ASSERT_TRUE(mine);
  EXPECT_EQ(std::tuple(mine->tileId, mine->tileType, mine->tileCate, mine->level), std::tuple(77, 60, 2, 3));
  // tt and tr fill tRs and rRs; the record has nothing for myTRs and myMRs, which read -1.
  EXPECT_EQ(std::tuple(mine->tRs, mine->rRs, mine->myTRs, mine->myMRs), std::tuple(900, 700, -1, -1));
  EXPECT_EQ(mines.miningEndOf(77), 50);
}

TEST(RealWorldMergeData, ReadsThePlansSoonestFirstWithTheAccountThatWasChosen) {
  using namespace WorldMerge;
  WorldMergeMan::GetInstance().UpdateSeed({{"status", 2}});  // after the merge, no task counts the plans down
  const auto account = [](int id, const char* name) { return Hash{{"serverId", id}, {"serverName", name}}; };
  // Choice 3 is a serverId that both a and c carry, and the last of them wins. Choice 5 below
  // matches no account.
  const Hash later{
      {"planId", 1},
      {"starttime", 200},
      {"choice", 3},
      {"targetServer", account(9, "Vellgard")},
      {"sourceServer", Hash{{"a", account(3, "First")}, {"b", account(4, "Other")}, {"c", account(3, "Last")}}}};
  const Hash sooner{{"planId", 2},
                    {"starttime", 100},
                    {"choice", 5},
                    {"targetServer", account(8, "Ashgrove")},
                    {"sourceServer", Hash{{"a", account(4, "Other")}}}};
  const auto data = makeShared<RealWorldMergeData>();
  data->Init({{"mergeplan", Hash{{"x", later}, {"y", sooner}}}});
  // Resets the shared manager before the assertions, since a failed ASSERT leaves the test at
  // once.
  WorldMergeMan::GetInstance().UpdateSeed({});

  ASSERT_EQ(data->mergeGroupList.size(), 2u);
  const MergeWorldGroup &first = *data->mergeGroupList[0], &second = *data->mergeGroupList[1];
  EXPECT_EQ(std::tuple(first.planId, second.planId), std::tuple(2, 1));
  EXPECT_FALSE(first.sourceWorld) << "a choice that is none of the accounts chooses none";
  ASSERT_TRUE(second.sourceWorld);
  EXPECT_EQ(second.sourceWorld->worldName, "Last");
  // The records name no alliance, which reads as empty text.
  EXPECT_EQ(second.sourceWorld->allianceName, "");
  EXPECT_EQ(second.targetWorld->worldName, "Vellgard");
}

TEST(WorldMergeMan, ForgetsAMergeThatTheSeedNoLongerNames) {
  auto& merge = WorldMerge::WorldMergeMan::GetInstance();
  merge.UpdateSeed({{"status", 2}});
  EXPECT_TRUE(merge.ForceRedirect());
  merge.UpdateSeed({});
  EXPECT_EQ(merge.Status(), WorldMerge::WorldMergeStatus::Close);
}

}  // namespace
}  // namespace vellgard
