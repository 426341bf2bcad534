// The gear screens' page switch: how far a drag must go to turn the page, the ends of the sequence, the arrows'
// glides, and that the screen hears of the page only once the copies are gone.
#include "gear_views/KnightTransition.h"

#include "engine/input/Input.h"
#include "tests/ui/MenuScene.h"

namespace vellgard {
namespace {

constexpr float kWidth = 640, kStartX = 400, kY = 480;

class PageSwitch : public MenuScene {
 protected:
  void SetUp() override {
    setUpMenus({});
    step();
    page = &Node::create("page").add<UIObject>();
    transition.Init();
    transition.OnTransitionFinish = [this](double destination) {
      reached.push_back(destination);
      pageShownAtFinish = page->visible;
    };
  }

  void press(float x) {
    engine::Input::postFingerDown(0, {x, kY});
    step();
  }
  void moveTo(float x) {
    engine::Input::postFingerMove(0, {x, kY});
    step();
    transition.InputCurrent();
  }
  /// Steps the transition until the glide has ended, for at most two seconds.
  void glide() {
    for (int i = 0; i < 120 && transition.IsTransiting(); ++i) {
      step();
      transition.Update();
    }
  }
  /// A drag of `fraction` of the screen's width to the left, let go.
  void drag(float fraction, HorizontalTransition::Items pages = {Value(1), Value(2), Value(3)}) {
    press(kStartX);
    transition.Begin(page, std::move(pages));
    moveTo(kStartX - fraction * kWidth);
    engine::Input::postFingerUp(0, {kStartX - fraction * kWidth, kY});
    transition.Finish();
    glide();
  }

  UIObject* page = nullptr;
  KnightTransition transition;
  std::vector<double> reached;
  bool pageShownAtFinish = false;
};

TEST_F(PageSwitch, TurnsThePageOnlyWhenTheDragGoesFarEnough) {
  for (const auto& [fraction, target] : {std::pair{0.15f, 0.0}, {0.25f, 1.0}, {-0.25f, -1.0}, {-0.1f, 0.0}}) {
    reached.clear();
    drag(fraction);
    ASSERT_EQ(reached.size(), 1u) << fraction;
    EXPECT_EQ(reached[0], target) << fraction;
    EXPECT_FALSE(transition.IsTransiting());
    EXPECT_TRUE(pageShownAtFinish) << "the real page is back before the screen changes its page";
  }
}

TEST_F(PageSwitch, FollowsTheFingerAndIgnoresDragsTowardsAMissingPage) {
  press(kStartX);
  transition.MTouchDir(KnightTransition::TouchDir::disableRight);
  transition.Begin(page, {Value(1), Value(2), Value()});
  EXPECT_FALSE(page->visible) << "the copies stand in for the page";
  moveTo(kStartX - 0.3f * kWidth);
  EXPECT_EQ(transition.Position(), 0) << "no next page";
  moveTo(kStartX + 0.1f * kWidth);
  EXPECT_NEAR(transition.Position(), -0.1, 0.01);
  transition.Finish();
  glide();
  EXPECT_EQ(reached, std::vector<double>{0});
  EXPECT_TRUE(page->visible);
}

TEST_F(PageSwitch, AnArrowGlidesToTheNextPageAndASecondTapMidwayKeepsItsCourse) {
  press(kStartX);
  transition.Begin(page, {Value(1), Value(2), Value(3)});
  transition.Finish(2);
  EXPECT_FALSE(transition.IsGliding()) << "no page two away";
  transition.Finish(1);
  EXPECT_TRUE(transition.IsGliding());
  double last = 0;
  for (int i = 0; i < 120 && transition.IsTransiting(); ++i) {
    step();
    transition.Update();
    if (i == 10) {
      // Tapped again halfway: nothing begins, and the glide goes on from where it is.
      transition.Begin(page, {Value(4), Value(5), Value(6)});
      transition.Finish(1);
    }
    if (transition.IsGliding()) {
      EXPECT_GE(transition.Position(), last) << "frame " << i;
      last = transition.Position();
    }
  }
  EXPECT_EQ(reached, std::vector<double>{1});
  EXPECT_GT(last, 0.9);
}

}  // namespace
}  // namespace vellgard
