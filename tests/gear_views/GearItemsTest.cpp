// The tiles that the gear screens make while they run, what a tile shows of its arm's state, and their clean-up.
#include "gear_views/GearItems.h"

#include "app/Datas.h"
#include "gear_views/GearInformationTip.h"
#include "gear_views/GearScrollViewItem.h"
#include "tests/ui/MenuScene.h"
#include "ui/menus/MenuHead.h"
#include "ui/menus/NuvexMenu.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

/// Counts the steps it is given.
class CountingHead : public MenuHead {
  VG_CLASS(CountingHead, MenuHead)
 public:
  void Update() override { ++steps; }
  void Draw() override {}
  int steps = 0;
};
VG_DESCRIBE(CountingHead) {}

class GearTiles : public MenuScene {
 protected:
  void SetUp() override {
    setUpMenus({});
    auto& tile = Node::create("tile").add<GearScrollViewItem>();
    for (Ref<Label>* part : {&tile.image, &tile.armName, &tile.stars, &tile.selectCheck, &tile.frame})
      *part = &Node::create("part", &tile.node()).add<Label>();
    registry.item = &tile;
    registry.weaponImage = &Node::create("weapon").add<Label>();
    registry.Init();
  }
  void TearDown() override {
    registry.OnPopOver();
    MenuScene::TearDown();
  }

  static Shared<Arm> arm(int category) {
    auto made = makeShared<Arm>();
    made->SetPlayerID(category * 10);
    made->SetCategory(category);
    return made;
  }

  GearItems& registry = GearItems::Instance();
};

TEST_F(GearTiles, KnightAndMovingTilesNeedAnArmAndSayWhereTheyBelong) {
  registry.Init();
  EXPECT_EQ(registry.CreateKnightArmItem(nullptr), nullptr);
  EXPECT_EQ(registry.CreateMoveArmItem(nullptr), nullptr);
  EXPECT_EQ(registry.CreatedCount(), 0u);
  const auto worn = registry.CreateKnightArmItem(arm(4));
  ASSERT_TRUE(worn);
  EXPECT_EQ(worn->GetTag().type, GearScrollViewItem::ItemType::Knight);
  EXPECT_EQ(worn->GetTag().position, 4);
  EXPECT_EQ(worn->TheArm()->Category(), 4);
  const auto held = registry.CreateMoveArmItem(arm(2));
  EXPECT_EQ(held->GetTag().type, GearScrollViewItem::ItemType::Move);
  EXPECT_EQ(registry.CreatedCount(), 2u);
}

TEST_F(GearTiles, OnlyStonesMakeStoneTiles) {
  EXPECT_EQ(registry.CreateMountStoneItem(41999, 1), nullptr);
  EXPECT_EQ(registry.CreateMountStoneItem(42400, 1), nullptr);
  EXPECT_TRUE(GearItems::IsStoneIDLegal(42000));
  EXPECT_TRUE(GearItems::IsStoneIDLegal(42399));
}

TEST_F(GearTiles, TheCleanUpDestroysWhatItKeptAndTheNextHostGetsFreshBlankSlots) {
  registry.InitBlankItems();
  ASSERT_EQ(registry.BlankArmItem().size(), 5u);
  for (int position = 0; position < 5; ++position)
    EXPECT_EQ(registry.BlankArmItem()[std::size_t(position)]->GetTag().position, position);
  const auto first = registry.BlankArmItem().front();
  const auto listed = registry.CreateScrollArmItem(arm(1));
  const auto worn = registry.CreateKnightArmItem(arm(3));
  registry.OnPopOver();
  step();
  EXPECT_EQ(registry.CreatedCount(), 0u);
  EXPECT_FALSE(first);
  EXPECT_FALSE(worn);
  EXPECT_TRUE(listed) << "a list's own tile is the list's to destroy";

  registry.InitBlankItems();
  ASSERT_EQ(registry.BlankArmItem().size(), 5u);
  for (const auto& blank : registry.BlankArmItem()) EXPECT_TRUE(blank);
}

