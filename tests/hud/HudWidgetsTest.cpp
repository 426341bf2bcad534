/*
 * Checks where the HUD's button groups, progress list and tap areas lie, and which sheet holds the
 * moon button. A group gets its strip and two end buttons first, then Init with its direction,
 * then its buttons, and AutoAlignBtn last; its width and places are read after that. Expand and
 * Fold only choose a stop, and repeated Update calls carry the group there.
 */
#include "engine/render/Picture.h"
#include "hud/ButtonGroup.h"
#include "hud/MainChrom.h"
#include "hud/ProgressList.h"
#include "tests/support/WidgetStage.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ListItem.h"

namespace vellgard {
namespace {

using HudWidgets = WidgetStage;

TEST_F(HudWidgets, GroupsSlideBetweenTheirTwoStops) {
  struct Case {
    ButtonGroup::MoveDirect direction;
    int buttons;
    float width, folded, open;
  };
  // Open, the left-moving group ends at 305 + 335 = 640. Folded, both groups keep 125 units in
  // view: 640 - 515 for the first, 270 - 145 for the second.
  for (const Case& c : {Case{ButtonGroup::MoveDirect::Left, 3, 335, 515, 305},
                        Case{ButtonGroup::MoveDirect::Right, 2, 270, -145, -30}}) {
    auto& group = add<ButtonGroup>({});
    group.backGroud = add<Label>({});
    group.leftBtn = add<Button>({});
    group.rightBtn = add<Button>({});
    group.Init(c.direction);
    for (int i = 0; i < c.buttons; ++i) group.AddBtn(add<Button>({}));
    group.AutoAlignBtn();
    EXPECT_EQ(group.rect.width, c.width);
    // Thirty updates are enough for either slide, and the exact comparison needs the group to land
    // on its stop, not merely near it.
    const auto restingX = [&] {
      for (int frame = 0; frame < 30; ++frame) group.Update();
      return group.rect.x;
    };
    group.Expand();
    EXPECT_EQ(restingX(), c.open);
    group.Fold();
    EXPECT_EQ(restingX(), c.folded);
    EXPECT_TRUE(group.isFolded());
  }
}

TEST_F(HudWidgets, GroupsLayTheirPartsOutFromTheEdgeTheyOpenFrom) {
  const auto makeGroup = [&](ButtonGroup::MoveDirect direction, int buttons) -> ButtonGroup& {
    auto& group = add<ButtonGroup>({});
    group.backGroud = add<Label>({});
    group.leftBtn = add<Button>({});
    group.rightBtn = add<Button>({});
    group.Init(direction);
    for (int i = 0; i < buttons; ++i) {
      group.AddBtn(add<Button>({}));
      group.AddLabel(add<Label>({}));
    }
    group.AutoAlignBtn();
    return group;
  };

  ButtonGroup& left = makeGroup(ButtonGroup::MoveDirect::Left, 3);
  EXPECT_EQ(left.rightBtn->rect.x, 295);
  EXPECT_EQ(left.backGroud->rect.x, 52);
  EXPECT_EQ(left.backGroud->rect.width, 295);

  // The strip of a group at the left edge is drawn mirrored, leftwards from its x.
  ButtonGroup& right = makeGroup(ButtonGroup::MoveDirect::Right, 2);
  // A negative width runs leftwards, so this strip reaches from 218 to 218 - 230 = -12.
  EXPECT_EQ(right.backGroud->rect.x, 218);
  EXPECT_EQ(right.backGroud->rect.width, -230);
  EXPECT_EQ(right.rightBtn->rect.x, 194);

  // The newest button of a left-edge group goes first, so the first one added stays at the edge.
  auto& first = add<Button>({});
  auto& second = add<Button>({});
  ButtonGroup& ordered = makeGroup(ButtonGroup::MoveDirect::Right, 0);
  ordered.AddBtn(first);
  ordered.AddBtn(second);
  ordered.AutoAlignBtn();
  EXPECT_EQ(second.rect.x, 65);
  EXPECT_EQ(first.rect.x, 150);
}

TEST_F(HudWidgets, AListKeepsItsModeWhenRowsComeAndGo) {
  auto& list = add<ProgressList>({150, 787, 490, 0});
  list.Init();
  for (int i = 0; i < 5; ++i) list.Add(add<ShortcutSlot>({0, 0, 490, 50}));
  // Adding a row that is already listed changes nothing, so the count stays 5. ShowCur then shows
  // three rows of 50 and keeps the lower edge at 787: 787 - 150 = 637.
  list.Add(list.getItem(0));
  list.ShowCur();
  EXPECT_EQ(list.GetItemsCnt(), 5);
  EXPECT_EQ(list.rect, Rect(150, 637, 490, 150));
  EXPECT_EQ(list.getItem(2)->rect.y, 0);

  // UpdateData drops the row made invisible but doesn't reopen the hidden list, so its height
  // stays 0.
  list.Hide();
  list.getItem(0)->visible = false;
  list.UpdateData();
  EXPECT_EQ(list.GetItemsCnt(), 4);
  EXPECT_EQ(list.rect.height, 0);
}

TEST_F(HudWidgets, ATapBesideAButtonReachesTheMapOnATallScreen) {
  // The axes scale apart: 100 units are 100 * 1080 / 640 = 168.75 pixels across and 100 * 1920 /
  // 960 = 200 high. Tap heights count from the bottom, so the button's lower edge is at 1920 - 200
  // = 1720.
  engine::Screen::setSize(1080, 1920);
  auto& button = add<Button>({0, 0, 100, 100});
  EXPECT_TRUE(MainChrom::isClickUIObject(&button, 168, 1721));
  EXPECT_FALSE(MainChrom::isClickUIObject(&button, 170, 1721));
  EXPECT_FALSE(MainChrom::isClickUIObject(&button, 168, 1719));
  button.visible = false;
  EXPECT_FALSE(MainChrom::isClickUIObject(&button, 168, 1721));
}

/// The city shows the moon button whenever a moon is rising, and would otherwise hold all of the moon runes' own
/// sheet for it.
TEST(HudPictures, TheMoonButtonLiesOnTheInterfacesSheetsNotOnTheMoons) {
  const engine::Picture button = engine::Picture::find("Textures/UI/moon/moon_button");
  ASSERT_TRUE(button);
  EXPECT_NE(button.texture(), engine::Picture::find("Textures/UI/moon/moon_page").texture());
  const auto sheetOf = [](const char* path) { return engine::Picture::find(path).texture(); };
  // Either of the two interface sheets will do, as both pictures belong to the interface and not
  // to the moon page.
  EXPECT_TRUE(button.texture() == sheetOf("Textures/UI/button/hud_campaign") ||
              button.texture() == sheetOf("Atlas/icons/icon_might"));
}

}  // namespace
}  // namespace vellgard
