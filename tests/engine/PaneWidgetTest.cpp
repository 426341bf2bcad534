#include "engine/panes/PaneControls.h"
#include "engine/panes/PaneLayout.h"
#include "engine/panes/PaneScrollView.h"
#include "tests/support/ClickCounter.h"
#include "tests/support/WidgetStage.h"

namespace engine {
namespace {

/// A camera over a scroll view of that rectangle, holding those children, both written as YAML.
Node& scrollScene(const std::string& rect, const std::string& children) {
  const std::string view = "{type: PaneScrollView, rect: " + rect + ", children: " + children + "}";
  return templates::build(Data::parse("{type: PaneCamera, automatic: true, children: {view: " + view + "}}", "test"));
}

/// One very long button in a scroll view.
class PaneWidgetTest : public vellgard::WidgetStage {
 protected:
  PaneWidgetTest() { frames(); }

  Node& root = scrollScene("[0, 0, 640, 600]",
                           "{row: {type: PaneButton, rect: [0, 0, 640, 9000], components: [{type: ClickCounter}]}}");
  PaneScrollView& view = *root.getInTree<PaneScrollView>();
  ClickCounter& counter = *root.getInTree<ClickCounter>();
};

TEST_F(PaneWidgetTest, ADisabledButtonTellsItsNeighboursOfNoClick) {
  tap({100, 100});
  root.getInTree<PaneButton>()->setIsEnabled(false);
  tap({100, 100});
  EXPECT_EQ(counter.clicks, 1);
}

TEST_F(PaneWidgetTest, TheTouchThatStopsAGlideIsNoTap) {
  press({100, 500});
  move({100, 300});
  move({100, 100});
  release({100, 100});
  ASSERT_TRUE(view.isGliding());
  tap({100, 100});
  EXPECT_FALSE(view.isGliding());
  EXPECT_EQ(counter.clicks, 0);
  tap({100, 100});
  EXPECT_EQ(counter.clicks, 1);
}

TEST_F(PaneWidgetTest, TheWheelScrollsOnlyTheViewUnderThePointer) {
  Input::postWheel({100, 800}, -2);
  frames(40);
  EXPECT_EQ(view.clipOffset().y, 0);
  Input::postWheel({100, 100}, -2);
  frames(40);
  EXPECT_LT(view.clipOffset().y, -200);
  Input::postWheel({100, 100}, 8);
  frames(60);
  EXPECT_NEAR(view.clipOffset().y, 0, 0.01);
}

class PaneTableInScrollTest : public vellgard::WidgetStage {};

// A table keeps its padding above its first row; a touch on the list must not clamp that room away, whether the rows
// fill the view or not.
TEST_F(PaneTableInScrollTest, ATouchLeavesThePaddedRowsWhereTheyAre) {
  for (const int rows : {2, 12}) {
    SCOPED_TRACE(rows);
    std::string children;
    for (int row = 0; row < rows; ++row)
      children += "row" + std::to_string(row) + ": {type: PaneButton, rect: [0, 0, 640, 100]}, ";
    Node& root = scrollScene(
        "[0, 100, 640, 600]",
        "{table: {type: PaneTable, rect: [0, 0, 640, 600], padding: [0, 8], children: {" + children + "}}}");
    frames();
    const Node& first = *root.getInTree<PaneTable>()->sortedChildren().front();
    const float before = first.worldMatrix()[3].y;
    tap({320, 690});
    frames(60);
    EXPECT_NEAR(first.worldMatrix()[3].y, before, 0.01);
    destroy(&root);
    frames();
  }
}

// A slider keeps the drags along its track; one across it moves the list that holds it.
TEST_F(PaneTableInScrollTest, ADragAcrossASliderMovesTheListAndOneAlongItMovesTheThumb) {
  Node& root = scrollScene("[0, 0, 640, 600]",
                           "{rest: {type: PaneButton, rect: [0, 300, 640, 3000]}, "
                           "slider: {type: PaneSlider, rect: [40, 100, 560, 60]}}");
  frames();
  auto& view = *root.getInTree<PaneScrollView>();
  auto& slider = *root.getInTree<PaneSlider>();
  const float home = view.clipOffset().y;

  press({320, 130});
  for (const float x : {360, 420, 480, 520}) move({x, 130});
  release({520, 130});
  frames(60);
  EXPECT_NEAR(view.clipOffset().y, home, 0.01) << "a drag along the slider leaves the list";
  EXPECT_NEAR(slider.value(), 0.9f, 0.01) << "and takes the thumb to the finger";

  press({320, 130});
  for (const float y : {110, 80, 50, 30}) move({320, y});
  release({320, 30});
  frames(60);
  EXPECT_GT(std::abs(view.clipOffset().y - home), 50) << "the list follows a drag across the slider";
  destroy(&root);
  frames();
}

// A card of a list's row whose table of lines grows to its rows ends under them, with what stands below the table,
// however often the lines change; more lines than the table was laid out for push all below them down, and what
// stands beside the table keeps its room on the card.
TEST_F(PaneTableInScrollTest, ARowWhoseTableGrowsToItsLinesEndsUnderThem) {
  std::string lines;
  for (int line = 0; line < 7; ++line)
    lines += "line" + std::to_string(line) + ": {type: PaneWidget, rect: [0, 0, 300, 40]}, ";
  const std::string card =
      "card: {type: PaneWidget, rect: [0, 0, 560, 400], children: {"
      "title: {type: PaneLabel, rect: [16, 16, 300, 60]},"
      "side: {type: PaneLabel, rect: [332, 100, 200, NOTE]},"
      "frame: {type: PaneWidget, rect: [8, 92, 316, 232], children: {"
      "lines: {type: PaneTable, rect: [8, 8, 300, 216], padding: [0, 4], growsToRows: true, children: {" +
      lines + "}}}}, buy: {type: PaneButton, rect: [396, 330, 148, 60]}}}";
  struct Case {
    int note, lines;
    float card, frame, buy;
  };
  // Each line takes 48: the table was laid out for 4.5 of them. A note beside the table down to 220 keeps the card
  // from ending above it, and one that reaches below the table keeps the card whole.
  for (const Case& c :
       {Case{40, 1, 232, 64, 162}, Case{40, 3, 328, 160, 258}, Case{40, 7, 520, 352, 450}, Case{120, 1, 304, 136, 234},
        Case{120, 3, 328, 160, 258}, Case{300, 1, 400, 232, 330}, Case{300, 7, 520, 352, 450}}) {
    SCOPED_TRACE(std::to_string(c.note) + " " + std::to_string(c.lines));
    std::string yaml = card;
    yaml.replace(yaml.find("NOTE"), 4, std::to_string(c.note));
    Node& root = scrollScene("[0, 0, 640, 900]", "{rows: {type: PaneTable, rect: [0, 0, 560, 900], children: {" + yaml +
                                                     ", next: {type: PaneWidget, rect: [0, 0, 560, 50]}}}}");
    frames();
    auto* table = root.findDescendant("lines")->get<PaneTable>();
    // Lines come and go as the row is filled again, as a card of the store is.
    for (const int shown : {7, c.lines, 2, c.lines}) {
      int line = 0;
      for (Node* child : table->node().children()) child->setActive(line++ < shown);
      table->reposition();
      root.findDescendant("rows")->get<PaneTable>()->reposition();
    }
    const Node& rows = *root.findDescendant("rows");
    const auto top = [&](const char* name) {
      const Node& node = *rows.findDescendant(name);
      return PaneWidget::boundsOf(*rows.findDescendant("card"), rows)->max.y -
             node.get<PaneWidget>()->extent().transformed(PaneWidget::spaceMatrix(node, rows)).max.y;
    };
    const auto height = [&](const char* name) { return rows.findDescendant(name)->get<PaneWidget>()->size.y; };
    EXPECT_NEAR(height("card"), c.card, 0.01);
    EXPECT_NEAR(height("frame"), c.frame, 0.01);
    EXPECT_NEAR(top("frame"), 92, 0.01);
    EXPECT_NEAR(top("lines"), 100, 0.01);
    EXPECT_NEAR(top("line0"), 104, 0.01);
    EXPECT_NEAR(top("title"), 16, 0.01);
    EXPECT_NEAR(top("side"), 100, 0.01);
    EXPECT_NEAR(top("buy"), c.buy, 0.01);
    // The next row of the list follows the card.
    EXPECT_NEAR(top("next"), c.card, 0.01);
    destroy(&root);
    frames();
  }
}

}  // namespace
}  // namespace engine
