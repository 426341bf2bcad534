// The rewards of a rank: a single personal reward gets the long row, several get short ones, and a new rank replaces
// the rows of the last.
#include <gtest/gtest.h>

#include "alliance_war/panes/HonourPanes.h"
#include "gamedata/Strings.h"
#include "tests/support/GivenStrings.h"
#include "tests/support/Sandbox.h"

namespace vellgard {
namespace {

using Items = std::vector<AlliWarDataClass::ItemRewardData>;

class RankRewardPaneTest : public Sandbox {
 protected:
  AllianceRankRewardPane& pane() {
    return engine::templates::instantiate<AllianceRankRewardPane>(
        "Prefabs/Vista/AllianceWar/WarInfo/WarInfoPane/AllianceRank/AllianceRankRewardPane");
  }
  template <class Row>
  static std::size_t rows(AllianceRankRewardPane& pane, const char* grid) {
    return rowsUnder<Row>(pane.node().findDescendant(grid)).size();
  }
};

TEST_F(RankRewardPaneTest, OneMemberRewardTakesTheLongRowAndSeveralTheShortOnes) {
  // The line above the rewards is the language's, filled with the rank.
  const GivenStrings strings(1, "Allw.RankAwardDesc:Le rang {0} recevra :\n");
  auto& detail = pane();
  const Items one{{.iconId = 1001, .num = 3}}, two{{.iconId = 1001, .num = 2}, {.iconId = 7003, .num = 1}};
  detail.InitReward(1, {.alliReward = {{.iconId = 0, .num = 3000}}, .personalReward = one});
  EXPECT_EQ(rows<ItemAlliRankAwardLong>(detail, "personalGrid"), 1u);
  EXPECT_EQ(rows<ItemAlliRankRewardShort>(detail, "personalGrid"), 0u);
  EXPECT_EQ(rows<ItemAlliRankAwardLong>(detail, "allianceGrid"), 1u);
  EXPECT_EQ(detail.node().findDescendant("desc")->get<PaneLabel>()->text, "Le rang 1 recevra :");

  detail.InitReward(2, {.alliReward = {}, .personalReward = two});
  EXPECT_EQ(rows<ItemAlliRankAwardLong>(detail, "personalGrid"), 0u) << "the last rank's rows are gone";
  EXPECT_EQ(rows<ItemAlliRankRewardShort>(detail, "personalGrid"), 2u);
  EXPECT_EQ(rows<ItemAlliRankAwardLong>(detail, "allianceGrid"), 0u);
}

TEST_F(RankRewardPaneTest, AnAbsentListLeavesItsRows) {
  auto& detail = pane();
  const Items one{{.iconId = 1001, .num = 3}};
  detail.InitAlliReward(&one);
  detail.InitAlliReward(nullptr);
  detail.InitPersonReward(nullptr);
  EXPECT_EQ(rows<ItemAlliRankAwardLong>(detail, "allianceGrid"), 1u);
}

class WarRewardPaneTest : public Sandbox {};

// The card behind the alliance's bonus grows with its rows, and goes with the last of them.
TEST_F(WarRewardPaneTest, TheBonusBackgroundFollowsItsRows) {
  auto& pane = engine::templates::instantiate<AllianceWarRewardPane>(
      "Prefabs/Vista/AllianceWar/WarInfo/WarInfoPane/BaseStatus/Reward/AllianceWarRewardPane");
  const auto background = [&] { return pane.node().findDescendant("bonusBg"); };
  pane.InitAllianceBonus({{.iconId = 1001, .num = 3}, {.iconId = 7003, .num = 1}});
  frames(5);
  ASSERT_TRUE(background()->active());
  EXPECT_FLOAT_EQ(background()->get<PaneWidget>()->size.y, 2 * 84 + 12) << "two rows and the margin";
  pane.InitAllianceBonus({});
  frames(5);
  EXPECT_FALSE(background()->active());
}

class HonourRankListTest : public Sandbox {};

// The alliance's own card sits under the list; while it is hidden the list reaches down over its room, from the same
// top, and gives the room back when the card returns.
TEST_F(HonourRankListTest, TheListTakesTheCardsRoomWhileTheCardIsHidden) {
  auto& screen = engine::templates::instantiate<AllianceWarInfoPane>(
      "Prefabs/Vista/AllianceWar/WarInfo/WarInfoPane/AllianceWarInfoPane");
  auto* ranking = screen.node().getInTree<GuildHonorRankPane>();
  ASSERT_TRUE(ranking);
  auto* window = ranking->node().getInTree<engine::PaneScrollView>();
  ASSERT_TRUE(window);
  const float top = window->extent().max.y, besideTheCard = window->size.y;

  const auto page = [](bool withOwnCard) {
    AlliWarDataClass::AlliHonorRankData data{.curPage = 1, .maxPage = 1};
    data.data.push_back({.rank = 1, .allianceName = "Oakhearts", .score = 5});
    if (withOwnCard)
      data.myData = makeShared<AlliWarDataClass::ItemAlliHonorRankData>(AlliWarDataClass::ItemAlliHonorRankData{
          .rank = 1, .allianceName = "Oakhearts", .score = 5, .rewards = {.alliReward = {{.iconId = 0, .num = 3000}}}});
    return data;
  };
  ranking->InitHonorRank(page(true));
  EXPECT_FLOAT_EQ(window->size.y, besideTheCard);
  ranking->InitHonorRank(page(false));
  EXPECT_FLOAT_EQ(window->size.y, besideTheCard + 88) << "down to the bottom of the card";
  EXPECT_FLOAT_EQ(window->extent().max.y, top) << "the first row stays in its place";
  ranking->InitHonorRank(page(true));
  EXPECT_FLOAT_EQ(window->size.y, besideTheCard);
  EXPECT_FLOAT_EQ(window->extent().max.y, top);
}

}  // namespace
}  // namespace vellgard
