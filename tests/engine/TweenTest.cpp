/*
 * Checks timed moves of a node, started directly or described by template data, by running a fixed
 * number of frames and reading where the node stands.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Tweener.h"
#include "tests/support/WidgetStage.h"

namespace engine {
namespace {

using TweenTest = vellgard::WidgetStage;

TEST_F(TweenTest, ANewMoveReplacesTheLastAndEndsExactly) {
  Node& node = Node::create("mover");
  std::string finished;
  tween::moveTo(node, {100, 0, 0}, 1, Ease::Linear, [&] { finished += "first"; });
  // Ten frames take a one-second linear move half way, so a frame counts as 0.05 seconds.
  frames(10);
  EXPECT_NEAR(node.position().x, 50, 0.01);
  tween::moveTo(node, {0, 30, 0}, 1, Ease::OutExpo, [&] { finished += "second"; });
  frames(25);
  EXPECT_EQ(node.position(), Vec3(0, 30, 0));
  EXPECT_EQ(finished, "second");
  EXPECT_FALSE(tween::isRunning(node));
}

TEST_F(TweenTest, ATweenerWaitsPlaysOnceAndCanRunBack) {
  Node& node = templates::build(
      Data::parse("{type: PositionTweener, from: [0, 0], to: [10, 0], duration: 0.5, delay: 0.5}", "test"));
  auto& tweener = *node.get<Tweener>();
  int finishes = 0;
  tweener.onFinished.set([&] { ++finishes; });
  // Nine frames are 0.45 seconds, still within the half-second delay.
  frames(9);
  EXPECT_EQ(node.position().x, 0);
  frames(30);
  EXPECT_EQ(node.position().x, 10);
  tweener.play(false);
  frames(30);
  EXPECT_EQ(node.position().x, 0);
  EXPECT_EQ(finishes, 2);
}

}  // namespace
}  // namespace engine
