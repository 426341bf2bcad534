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

}  // namespace
}  // namespace engine
