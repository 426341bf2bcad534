/*
 * Checks how leaderboard answers become rows and how a row's figures are shown. An answer is a
 * table whose keys a0, a1 and so on give the places; the parsers for might, glory and the ladder
 * war turn it into typed rows. The rest covers page sizes, attack range and texts, and needs no
 * game root.
 */
#include <gtest/gtest.h>

#include "core/Global.h"
#include "core/JSONParse.h"
#include "quests/Leaderboard.h"
#include "quests/screens/MightBoardItem.h"

namespace vellgard {
namespace {

TEST(LeaderboardPaging, ReadsTheRemainderOnTheLastPageOnly) {
  struct Case {
    int total, pageSize, page, rows;
  };
  // 45 rows by 20 leave 5 for page 3. A page past the end reports the full 20, and 40 rows fill
  // page 2 exactly, so a remainder of 0 is not taken for an empty page. A page size of 0 puts all
  // rows on page 1.
  constexpr Case kCases[] = {
      {45, 20, 1, 20}, {45, 20, 2, 20}, {45, 20, 3, 5}, {45, 20, 4, 20}, {40, 20, 2, 20},
      {0, 20, 1, 0},   {0, 0, 1, 0},    {7, 0, 1, 7},   {7, 0, 2, 0},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(Leaderboard::rowsOnPage(c.total, c.pageSize, c.page), c.rows)
        << c.total << " rows by " << c.pageSize << ", page " << c.page;
}

TEST(LeaderboardRows, SkipMissingRowsAndReadMissingValuesAsNothing) {
  // There is no "a1", so three places give two rows. The might is sent as text and is too large
  // for 32 bits.
  const Hash list = JSONParse::Parse(R"({"a0":{"rank":1,"might":"99999999999","userId":7,"displayName":"Ada"},
                                         "a2":{"rank":3,"allianceName":"Oaks"}})");
  const auto rows = Leaderboard::ParseResponseDataForMight(list, 3);
  ASSERT_EQ(rows.size(), 2u);
  const auto first = rows[0].as<Shared<MightItem>>(), second = rows[1].as<Shared<MightItem>>();
  EXPECT_EQ(first->Might, 99'999'999'999);
  EXPECT_EQ(first->Name, "Ada");
  EXPECT_EQ(first->AllianceName, "");
  EXPECT_EQ(second->Rank, 3);
  EXPECT_EQ(second->UserId, 0);
  EXPECT_EQ(second->AllianceName, "Oaks");
  EXPECT_TRUE(Leaderboard::ParseResponseDataForMight(list, 0).empty());
}

// A damaged answer may claim pages of two billion rows: only the rows that came are read, in their places' order,
// and a key that names no place is no row.
TEST(LeaderboardRows, AreReadFromTheRowsThatCameWhateverThePageSizeClaims) {
  // Only "a" followed by a plain number names a place: "x", "a01" and "a-1" are dropped. The page
  // size is still an upper bound, so a size of 3 leaves out a7.
  const Hash list = JSONParse::Parse(R"({"a7":{"rank":8},"x":{"rank":99},"a01":{"rank":98},"a2":{"rank":3},
                                         "a-1":{"rank":97},"a0":{"rank":1}})");
  std::vector<int> ranks;
  for (const auto& row : Leaderboard::ParseResponseDataForMight(list, 2'000'000'000))
    ranks.push_back(row.as<Shared<MightItem>>()->Rank);
  EXPECT_EQ(ranks, (std::vector<int>{1, 3, 8}));
  EXPECT_EQ(Leaderboard::ParseResponseDataForMight(list, 3).size(), 2u);
}

TEST(LeaderboardRows, AGloryBuffNeedsBothItsValueAndItsType) {
  const Hash list = JSONParse::Parse(R"({"a0":{"rank":1,"glory":500,"gloryBuffValue":"5","gloryBuffType":2},
                                         "a1":{"rank":2,"glory":400,"gloryBuffValue":"5"}})");
  // The second row has a value without a type, so both fields stay at their defaults and no
  // half-filled buff is kept.
  const auto rows = Leaderboard::ParseResponseDataForGlory(list, 2);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].as<Shared<GloryVo>>()->gloryBuffType, 2);
  EXPECT_EQ(rows[0].as<Shared<GloryVo>>()->gloryBuffValue, "5");
  EXPECT_EQ(rows[1].as<Shared<GloryVo>>()->gloryBuffType, 0);
  EXPECT_EQ(rows[1].as<Shared<GloryVo>>()->gloryBuffValue, "");
}

TEST(LeaderboardRows, ALadderRowKeepsItsOwnCopyOfTheReward) {
  const Hash list = JSONParse::Parse(R"({"a0":{"rank":4,"name":"Bo","serverId":2,"reward":{"i3":1}}})");
  const auto rows = Leaderboard::ParseResponseDataForLadderWar(list, 1);
  ASSERT_EQ(rows.size(), 1u);
  // The answer is changed after parsing. A row that shared its table would now show 9 and not 1.
  list.at("a0.reward").setLeaf("i3", 9);
  const auto row = rows[0].as<Shared<LadderWarVO>>();
  EXPECT_EQ(row->reward.child("i3").toInt(), 1);
  EXPECT_EQ(row->serverId, 2);
  EXPECT_EQ(row->userName, "Bo");
}

// With my rank 10 and a range of 3 the ranks 7 to 9 may be attacked; 6 is too far up, and my own
// rank and those below are excluded.
TEST(LadderWarRows, OnlyTheRanksJustAboveMineMayBeAttacked) {
  for (const int rank : {7, 8, 9}) EXPECT_TRUE(MightBoardItem::inAttackRange(rank, 10, 3)) << rank;
  for (const int rank : {6, 10, 11}) EXPECT_FALSE(MightBoardItem::inAttackRange(rank, 10, 3)) << rank;
}

TEST(MightRows, AMightIsShortenedOnlyFromTwelveDigitsOn) {
  // The figure that a might row shows.
  EXPECT_EQ(Global::NumFormatSimlifyNoPartition(99'999'999'999, 12), "99999999999");
  // This is the smallest number of twelve digits; it is divided by 1000 and marked with k.
  EXPECT_EQ(Global::NumFormatSimlifyNoPartition(100'000'000'000, 12), "100000000k");
}

TEST(GloryRows, ABuffOutsideTheSevenKindsShowsNothing) {
  EXPECT_EQ(MightBoardItem::buffText("5", 9), "");
  EXPECT_EQ(MightBoardItem::buffText("5", 0), "");
  EXPECT_EQ(MightBoardItem::buffText("", 1), "");
  EXPECT_NE(MightBoardItem::buffText("5", 7).find("+5% "), std::string::npos);
}

}  // namespace
}  // namespace vellgard