// A list reuses its rows as it scrolls, so the frame of the arm whose card is open follows that arm from row to row.
TEST_F(GearTiles, TheFrameOfTheOpenCardGoesWithItsArmFromRowToRow) {
  auto& row = *registry.item;
  const auto shown = arm(4), other = arm(2);
  GearInformationTip::EquipID = shown->PlayerID();
  row.SetRowData(Value(shown));
  EXPECT_EQ(row.CurHState(), GearScrollViewItem::HilightState::hilight);
  row.SetRowData(Value(other));
  EXPECT_EQ(row.CurHState(), GearScrollViewItem::HilightState::dark) << "the row now shows another arm";
  row.SetRowData(Value(shown));
  EXPECT_EQ(row.CurHState(), GearScrollViewItem::HilightState::hilight);
  GearInformationTip::EquipID = -1;
  row.SetRowData(Value(shown));
  EXPECT_EQ(row.CurHState(), GearScrollViewItem::HilightState::dark) << "no card is open";
}

// The tile that flies into the knight's slot after a drop fades as one piece down to its floor, and no further.
TEST_F(GearTiles, AFlyingTileFadesAsOnePieceToItsFloor) {
  const auto held = registry.CreateMoveArmItem(arm(2));
  ASSERT_TRUE(held);
  held->GroupAlpha(true);
  EXPECT_EQ(held->GroupAlphaNow(), 1);
  for (int i = 0; i < 100; ++i) {
    step();
    held->Update();
  }
  EXPECT_LE(held->GroupAlphaNow(), held->groupFadeFloor);
  EXPECT_GT(held->GroupAlphaNow(), held->groupFadeFloor - 0.1f);
  held->GroupAlpha(false);
  held->Update();
  EXPECT_EQ(held->GroupAlphaNow(), 1);
}

TEST_F(GearTiles, ALockedArmIsNoMaterialEvenWhenItWasChosen) {
  auto& row = *registry.item;
  row.btnSelect = &Node::create("select", &row.node()).add<Button>();
  const auto chosen = arm(1);
  chosen->SetSelectState(2);
  row.SetRowData(Value(chosen));
  EXPECT_EQ(row.btnSelect->txt, Datas::getArString("Common.UnSelect"));
  EXPECT_TRUE(row.selectCheck->visible);
  chosen->SetLocked(1);
  row.SetRowData(Value(chosen));
  EXPECT_EQ(row.btnSelect->txt, Datas::getArString("Common.Select"));
  EXPECT_FALSE(row.selectCheck->visible);
}

// Select buttons show only while the level-up list is spread; the arm menu opens without them.
TEST_F(GearTiles, TheArmMenuOpensWithoutSelectButtons) {
  GearScrollViewItem::CurShowState = GearScrollViewItem::showbtnselect;
  menus().PushMenu("ArmMenu", Value());
  settle();
  EXPECT_EQ(GearScrollViewItem::CurShowState, GearScrollViewItem::normal);
}

// The title bar takes one step a frame in the gear menus, as in every menu, so its gem sparkle runs at its own pace.
TEST_F(GearTiles, TheArmMenuAndTheGearHelpStepTheirTitleBarOnceAFrame) {
  for (const auto& [name, param] : {std::pair{"ArmMenu", Value()}, std::pair{"SkillInformationMenu", Value(0)}}) {
    menus().PushMenu(name, param);
    settle();
    const Ref<NuvexMenu> menu = menus().Top();
    ASSERT_TRUE(menu && menu->menuHead) << name;
    auto& head = Node::create("head").add<CountingHead>();
    menu->menuHead = &head;
    step(3);
    EXPECT_EQ(head.steps, 3) << name;
    menus().PopMenu();
    settle();
  }
}

}  // namespace
}  // namespace vellgard
