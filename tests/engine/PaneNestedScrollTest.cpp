/*
 * Builds a vertical list holding a horizontal strip and checks which of the two a drag or wheel
 * turn moves, reading the answer from their clip offsets. The scene is built and run before each
 * test, whose touches start inside the strip, so both views could claim them. The last test
 * destroys the touched widget mid-drag and watches the log for exceptions.
 */
#include <gmock/gmock.h>

#include "engine/panes/PaneScrollView.h"
#include "engine/runtime/Log.h"
#include "tests/support/WidgetStage.h"

namespace engine {
namespace {

/// A list that runs down, of rows that each carry a strip of icons that runs across, as a rally's members do.
class PaneNestedScrollTest : public vellgard::WidgetStage {
 protected:
  PaneNestedScrollTest() { frames(); }

  // Each view overflows along its own axis only: 3000 in 600 down, 4000 in 640 across. The strip
  // covers y 100 to 400.
  Node& root = templates::build(Data::parse(R"(
type: PaneCamera
automatic: true
children:
  list:
    type: PaneScrollView
    rect: [0, 0, 640, 600]
    children:
      row:
        type: PaneWidget
        rect: [0, 0, 640, 3000]
        children:
          strip:
            type: PaneScrollView
            movement: Horizontal
            rect: [0, 100, 640, 300]
            children: {icons: {type: PaneButton, rect: [0, 0, 4000, 300]}}
)",
                                            "test"));
  // Must stay declared after root, since members initialise in declaration order and this searches
  // the built tree.
  PaneScrollView& list = *root.findDescendant("list")->get<PaneScrollView>();
  PaneScrollView& strip = *root.findDescendant("strip")->get<PaneScrollView>();

  void drag(Vec2 from, Vec2 to) {
    press(from);
    move((from + to) / 2.0f);
    move(to);
    release(to);
    frames(60);
  }
};

TEST_F(PaneNestedScrollTest, ADragUpOrDownOnTheStripScrollsTheList) {
  drag({300, 350}, {300, 50});
  // The sign of the vertical offset is left open; only the distance counts.
  EXPECT_GT(std::abs(list.clipOffset().y), 100);
  EXPECT_EQ(strip.clipOffset().x, 0);
}

TEST_F(PaneNestedScrollTest, ADragAcrossTheStripScrollsTheStripAlone) {
  drag({600, 250}, {100, 250});
  EXPECT_GT(strip.clipOffset().x, 100);
  EXPECT_EQ(list.clipOffset().y, 0);
}

TEST_F(PaneNestedScrollTest, TheWheelOverTheStripScrollsTheList) {
  Input::postWheel({300, 250}, -2);
  frames(40);
  EXPECT_GT(std::abs(list.clipOffset().y), 100);
  EXPECT_EQ(strip.clipOffset().x, 0);
}

TEST_F(PaneNestedScrollTest, ADragGoesOnWhenTheWidgetThatItBeganOnIsGone) {
  // A purchase may close the pane under a finger that is still down.
  std::vector<std::string> exceptions;
  const int listener = log::listen([&](log::Level level, std::string_view message) {
    if (level == log::Level::Exception) exceptions.emplace_back(message);
  });
  press({300, 350});
  frames();
  // The finger is still down here, so the later moves and release belong to a press whose widget
  // is gone.
  destroy(root.findDescendant("icons"));
  frames();
  move({300, 200});
  move({300, 50});
  release({300, 50});
  frames(60);
  // The listener holds a reference to the local vector, so it must go before the test returns.
  log::unlisten(listener);
  EXPECT_THAT(exceptions, testing::IsEmpty());
}

}  // namespace
}  // namespace engine
