/*
 * Plays turns, flips, a zoom, a spinning light and a flashing label, and checks their angles,
 * alpha and end. Effects that take time are moved on by hand: the fixture steps one frame and then
 * calls their update, so a number of frames stands for a length of time, fifty to the second. An
 * effect is set up first, then played, and some are sent back afterwards.
 */
#include "tests/ui/MenuScene.h"
#include "ui/animation/AnimatedLabels.h"
#include "ui/animation/Effects.h"

namespace vellgard {
namespace {

class Effects : public MenuScene {
 protected:
  void SetUp() override {
    setUpMenus({});
    step();
  }

  static UIObject& widget() { return Node::create("widget").add<UIObject>(); }
  // The step comes before the work, so each update sees a clock that has already moved on.
  static void run(int frames, const std::function<void()>& work) {
    for (int i = 0; i < frames; ++i) {
      step();
      work();
    }
  }
};

TEST_F(Effects, AnInstantTurnHasEndedAsSoonAsItIsPlayed) {
  Rotate turn;
  turn.init(&widget(), Rotate::RotateType::ROTATE_INSTANT, Rotate::RotateDirection::CLOCKWISE, 0, 180);
  EXPECT_EQ(turn.currentAngle(), 180) << "an instant turn rests at its end";
  turn.playEffect();
  EXPECT_TRUE(turn.isFinish());
  EXPECT_EQ(turn.currentAngle(), 180);
  turn.revertEffect();
  EXPECT_TRUE(turn.isFinish());
  EXPECT_EQ(turn.currentAngle(), 0);
}

// It turns in jumps a little more than a tenth of a second apart, and rests exactly on its bound.
TEST_F(Effects, ATurnJumpsStopsOnItsBoundAndGoesBack) {
  Rotate turn;
  turn.init(&widget(), Rotate::RotateType::ROTATE_ANGLE, Rotate::RotateDirection::ANTI_CLOCKWISE, 20, 20);
  turn.rotateMultiple = 50;
  turn.playEffect();
  std::vector<float> angles{turn.currentAngle()};
  run(30, [&] {
    turn.updateEffect();
    if (turn.currentAngle() != angles.back()) angles.push_back(turn.currentAngle());
  });
  // Only changes are recorded, so three angles mean the start and two jumps. The first jump covers
  // at least 15 of the 20 degrees; the second would overshoot and is held at 0.
  ASSERT_EQ(angles.size(), 3u);
  EXPECT_LE(angles[1], 20 - 15);
  EXPECT_EQ(angles[2], 0);
  EXPECT_TRUE(turn.isFinish());

  turn.revertEffect();
  EXPECT_FALSE(turn.isFinish());
  run(30, [&] { turn.updateEffect(); });
  EXPECT_EQ(turn.currentAngle(), 20);
  EXPECT_TRUE(turn.isFinish());
}

TEST_F(Effects, ALoopingTurnWrapsPastAFullCircle) {
  Rotate spin;
  spin.init(&widget(), Rotate::RotateType::LOOP, Rotate::RotateDirection::CLOCKWISE, 0, 0);
  spin.playEffect();
  float highest = 0;
  // The highest angle is kept because the last one proves little: 600 degrees in all would end
  // near 240. A failed ASSERT leaves only this lambda, and the remaining frames still run.
  run(100, [&] {
    spin.updateEffect();
    highest = std::max(highest, spin.currentAngle());
    ASSERT_GE(spin.currentAngle(), 0);
    ASSERT_LT(spin.currentAngle(), 360);
  });
  EXPECT_GT(highest, 300) << "two seconds at 300 degrees a second go round more than once";
  EXPECT_FALSE(spin.isFinish());
}

TEST_F(Effects, AFlipWithoutABackEndsAtTheEdge) {
  Turnover flip;
  flip.init(&widget(), nullptr, false);
  flip.playEffect();
  EXPECT_FALSE(flip.isFinish());
  run(3, [&] { flip.updateEffect(); });  // pi/2 at 30 radians a second is less than three steps
  EXPECT_TRUE(flip.isFinish());
  flip.revertEffect();
  EXPECT_FALSE(flip.isFinish()) << "a finished flip can be turned back";
}

TEST_F(Effects, AZoomStopsOneStepAfterItsBound) {
  Scale zoom;
  zoom.init(&widget(), true, 1, 2);
  zoom.playEffect();
  // The loop gives up at 200 steps, so a zoom that never ends fails the count instead of hanging
  // the test.
  int steps = 0;
  while (!zoom.isFinish() && steps < 200) run(1, [&] { zoom.updateEffect(), ++steps; });
  EXPECT_EQ(steps, 51) << "fifty steps of a fiftieth of a second reach the bound, the next one notices";
}

// Hidden twelve seconds, two to come, three shown, two to go, and again.
TEST_F(Effects, ASpinningLightComesAndGoesOnItsPeriod) {
  auto& light = Node::create("light").add<RotateUI>();
  light.InitSpeed(32, 1);
  light.SetPeriod();
  // Times add up from call to call: the checks fall at 11.9, 13, 15, 18 and 19.5 seconds. So 13 is
  // halfway through the fade from 12 to 14, and 18 halfway through the one from 17 to 19. Rounding
  // keeps a quotient just under a whole number from losing a frame.
  const auto at = [&](float seconds) {
    run(static_cast<int>(std::lround(seconds / engine::clock::fixedStep)), [&] { light.Update(); });
    return std::pair{light.visible, light.alpha};
  };
  EXPECT_EQ(at(11.9f), std::pair(false, 0.f));
  const auto [fadingIn, halfIn] = at(1.1f);
  EXPECT_TRUE(fadingIn);
  EXPECT_NEAR(halfIn, 0.5f, 0.02f);
  EXPECT_EQ(at(2.f), std::pair(true, 1.f));
  const auto [fadingOut, halfOut] = at(3.f);
  EXPECT_TRUE(fadingOut);
  EXPECT_NEAR(halfOut, 0.5f, 0.02f);
  EXPECT_EQ(at(1.5f), std::pair(false, 0.f)) << "the period starts again hidden";
}

TEST_F(Effects, AFlashWithAnAlphaAboveOneDoesNothing) {
  auto& label = Node::create("flash").add<FlashLabel>();
  label.Init();
  label.Begin(0, 1.2f, 1);
  EXPECT_EQ(label.Screenplay().GetState(), IScreenplay::State::None);
  // The second argument is the alpha that is checked: 1 itself passes, and the 2 after it does no
  // harm. The refused call before does not keep the label from starting now.
  label.Begin(0.2f, 1, 2);
  EXPECT_NE(label.Screenplay().GetState(), IScreenplay::State::None);
}

}  // namespace
}  // namespace vellgard
