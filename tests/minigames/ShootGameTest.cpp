/*
 * Runs the shooting game's chest and reward icon in a Sandbox, and checks the bow's angle function
 * on its own. The chest tests build a node tree from text, drive the chest through SetState and
 * let frames pass, because shaking, flying and hovering advance with time. The icon test loads a
 * prefab and fills it twice through InitData.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Templates.h"
#include "minigames/gamble/shoot/ShootGameMenu.h"
#include "tests/support/Sandbox.h"

namespace vellgard::ShootGame {
namespace {

class ShotChest : public Sandbox {};

TEST_F(ShotChest, ShakesItsTimeThenFliesThePrizeHomeAndTellsOnce) {
  engine::Node& spot = build("{type: PaneWidget, rect: [300, 100, 4, 4]}");
  // The flight's goal is a static pointer, so it has to be set before the chest reaches
  // ShowReward.
  ShootGameMenu::s_trans_finalRewardIcon = &spot;
  engine::Node& root = build(R"(
type: ShootGameChest
components: [{type: PaneWidget, size: [160, 160]}]
reward:
  type: ShootGameRewardIcon
  components: [{type: PaneWidget, rect: [40, 30, 80, 80]}]
)");
  auto* chest = root.get<ShootGameChest>();
  ASSERT_NE(chest, nullptr);
  int told = 0;
  chest->onShowRewardFinished = [&] { ++told; };
  // One frame lets the chest start before its state is changed.
  frames(1);
  chest->SetState(VO::Hit);
  frames(2);
  chest->SetState(VO::ShowReward);
  frames(20, 0.05);  // a second: still shaking
  EXPECT_EQ(told, 0);
  // Twenty more seconds, far longer than the flight, so a second call of the callback would be
  // counted too.
  frames(400, 0.05);
  EXPECT_EQ(told, 1) << "the prize arrives once";
  // The reward is a child of the chest, so the spot's world position is turned into the chest's
  // local space before comparing.
  const engine::Vec3 target = root.toLocal(spot.position());
  EXPECT_NEAR(chest->reward->node().localPosition().x, target.x, 0.01);
  EXPECT_NEAR(chest->reward->node().localPosition().y, target.y, 0.01);
}

TEST_F(ShotChest, MadeAndWokenInOneFrameItHoversOnceItStarts) {
  // A new game makes its chests and wakes them at the end of the same frame, before the chests first run.
  engine::Node& root = build(R"(
type: ShootGameChest
components: [{type: PaneWidget, size: [160, 160]}]
sptChest: {type: PaneImage, rect: [10, 16, 140, 120], components: [{type: ChestMotion}]}
)");
  auto* chest = root.get<ShootGameChest>();
  ASSERT_TRUE(chest && chest->sptChest);
  chest->InitToDefault();
  chest->SetState(VO::Actived);
  frames(30, 0.05);
  EXPECT_EQ(chest->currentState, VO::Actived);
  EXPECT_EQ(chest->sptChest->node().get<ChestMotion>()->Playing(), "SwitchHover");
}

TEST_F(ShotChest, AJewelWonShowsInItsOwnColoursAndAnyOtherPrizeAsItsIcon) {
  const Ref<ShootGameRewardIcon> icon =
      engine::templates::instantiate<ShootGameRewardIcon>("Prefabs/Vista/ShootGame/RewardIcon");
  ASSERT_TRUE(icon && icon->jewelIcon && icon->itemIcon);
  auto jewel = std::make_shared<JewelData>();
  jewel->category = 1;
  jewel->level = 2;
  icon->InitData({.itemId = 3102, .iconName = "Shape1", .itemName = "Amethyst", .isJewel = true, .jewelData = jewel});
  EXPECT_TRUE(icon->jewelIcon->node().active());
  EXPECT_FALSE(icon->itemIcon->node().active());
  EXPECT_EQ(icon->lbItemName->text, "Amethyst");

  // The same icon is filled again, so InitData must also hide what the jewel had switched on.
  icon->InitData({.itemId = 10005, .iconName = "i10005", .itemName = "Speed-up"});
  EXPECT_FALSE(icon->jewelIcon->node().active());
  EXPECT_TRUE(icon->itemIcon->node().active());
}

TEST(ShootBow, AnglesAreSignedAboutTheNormal) {
  // Turning from x to y about z counts as +90, and swapping the two vectors gives -90. In the last
  // case the z parts 5 and -3 drop out, which leaves two equal vectors and an angle of 0.
  EXPECT_NEAR(ShootGameBow::GetAngle({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 90, 1e-3);
  EXPECT_NEAR(ShootGameBow::GetAngle({0, 1, 0}, {1, 0, 0}, {0, 0, 1}), -90, 1e-3);
  EXPECT_NEAR(ShootGameBow::GetAngle({1, 0, 5}, {1, 0, -3}, {0, 0, 1}), 0, 1e-3)
      << "what lies along the normal counts not";
}

}  // namespace
}  // namespace vellgard::ShootGame
