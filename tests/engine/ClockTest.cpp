// The frame clock's ambient pace: which frames a slow ambient motion steps in, and by how much.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/Clock.h"

namespace engine {
namespace {

/// Starts from an ambient step, with nothing gathered towards the next.
void freshAmbientPace() {
  clock::setTimeScale(1);
  clock::beginFrame(1);
  ASSERT_GE(clock::ambientDeltaTime(), 1);
}

TEST(AmbientPace, StepsEvenlyAtTheRateWhateverTheFrameRateAndLosesNoTime) {
  struct Case {
    double frame;
    int stepEvery;  ///< Frames to a step.
  };
  for (const Case c : {Case{1.0 / 20, 2}, Case{1.0 / 60, 6}, Case{1.0 / 30, 3}, Case{1.0 / 10, 1}, Case{0.25, 1}}) {
    SCOPED_TRACE(c.frame);
    freshAmbientPace();
    double moved = 0;
    for (int frame = 1; frame <= 60; ++frame) {
      clock::beginFrame(c.frame);
      const float step = clock::ambientDeltaTime();
      moved += step;
      if (frame % c.stepEvery == 0)
        EXPECT_NEAR(step, c.frame * c.stepEvery, 1e-5) << "frame " << frame;
      else
        EXPECT_EQ(step, 0) << "frame " << frame;
    }
    EXPECT_NEAR(moved, 60 * c.frame, 1e-4);
  }
}

TEST(AmbientPace, FramesOfUnevenLengthStepNearTheRateAndLoseNoTime) {
  freshAmbientPace();
  double passed = 0, moved = 0;
  for (int frame = 0; frame < 200; ++frame) {
    const double length = frame % 3 == 0 ? 0.07 : 0.04;  // a frame late now and then
    clock::beginFrame(length);
    passed += length;
    const float step = clock::ambientDeltaTime();
    moved += step;
    // No step falls more than half a frame before its time, nor a frame after it.
    if (step > 0) {
      EXPECT_GE(step, 1 / clock::ambientRate - length / 2 - 1e-5) << "frame " << frame;
      EXPECT_LT(step, 1 / clock::ambientRate + length) << "frame " << frame;
    }
  }
  EXPECT_GE(passed - moved, -1e-4);
  EXPECT_LT(passed - moved, 1 / clock::ambientRate);  // what is still gathered towards the next step
}

TEST(AmbientPace, StandsStillWhileTimeDoes) {
  freshAmbientPace();
  clock::setTimeScale(0);
  for (int frame = 0; frame < 10; ++frame) {
    clock::beginFrame(0.05);
    EXPECT_EQ(clock::ambientDeltaTime(), 0);
  }
  clock::setTimeScale(1);
  clock::beginFrame(0.05);
  EXPECT_EQ(clock::ambientDeltaTime(), 0);
  clock::beginFrame(0.05);
  EXPECT_NEAR(clock::ambientDeltaTime(), 0.1, 1e-6);
}

}  // namespace
}  // namespace engine
