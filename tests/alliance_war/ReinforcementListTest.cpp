// The castle's list of reinforcements: who sees the troops of a march, which troops are listed, and the empty list.
#include <gtest/gtest.h>

#include "alliance_war/castle/AllianceReinforceController.h"
#include "app/Datas.h"
#include "core/JSONParse.h"
#include "tests/support/Sandbox.h"

namespace vellgard {
namespace {

class ReinforcementListTest : public Sandbox {
 protected:
  // Builds a new pane on each call. The controller, its model and its troop builder share one
  // node, which "@" names, while "@view" names the child that holds the list and the widget for an
  // empty one.
  AllianceReinforceController& pane() {
    return *build(R"(
type: AllianceReinforceController
components: [{type: ReinforcementDetailModel}, {type: TroopViewObjectBuilder}]
model: "@"
view: "@view"
children:
  view:
    type: AllianceReinforcementView
    noItemWidget: {type: PaneWidget, rect: [0, 0, 10, 10]}
    reinforceScrollView:
      components: [{type: PaneScrollView, rect: [0, 0, 596, 600]}]
      rowTemplate: Prefabs/Vista/AllianceWar/Castle/AllianceMarchListItem
      children: {grid: {type: PaneGrid, rect: [0, 0, 596, 600], cell: [596, 160]}}
)")
                .get<AllianceReinforceController>();
  }
  static bool emptyShown(AllianceReinforceController& controller) {
    return controller.node().findDescendant("noItemWidget")->active();
  }
};

TEST_F(ReinforcementListTest, OnlyThePlayersOwnMarchShowsItsTroops) {
  auto& controller = pane();
  controller.Init();  // the canned model answers at once, for the sample user 1520
  const auto& marches = controller.marches();
  ASSERT_EQ(marches.size(), 2u);
  // A march whose troops the player may not see has a null list, not an empty one. Code that reads
  // the troops must test for it first.
  EXPECT_FALSE(marches[0].troops) << "the march of player 120 is not the sample user's";
  ASSERT_TRUE(marches[1].troops);
  ASSERT_EQ(marches[1].troops->size(), 1u);
  EXPECT_EQ(marches[1].troops->front()->number, 5000);
  EXPECT_EQ(marches[1].troops->front()->typeId, 10);
  EXPECT_EQ(marches[1].troops->front()->race, 2) << "the sender's race";
  EXPECT_EQ(marches[0].targetTile.coordX, 117);
  EXPECT_EQ(marches[0].targetTile.coordY, 46);
  EXPECT_EQ(marches[0].targetTile.tileTypeName, Datas::getArString("Alliance.Castle"));
  EXPECT_EQ(marches[0].statusString, "DEFENDING");
  EXPECT_EQ(marches[0].typeString, "REINFORCE");
  EXPECT_FALSE(emptyShown(controller));
}

// The keys of "troops" are type ids written as text and the values are the soldiers. Of the three
// kinds only type 4, with 25, is listed. A row without "troops" gives an empty list and not null,
// so null stays free to mean hidden troops.
TEST_F(ReinforcementListTest, TroopsWithoutSoldiersAreLeftOut) {
  auto& controller = pane();
  const Hash row = JSONParse::Parse(R"({"race": 3, "troops": {"1": 0, "4": 25, "7": 0}})");
  const auto troops = controller.BuildTroopViewObjects(row);
  ASSERT_EQ(troops->size(), 1u);
  EXPECT_EQ(troops->front()->typeId, 4);
  EXPECT_EQ(troops->front()->number, 25);
  EXPECT_TRUE(controller.BuildTroopViewObjects(JSONParse::Parse(R"({"race": 3})"))->empty());
}

// An empty "data" and a missing one must end alike: no marches, the view active and the widget for
// an empty list showing.
TEST_F(ReinforcementListTest, AnAnswerWithoutMarchesShowsTheEmptyList) {
  for (const char* answer : {R"({"ok": true, "data": []})", R"({"ok": true})"}) {
    auto& controller = pane();
    controller.OnInitOK(JSONParse::Parse(answer));
    EXPECT_TRUE(controller.marches().empty()) << answer;
    EXPECT_TRUE(emptyShown(controller)) << answer;
    EXPECT_TRUE(controller.node().findDescendant("view")->active()) << "the list is shown, empty: " << answer;
    // Clears away this pass's pane before the next is built; the controller reference must not be
    // used after this.
    engine::scene::clear();
  }
}

}  // namespace
}  // namespace vellgard
