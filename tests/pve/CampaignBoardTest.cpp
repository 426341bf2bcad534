#include <gtest/gtest.h>

#include "app/Datas.h"
#include "app/QVRPlayer.h"
#include "core/JSONParse.h"
#include "pve/CampaignResult.h"
#include "pve/PVELeaderBoard.h"

namespace vellgard {
namespace {

/// A page of `count` rows from rank `first`, the player's among them at `mine` (or none).
Hash page(const char* type, int total, int pageSize, int pageIndex, int first, int count, int mine) {
  std::string rows;
  for (int index = 0; index < count; ++index) {
    const int rank = first + index;
    rows += fmt::format(R"({}"a{}": {{"ord": {}, "uid": {}, "score": {}, "name": "R{}", "aid": 7, "race": 1}})",
                        index ? "," : "", index, rank, rank == mine ? Datas::Instance().tvuid() : 5000 + rank,
                        10000 - rank, rank);
  }
  return JSONParse::Parse(fmt::format(
      R"({{"ok": true, "page_size": {}, "page": {}, "total_amount": {}, "type": "{}", "rank_list": {{{}}}}})", pageSize,
      pageIndex - 1, total, type, rows));
}

struct Seen {
  int rows = -1, total = -1;
};

Seen apply(const Hash& answer) {
  Seen seen;
  PVELeaderBoard::ApplyAnswer(answer, "world", [&](const PVELeaderBoard::Rows& rows, int total, int, int) {
    seen = {static_cast<int>(rows.size()), total};
  });
  return seen;
}

TEST(CampaignBoard, CutsTheWorldBoardAtAHundredAndCountsTheLastPage) {
  const Seen last = apply(page("world", 250, 14, 8, 99, 2, 0));
  EXPECT_EQ(last.total, 100);
  EXPECT_EQ(last.rows, 2);
  EXPECT_EQ(apply(page("world", 250, 14, 3, 29, 14, 0)).rows, 14);
  EXPECT_EQ(apply(page("alliance", 250, 14, 1, 1, 14, 0)).total, 250);
  EXPECT_EQ(apply(page("world", 0, 14, 1, 1, 0, 0)).rows, 0);
  EXPECT_EQ(apply(JSONParse::Parse(R"({"ok": false})")).rows, -1);
}

// A damaged answer may claim a league of two billion rows on a page of as many: the rows that came are shown at once.
TEST(CampaignBoard, ReadsOnlyTheRowsThatCameWhateverTheCountClaims) {
  const Seen seen = [] {
    Seen into;
    PVELeaderBoard::ApplyAnswer(page("league", 2'000'000'000, 2'000'000'000, 1, 1, 3, 0), "league",
                                [&](const PVELeaderBoard::Rows& rows, int total, int, int) {
                                  into = {static_cast<int>(rows.size()), total};
                                });
    return into;
  }();
  EXPECT_EQ(seen.rows, 3);
  EXPECT_EQ(seen.total, 2'000'000'000);
}

TEST(CampaignBoard, TiersAndIcons) {
  EXPECT_EQ(PVELeaderBoard::GetRankIconName("PVERank.Tier5"), "Platinum");
  EXPECT_EQ(PVELeaderBoard::GetRankIconName(""), "");
  EXPECT_EQ(PVELeaderBoard::GetRankIconName("PVERank.Tier10"), "");
}

TEST(CampaignBoard, TheLeagueRemembersTheRankOnlyWhenTheTierChangesAndThenHoldsBothTiersAlike) {
  // Four tiers by rank: 1-10, 11-25, 26-50 and 51-100.
  ASSERT_TRUE(Datas::Instance().setData(R"({"ok": true, "data": {"pveTierConfig": {
      "t1": {"name": "PVERank.Tier1", "from": 1, "to": 10, "grade": 1},
      "t2": {"name": "PVERank.Tier2", "from": 11, "to": 25, "grade": 1},
      "t3": {"name": "PVERank.Tier3", "from": 26, "to": 50, "grade": 1},
      "t4": {"name": "PVERank.Tier4", "from": 51, "to": 100, "grade": 1}}}})",
                                        true));
  QVRPlayer::Clear();  // the league rank is the player's, -1 until a league answer tells it
  PVELeaderBoard::nextRank = {};
  const auto league = [](int mine) {
    PVELeaderBoard::ApplyAnswer(page("league", 11, 11, 1, mine - 5, 11, mine), "league", {});
  };
  struct Case {
    int rank, remembered, oldLevel, curLevel, nextLevel;
  };
  for (const Case c : {Case{60, 60, 4, 4, 3},   // the first answer: remembered at once
                       Case{55, 60, 4, 4, 3},   // the same tier: the rank learnt first stays
                       Case{30, 30, 3, 3, 2},   // a better tier: both tiers follow, and the rank is remembered
                       Case{5, 5, 1, 1, 2}}) {  // the best tier leaves the next goal as it was
    league(c.rank);
    EXPECT_EQ(QVRPlayer::CurrentPlayer().PVERank, c.remembered) << c.rank;
    EXPECT_EQ(PVELeaderBoard::GetOldRank().level, c.oldLevel) << c.rank;
    EXPECT_EQ(PVELeaderBoard::GetCurRank().level, c.curLevel) << c.rank;
    EXPECT_EQ(PVELeaderBoard::nextRank.level, c.nextLevel) << c.rank;
  }
  EXPECT_EQ(PVELeaderBoard::GetRankConfig(26).name, "PVERank.Tier3");

  // The player's place on the world or an alliance board is his own row there, but no league tier.
  for (const char* other : {"world", "alliance"}) {
    PVELeaderBoard::ApplyAnswer(page(other, 14, 14, 1, 25, 14, 30), other, {});
    EXPECT_EQ(PVELeaderBoard::curItem.Rank, 30) << other;
    EXPECT_EQ(PVELeaderBoard::GetCurRank().level, 1) << other;  // still the league's tier of rank 5
  }
  // An empty map or alliance board says nothing of the league; an empty league page says he holds no tier.
  for (const char* other : {"world", "alliance"}) {
    PVELeaderBoard::ApplyAnswer(page(other, 0, 14, 1, 1, 0, 0), other, {});
    EXPECT_EQ(PVELeaderBoard::GetCurRank().level, 1) << other;
  }
  PVELeaderBoard::ApplyAnswer(page("league", 0, 11, 1, 1, 0, 0), "league", {});
  PVELeaderBoard::ApplyAnswer(page("world", 14, 14, 1, 40, 14, 41), "world", {});
  EXPECT_EQ(PVELeaderBoard::GetCurRank().level, -1);
  EXPECT_EQ(QVRPlayer::CurrentPlayer().PVERank, 5);
  QVRPlayer::Clear();
}

