// A campaign score as text or as digit pictures: shown at once, or counted up frame by frame.
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "pve/screens/PVEScore.h"
#include "tests/support/WidgetStage.h"
#include "ui/widgets/Label.h"

namespace vellgard {
namespace {

class ScoreCount : public WidgetStage {
 protected:
  ScoreCount() {
    engine::Screen::setFrameRate(20);
    digit.SetVisible(false);
    score.numberPrefab = Ref<Label>(&digit);
    score.test2 = Ref<Label>(&text);
  }
  ~ScoreCount() override { engine::Screen::setFrameRate(kDefaultFrameRate); }

  /// The digits that the places show, left to right; places without a picture are left out.
  std::string shown() const {
    std::string digits;
    for (const Ref<Label>& place : score.Numbers)
      if (place->image) digits += place->image.name().back();
    return digits;
  }

  static constexpr int kDefaultFrameRate = 60;
  Label& digit = Node::create("digit").add<Label>();
  Label& text = Node::create("text").add<Label>();
  PVEScore& score = add<PVEScore>({0, 0, 560, 52});
};

TEST_F(ScoreCount, ACountUpAddsAWholeStepEachFrameAndStopsAtItsTarget) {
  score.baseTime = 1;
  score.Init(PVEScore::txtNum);
  score.setValue(0);
  EXPECT_EQ(text.txt, "0");
  score.setScore(1000);
  EXPECT_FLOAT_EQ(score.numPerFrame, 51);  // 1000 / 1 s / 20 frames, and one more
  score.Begin();
  int counted = 0;
  for (; score.isBegin && counted < 100; ++counted) frames();
  EXPECT_EQ(counted, 20);
  EXPECT_EQ(score._CurScore, 1000);
  EXPECT_EQ(text.txt, "1,000");

  // A value set while counting stops the count at once.
  score.setScore(5000);
  score.Begin();
  frames();
  score.setValue(1200);
  frames();
  EXPECT_FALSE(score.isBegin);
  EXPECT_EQ(score._CurScore, 1200);
}

TEST_F(ScoreCount, DigitPicturesShowTheValueLeftAlignedAndNothingForZeroOrTooManyDigits) {
  score.InitBigNumber(23, 34, 52, PVEScore::imageNumBig);
  score.Init(PVEScore::imageNumBig);
  ASSERT_EQ(score.Numbers.size(), 18u);
  EXPECT_FLOAT_EQ(score.Numbers[1]->rect.x, 23);

  struct Case {
    std::uint64_t value;
    const char* digits;
  };
  for (const Case& c : {Case{0, ""}, Case{7, "7"}, Case{1234, "1234"}, Case{1'000'000'000'000'000'000u, ""}}) {
    score.setValue(c.value);
    EXPECT_EQ(shown(), c.digits) << c.value;
  }

  // On its way up the number is padded to the width of its target.
  score.baseTime = 1;
  score.setValue(0);
  score.setScore(1234);
  score.Begin();
  frames();
  EXPECT_EQ(shown(), "0063");  // 1234 / 20 frames, rounded, and one more
}

}  // namespace
}  // namespace vellgard
