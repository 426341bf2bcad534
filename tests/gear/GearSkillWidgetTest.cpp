// The gear's grid of skill lines: lines are added, changed and removed by their place, and places it lacks are
// ignored.
#include <gtest/gtest.h>

#include "app/Datas.h"
#include "gear/views/GearWidgets.h"
#include "tests/support/Sandbox.h"

namespace vellgard::Views::Gear::Views {
namespace {

// Each test fills a grid of its own, built from a small layout text, and looks at the rows the
// grid makes. Sandbox supplies the building of the layout and the running of frames.
class GearSkillWidgetTest : public Sandbox {
 protected:
  // Every call builds another grid, so a test calls this once and keeps the reference. The text
  // names the row template and binds the grid field to the child pane called lines.
  GearSkillWidget& grid() {
    return *build(R"(
type: GearSkillWidget
attributeViewPrefab: Prefabs/gear/views/GearAttributeWidget
grid: "@lines"
children: {lines: {type: PaneGrid, rect: [0, 0, 540, 300], columns: 2, cell: [270, 56]}}
)")
                .get<GearSkillWidget>();
  }
  // Rows are found by their order among the pane's children, so this also checks that a line's
  // place and its child order agree, after changes and removals too.
  static GearAttributeWidget& line(GearSkillWidget& skills, std::size_t index) {
    return *skills.grid->node().children().at(index)->get<GearAttributeWidget>();
  }
};

TEST_F(GearSkillWidgetTest, LinesAreKeptByTheirPlace) {
  auto& skills = grid();
  skills.RemoveGridItem(0);
  skills.RemoveGridItem(-1);
  skills.RefreshGridItem(-1, GearAttributeType::Load, "4.44%", false);
  EXPECT_EQ(skills.Count(), 0) << "an empty grid ignores places it lacks";
  skills.AddGridItem(GearAttributeType::Attack, "1.11%", true);
  skills.AddGridItem(GearAttributeType::Speed, "2.22%", false);
  ASSERT_EQ(skills.Count(), 2);
  skills.RefreshGridItem(0, GearAttributeType::Life, "3.33%", true);
  EXPECT_EQ(line(skills, 0).AttributeType(), GearAttributeType::Life);
  EXPECT_EQ(line(skills, 0).AttributeValue(), "3.33%");
  EXPECT_FALSE(line(skills, 1).IsAttributeEnabled());
  // With two lines the places are 0 and 1, so 2 is the first place past the end; the last line
  // must stay as it was.
  skills.RefreshGridItem(2, GearAttributeType::Load, "4.44%", false);
  EXPECT_EQ(line(skills, 1).AttributeValue(), "2.22%") << "no line at place 2";
  skills.RemoveGridItem(skills.Count() - 1);
  ASSERT_EQ(skills.Count(), 1);
  EXPECT_EQ(line(skills, 0).AttributeValue(), "3.33%");
  skills.ClearGridItems();
  EXPECT_EQ(skills.Count(), 0);
}

// A line made while its screen is being shown is drawn in that same frame, before any update has run.
TEST_F(GearSkillWidgetTest, ANewLineNamesItsKindBeforeItsFirstFrame) {
  auto& skills = grid();
  // One frame passes first, so that the lines below join a grid already on screen instead of being
  // set up along with it.
  frames(1);
  skills.AddGridItem(GearAttributeType::Life, "3.33 %", false);
  skills.AddGridItem(GearAttributeType::Invalid, "7", true);
  // Reads the labels themselves, not the values the row stores, because the labels are what a
  // frame draws.
  const auto texts = [&](std::size_t index) {
    const GearAttributeWidget& row = line(skills, index);
    return std::pair(row.typeLabel->text, row.valueLabel->text);
  };
  using Texts = std::pair<std::string, std::string>;
  EXPECT_EQ(texts(0), Texts(Datas::getArString("Gear.EquipmentAttributeLife"), "3.33 %"));
  EXPECT_EQ(texts(1), Texts(Datas::getArString("Gear.EquipmentAttributeInvalid"), "7"))
      << "a kind the game does not know";
  frames(2);
  EXPECT_EQ(texts(0).first, Datas::getArString("Gear.EquipmentAttributeLife"));
  // An enabled line keeps the value colour of its template, a disabled one greys it.
  EXPECT_EQ(line(skills, 0).valueLabel->style.normal.textColor, line(skills, 0).valueLabelDisabledColor);
  EXPECT_EQ(line(skills, 1).valueLabel->style.normal.textColor,
            skills.attributeViewPrefab->valueLabel->style.normal.textColor);
}

TEST_F(GearSkillWidgetTest, AColourListWithoutTheKindGivesWhite) {
  const std::vector<Color> two{{1, 0, 0, 1}, {0, 1, 0, 1}};
  // The kind serves as the index into the list: Attack takes the second colour, while Life lies
  // past the end of two.
  EXPECT_EQ(GearAttributeWidget::GetColorFromList(two, GearAttributeType::Life), (Color{1, 1, 1, 1}));
  EXPECT_EQ(GearAttributeWidget::GetColorFromList(two, GearAttributeType::Attack), (Color{0, 1, 0, 1}));
}

}  // namespace
}  // namespace vellgard::Views::Gear::Views