// The tier is the ruler's in his world: a page that does not list him keeps it for him, and forgets it for another
// ruler, or for him in another world.
TEST(CampaignBoard, TheTierIsKeptForTheRulerInPlayAlone) {
  ASSERT_TRUE(Datas::Instance().setData(R"({"ok": true, "data": {"pveTierConfig": {
      "t1": {"name": "PVERank.Tier1", "from": 1, "to": 10, "grade": 1},
      "t2": {"name": "PVERank.Tier2", "from": 11, "to": 100, "grade": 1}}}})",
                                        true));
  Datas& datas = Datas::Instance();
  const int worldBefore = datas.worldid(), rulerBefore = datas.tvuid();
  const auto holdsTier = [&](int world, int ruler) {
    datas.setWorldid(world);
    datas.setTvuid(ruler);
    PVELeaderBoard::ApplyAnswer(page("league", 11, 11, 2, 12, 11, 0), "league", {});
    return PVELeaderBoard::GetCurRank().level;
  };
  datas.setWorldid(1);
  datas.setTvuid(1001);
  PVELeaderBoard::ApplyAnswer(page("league", 11, 11, 1, 1, 11, 5), "league", {});
  ASSERT_EQ(PVELeaderBoard::GetCurRank().level, 1);
  EXPECT_EQ(holdsTier(1, 1001), 1) << "his own page again";
  EXPECT_EQ(holdsTier(1, 1007), -1) << "another ruler";
  PVELeaderBoard::ApplyAnswer(page("league", 11, 11, 1, 1, 11, 5), "league", {});
  EXPECT_EQ(holdsTier(2, 1007), -1) << "the same ruler in another world";
  datas.setWorldid(worldBefore);
  datas.setTvuid(rulerBefore);
  QVRPlayer::Clear();
}

TEST(CampaignRecord, OpensTheRecordOnlyWhenTheBestRises) {
  struct Case {
    bool won;
    long long newBest, oldBest;
    bool passed, end;
    int mode;
  };
  for (const auto& [won, newBest, oldBest, passed, end, mode] :
       {Case{true, 900, 800, true, false, 2}, Case{true, 900, -1, false, true, 1}, Case{true, 900, -1, false, false, 0},
        Case{true, 700, 800, true, true, 0}, Case{false, 900, 800, true, true, 0}})
    EXPECT_EQ(CampaignResult::recordMode(won, newBest, oldBest, passed, end), mode) << newBest << " " << oldBest;
}

}  // namespace
}  // namespace vellgard
