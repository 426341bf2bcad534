#include "engine/panes/PaneControls.h"
#include "engine/panes/PaneScrollView.h"
#include "tests/support/ClickCounter.h"
#include "tests/support/WidgetStage.h"

namespace engine {
namespace {

/// One very long button in a scroll view.
class PaneWidgetTest : public vellgard::WidgetStage {
 protected:
  PaneWidgetTest() { frames(); }

  Node& root = templates::build(Data::parse(R"(
type: PaneCamera
automatic: true
children:
  view:
    type: PaneScrollView
    rect: [0, 0, 640, 600]
    children: {row: {type: PaneButton, rect: [0, 0, 640, 9000], components: [{type: ClickCounter}]}}
)",
                                            "test"));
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

}  // namespace
}  // namespace engine
