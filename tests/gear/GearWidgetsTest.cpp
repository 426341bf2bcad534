// The layouts of the gear screens' small widgets, and the extension that grows a toast or a result page.
#include "core/Global.h"
#include "engine/runtime/Templates.h"
#include "gear/screens/ArcSelectControl.h"
#include "gear/screens/ArmSelectionGroup.h"
#include "gear/screens/ArmSkillTips.h"
#include "gear/screens/GearWidgets.h"
#include "gear/screens/StoneWidgets.h"
#include "tests/ui/MenuScene.h"
#include "ui/widgets/ComposedUIObj.h"
#include "ui/widgets/Widgets.h"

namespace vellgard {
namespace {

// The layout and order tests below use plain TEST because they only call static functions. The
// tests that move widgets need this fixture, which steps once before the body runs.
class GearWidgets : public MenuScene {
 protected:
  void SetUp() override {
    setUpMenus({});
    step();
  }
};

TEST(GearWidgetLayout, SkillPointsAreCentredInBothLooks) {
  // Neighbouring points stand 20 apart in the normal look and 15 apart in the small one, so the
  // rows are centred on 45 and 32.5.
  const std::vector<float> normal{15, 35, 55, 75}, small{10, 25, 40, 55};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(StarLevel::PointX(i, 4, true), normal[std::size_t(i)]) << "point " << i;
    EXPECT_FLOAT_EQ(StarLevel::PointX(i, 4, false), small[std::size_t(i)]) << "point " << i;
  }
}

TEST(GearWidgetLayout, LegendaryStarsFillFromTheBottom) {
  using Star = LegendaryLevel::Star;
  // Each column lists star 1 first, and filling starts from star 5. Above level 5 the excess turns
  // stars red from the same end: level 7 gives two red stars with three yellow ones left before
  // them.
  const std::vector<std::pair<int, std::vector<Star>>> cases{
      {0, {Star::Empty, Star::Empty, Star::Empty, Star::Empty, Star::Empty}},
      {2, {Star::Empty, Star::Empty, Star::Empty, Star::Yellow, Star::Yellow}},
      {5, {Star::Yellow, Star::Yellow, Star::Yellow, Star::Yellow, Star::Yellow}},
      {7, {Star::Yellow, Star::Yellow, Star::Yellow, Star::Red, Star::Red}},
      {10, {Star::Red, Star::Red, Star::Red, Star::Red, Star::Red}},
  };
  for (const auto& [level, column] : cases)
    for (int i = 1; i <= LegendaryLevel::kMaxStars; ++i)
      EXPECT_EQ(LegendaryLevel::StarAt(i, level), column[std::size_t(i - 1)]) << "level " << level << " star " << i;
}

TEST(GearWidgetLayout, TroopStarsSpreadButNeverPastTheirShare) {
  const auto one = TargetLabel::LayoutStars(1);
  ASSERT_EQ(one.x.size(), 1u);
  EXPECT_NEAR(one.x[0], 0.318f, 1e-5);
  const auto five = TargetLabel::LayoutStars(5);
  ASSERT_EQ(five.x.size(), 5u);
  EXPECT_NEAR(five.x[0], 0.07f, 1e-5);
  // Each of five stars owns a fifth of 0.626, and from the first star's left edge to the last
  // one's there are four such shares, about 0.501.
  EXPECT_NEAR(five.x[4] - five.x[0], 0.626f * 4 / 5, 1e-5);
  EXPECT_TRUE(TargetLabel::LayoutStars(0).x.empty());
  // Beside a troop's picture that ends at 42 of the row's 115, every row begins past it and still ends in the row.
  const float pictureEnd = 42.f / 115;
  EXPECT_NEAR(TargetLabel::LayoutStars(1, 0.2f).x[0], 0.318f, 1e-5) << "a row already clear stays where it was";
  for (int count = 1; count <= 5; ++count) {
    // A lone star at 0.318 would start before the picture's end, about 0.365, so here the row has
    // to move, unlike in the 0.2 case.
    const auto row = TargetLabel::LayoutStars(count, pictureEnd);
    EXPECT_GE(row.x.front(), pictureEnd - 1e-5) << count << " stars";
    // The x values are left edges, so the star's width is added to find where the row ends.
    EXPECT_LE(row.x.back() + row.width, 1.f) << count << " stars";
  }
}

// Only the id and the tutorial mark are set, so the comparisons below rest on these two fields.
// The default of -1 means that no tutorial owns the stone.
Shared<InventoryInfo> stone(int id, int tutorial = -1) {
  auto record = makeShared<InventoryInfo>();
  record->id = id;
  record->belongFteId = tutorial;
  return record;
}

TEST(StoneOrder, StonesGoByGradeThenColourEitherWay) {
  // The last digits of the id carry the grade and the hundreds the colour. By plain id 42002 would
  // come before 42101, so the second check holds only if grade is compared before colour.
  const auto red1 = stone(42001), green1 = stone(42101), red2 = stone(42002);
  EXPECT_LT(StoneSort::Ascending(red1, green1), 0);
  EXPECT_LT(StoneSort::Ascending(green1, red2), 0);
  EXPECT_GT(StoneSort::Descending(red1, green1), 0);
  EXPECT_GT(StoneSort::Descending(green1, red2), 0);
  // Two separate records with the same id compare equal, so the order depends on content and not
  // on the pointer.
  EXPECT_EQ(StoneSort::Ascending(red1, stone(42001)), 0);
  EXPECT_LT(StoneSort::Ascending(nullptr, red1), 0) << "a missing record sorts first going up";
  EXPECT_GT(StoneSort::Descending(nullptr, red1), 0) << "and last going down";
}

TEST(StoneOrder, ATutorialStoneComesFirstWhicheverWayTheListRuns) {
  // The tutorial stone has the highest grade of the three, so in the ascending order only its mark
  // can put it ahead of 42001.
  const auto taught = stone(42004, 3), plain = stone(42001, -1), unmarked = stone(42002, 0);
  for (const auto& compare : {StoneSort::TutorialAscending, StoneSort::TutorialDescending}) {
    EXPECT_LT(compare(taught, plain), 0);
    EXPECT_GT(compare(plain, taught), 0);
  }
  EXPECT_LT(StoneSort::TutorialAscending(plain, unmarked), 0) << "-1 and 0 go by grade";
  EXPECT_GT(StoneSort::TutorialDescending(plain, unmarked), 0);
}

TEST(StoneOrder, AStoneTypeIsItsHundred) {
  EXPECT_EQ(Global::GetStoneType(42150), 42100);
  // Ids outside the stone range give -1 rather than a rounded hundred; 42400 is refused although
  // it is a whole hundred itself.
  EXPECT_EQ(Global::GetStoneType(41999), -1);
  EXPECT_EQ(Global::GetStoneType(42400), -1);
}

TEST_F(GearWidgets, AToastGrowsFromItsMiddleAndEndsExactlyWhereItStood) {
  auto& toast = Node::create("toast").add<UIObject>();
  toast.rect = {0, 520, 640, 70};
  int ends = 0;
  BothwayExtendAnim::StartAnim(&toast, BothwayExtendAnim::ExtendStyle::UpDown, 0.5f, [&] { ++ends; });
  // The height collapses inside StartAnim itself, before any step has run.
  EXPECT_EQ(toast.rect.height, 0);
  step(10);
  EXPECT_EQ(toast.rect.width, 640);
  // The growth is linear: 70 units in 0.5 seconds is 140 a second, multiplied by the time of ten
  // steps. The middle stays at 520 + 35 = 555 meanwhile.
  EXPECT_NEAR(toast.rect.height, 140 * 10 * engine::clock::fixedStep, 2);
  EXPECT_NEAR(toast.rect.y + toast.rect.height / 2, 555, 0.01);
  step(40);
  // This comparison is exact, so the last step has to land on the original rectangle without any
  // rounding left over.
  EXPECT_EQ(toast.rect, Rect(0, 520, 640, 70));
  EXPECT_EQ(ends, 1);
}

TEST_F(GearWidgets, StartingAgainReplacesTheRunningExtensionAndItsEnd) {
  auto& page = Node::create("page").add<UIObject>();
  page.rect = {0, 170, 640, 600};
  int first = 0, second = 0;
  BothwayExtendAnim::StartAnim(&page, BothwayExtendAnim::ExtendStyle::FourWay, 0.6f, [&] { ++first; });
  step(5);
  // Taken while the first extension is still running. A caller that wants the full 640 by 600
  // after a restart has to put the rectangle back before calling StartAnim again.
  const Rect grown = page.rect;
  BothwayExtendAnim::StartAnim(&page, BothwayExtendAnim::ExtendStyle::FourWay, 0.6f, [&] { ++second; });
  step(60);
  // The replaced extension drops its callback: it is called neither at the restart nor later.
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(page.rect, grown) << "the second start takes the rectangle of the moment as its full size";
}

TEST_F(GearWidgets, TheArcRisesOnceFoldsOnceAndStopsFoldedWithoutReporting) {
  auto& arc = Node::create("arc").add<ArcSelectControl>();
  arc.rect = {0, 756, 640, 0};
  arc.Init();
  int reported = 0;
  arc.OnTouchEnd = [&](int) { ++reported; };
  arc.StartAnim();
  EXPECT_EQ(arc.GetState(), ArcSelectControl::State::Expand);
  arc.StartAnim();
  EXPECT_EQ(arc.GetState(), ArcSelectControl::State::Expand) << "a second start while rising changes nothing";
  // The limit of 100 turns a panel that never settles into a failed assertion below instead of an
  // endless loop.
  for (int i = 0; i < 100 && arc.GetState() != ArcSelectControl::State::ExpandStill; ++i) {
    step();
    arc.Update();
  }
  ASSERT_EQ(arc.GetState(), ArcSelectControl::State::ExpandStill);
  EXPECT_FLOAT_EQ(arc.rect.y + arc.rect.height, 756) << "the panel rises from its base line";
  // Stop folds the panel within the call, with no steps in between, and OnTouchEnd is not called
  // for it.
  arc.Stop();
  EXPECT_EQ(arc.GetState(), ArcSelectControl::State::FoldStill);
  EXPECT_EQ(arc.rect.height, 0);
  EXPECT_EQ(reported, 0);
  EXPECT_EQ(ArcSelectControl::Destination(4), Rect(417, 17, 100, 100));
}

TEST_F(GearWidgets, TheMaterialSlotsRiseIntoPlaceAsTheyOpenAndSinkAsTheyFold) {
  auto& tab = engine::templates::instantiate("Prefabs/Gear/LevelUpTab");
  auto* found = tab.find("armPanel/selectionGroup");
  ASSERT_TRUE(found);
  auto& group = *found->get<ArmSelectionGroup>();
  group.Init(nullptr, {}, nullptr);
  // Y grows downwards, so the open place is the folded one minus the offset.
  const float folded = group.contentBasePos.y, open = folded - group.contentOffsetY;
  // With a zero offset the slots would not move, and the sorted checks below would pass without
  // proving anything.
  ASSERT_GT(group.contentOffsetY, 0) << "the template moves the slots";
  EXPECT_FLOAT_EQ(group.Content_con->rect.y, folded);
  // Records the slots' y after each update until the wanted state is reached. The group must not
  // be in that state yet, or the list stays empty and the callers' places.back() has nothing to
  // read.
  const auto run = [&](ArmSelectionGroup::State until) {
    std::vector<float> places;
    for (int i = 0; i < 100 && group.GetState() != until; ++i) {
      step();
      group.Update();
      places.push_back(group.Content_con->rect.y);
    }
    return places;
  };
  group.ClickSelection();
  EXPECT_EQ(group.GetState(), ArmSelectionGroup::State::Expand);
  group.ClickSelection();
  EXPECT_EQ(group.GetState(), ArmSelectionGroup::State::Expand) << "a press while it moves does nothing";
  auto places = run(ArmSelectionGroup::State::ExpandStill);
  ASSERT_EQ(group.GetState(), ArmSelectionGroup::State::ExpandStill);
  // Equal neighbours also count as sorted, so a step without movement is allowed but a step back
  // down is not.
  EXPECT_TRUE(std::ranges::is_sorted(places, std::greater<>())) << "it only rises";
  EXPECT_FLOAT_EQ(places.back(), open);
  EXPECT_EQ(group.btnSelect->txt, Datas::getArString("Common.Cancel"));
  const Rect buttons = group.Btn_con->rect;
  group.ClickSelection();
  places = run(ArmSelectionGroup::State::FoldStill);
  EXPECT_TRUE(std::ranges::is_sorted(places)) << "it only sinks";
  EXPECT_FLOAT_EQ(places.back(), folded);
  EXPECT_EQ(group.Btn_con->rect, buttons) << "the buttons stand still in this layout";
  EXPECT_EQ(group.btnSelect->txt, Datas::getArString("Common.Select"));
}

}  // namespace
}  // namespace vellgard
