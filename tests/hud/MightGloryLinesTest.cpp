#include "hud/MightGloryLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "tests/support/WidgetStage.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

using Lines = MightGloryLines;
using MightGloryMotion = WidgetStage;

/// Frame times that repeat for as long as the lines are stepped.
std::vector<float> repeated(std::vector<float> pattern, float seconds) {
  std::vector<float> frames;
  for (float total = 0; total < seconds;)
    for (float frame : pattern) {
      frames.push_back(frame);
      total += frame;
    }
  return frames;
}

/// Steps the two lines through three turns of frames and holds each frame to the motion of a line at its speed: the
/// one that leaves goes up from its rest and is hidden in the first frame that takes it to the exit, the one that
/// comes in rises from below and stops where the other rested, neither jumping back nor going past it.
TEST_F(MightGloryMotion, EachFrameIsWhereTheLinesSpeedTakesThem) {
  struct Case {
    const char* name;
    std::vector<float> frames;
  };
  constexpr float kLong = 3 * (Lines::displayTime + 1);
  const std::vector<Case> cases{
      {"20 a second", repeated({1.f / 20}, kLong)},
      {"30 a second", repeated({1.f / 30}, kLong)},
      {"60 a second", repeated({1.f / 60}, kLong)},
      {"uneven", repeated({0.013f, 0.071f, 0.029f, 0.2f, 0.004f, 0.11f}, kLong)},
      {"a hang in each turn", repeated({0.05f, 0.05f, 0.05f, 1.3f, 0.02f, 0.9f, 0.03f}, kLong)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Label& might = add<Label>({0, 0, 166, 25});
    Label& glory = add<Label>({0, 0, 166, 25});
    Lines lines;
    lines.Place(might, glory);

    float resting = 0, moving = 0;
    bool arrived = false;
    int turns = 0;
    for (std::size_t frame = 0; frame < c.frames.size(); ++frame) {
      SCOPED_TRACE(frame);
      const float time = c.frames[frame];
      const bool mightLeaves = lines.MightLeavesNext();
      Label& leaving = mightLeaves ? might : glory;
      Label& entering = mightLeaves ? glory : might;
      lines.Step(might, glory, time);

      if (lines.MightLeavesNext() != mightLeaves) {
        // The turn ends in the frame after both lines reached their places, and the other line now rests.
        EXPECT_TRUE(arrived);
        ++turns;
        resting = moving = 0;
        arrived = false;
        EXPECT_EQ(entering.rect.y, Lines::kRest);
        EXPECT_TRUE(entering.visible);
        EXPECT_EQ(leaving.rect.y, Lines::moveHeight);
        EXPECT_FALSE(leaving.visible);
        continue;
      }
      EXPECT_FALSE(arrived) << "the turn should have ended a frame after both lines stopped";
      resting += time;
      if (resting <= Lines::displayTime) {
        EXPECT_EQ(leaving.rect.y, Lines::kRest);
        EXPECT_TRUE(leaving.visible);
        EXPECT_EQ(entering.rect.y, Lines::moveHeight);
        EXPECT_FALSE(entering.visible);
        continue;
      }
      moving += time;
      const float travelled = Lines::moveSpeed * moving;
      EXPECT_TRUE(entering.visible);
      EXPECT_NEAR(entering.rect.y, std::max(Lines::moveHeight - travelled, Lines::kRest), 1e-3);
      EXPECT_GE(entering.rect.y, Lines::kRest);
      const bool gone = Lines::kRest - travelled <= Lines::minLimint;
      EXPECT_EQ(leaving.visible, !gone);
      EXPECT_NEAR(leaving.rect.y, gone ? Lines::moveHeight : Lines::kRest - travelled, 1e-3);
      arrived = gone && entering.rect.y == Lines::kRest;
    }
    EXPECT_GE(turns, 3);
    EXPECT_TRUE(lines.MightLeavesNext() == (turns % 2 == 0));
  }
}

/// A frame of the turn in which the entering line reaches its rest leaves it there; the next turn begins after the
/// full rest, counted from the frame that ended the turn.
TEST_F(MightGloryMotion, AtTwentyFramesASecondTheIncomingLineStopsAtItsRest) {
  Label& might = add<Label>({});
  Label& glory = add<Label>({});
  Lines lines;
  lines.Place(might, glory);
  std::vector<float> gloryHeights;
  for (int frame = 0; frame < 80; ++frame) {
    lines.Step(might, glory, 0.05f);
    if (glory.visible) gloryHeights.push_back(glory.rect.y);
  }
  ASSERT_FALSE(gloryHeights.empty());
  // Rising two units a frame from below, it passes no lower than its rest and never turns back down.
  EXPECT_EQ(gloryHeights.front(), 18);
  EXPECT_FLOAT_EQ(*std::ranges::min_element(gloryHeights), Lines::kRest);
  EXPECT_TRUE(std::ranges::is_sorted(gloryHeights, std::greater<>()));
  EXPECT_EQ(gloryHeights.back(), Lines::kRest);
  EXPECT_FALSE(lines.MightLeavesNext());
}

}  // namespace
}  // namespace vellgard
