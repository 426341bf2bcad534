/*
 * Runs widget animations frame by frame and checks where they come to rest and how often they
 * report it. Floating labels and whatever is begun by a StartAnim move with the frames alone.
 * Screenplays, effects, the tip bar and the tab bar need their update called, which the tests do
 * through the work handed to run. The carousel needs no frames, as only its arithmetic is checked.
 */
#include "tests/ui/MenuScene.h"
#include "ui/animation/AnimatedLabels.h"
#include "ui/animation/ComponentAnimations.h"
#include "ui/animation/Screenplays.h"
#include "ui/menus/HorizontalTransition.h"
#include "ui/menus/TipBar.h"
#include "ui/menus/ToolBar.h"

namespace vellgard {
namespace {

class Animation : public MenuScene {
 protected:
  void SetUp() override {
    setUpMenus({});
    step();
  }

  // The node owns the widget, so the reference is good only until that node is destroyed.
  template <class T>
  static T& make() {
    return Node::create("widget").add<T>();
  }
  /// Frames in which `work` plays the owner's part.
  static void run(int frames, const std::function<void()>& work) {
    // The frame goes first, so the work already sees the clock moved on.
    for (int i = 0; i < frames; ++i) {
      step();
      work();
    }
  }
};

TEST_F(Animation, AComposedScreenplayRepeatsAChildAndFinishesOnce) {
  int childRuns = 0, finishes = 0;
  const auto child = std::make_shared<IScreenplay>();
  child->OnPlayFinish = [&](IScreenplay&) { ++childRuns; };
  IComposedScreenplay sequence;
  sequence.OnFinish = [&] { ++finishes; };
  // The same object is added three times, so the sequence must start it afresh for each turn; a
  // child left in its finished state would not count three runs.
  for (int i = 0; i < 3; ++i) sequence.Add(child);
  sequence.Begin(0, 0, 0);
  // The sequence is still under way after 14 frames and over by 20. The single finish shows that
  // the spare updates do not report again.
  run(14, [&] { sequence.Update(); });
  EXPECT_EQ(finishes, 0);
  run(6, [&] { sequence.Update(); });
  EXPECT_EQ(childRuns, 3);
  EXPECT_EQ(finishes, 1);
}

// A pull too weak for the lever's stroke gives it no speed to wait for; it swings through at once rather than hang.
TEST_F(Animation, ALeverFinishesWhateverItsPull) {
  for (const double pull : {5.0, 1.0, 0.0}) {
    LeverScreenplay lever;
    int finishes = 0;
    lever.OnFinish = [&] { ++finishes; };
    lever.SetValue("a", pull);
    lever.Begin(0, 0, 0);
    // One limit for all pulls: a count of 0 would mean a lever that hangs, 2 one that reports
    // again when updated after its end.
    run(400, [&] { lever.Update(); });
    EXPECT_EQ(finishes, 1) << "pull " << pull;
  }
}

TEST_F(Animation, AFloatingLabelRisesByAHundredAndHides) {
  auto& label = make<FloatingLabel>();
  int finishes = 0;
  // Up is towards smaller y, so a rise of 100 from 300 ends at 200.
  label.backRect = {0, 300, 100, 40};
  label.OnFinish = [&](FloatingLabel&) { ++finishes; };
  label.Begin();
  step(50);
  EXPECT_EQ(label.rect.y, 200);
  EXPECT_FALSE(label.visible);
  EXPECT_EQ(finishes, 1);
}

TEST_F(Animation, AMoveArrivesWhateverItsDirectionOrLength) {
  // The vertical moves have no horizontal part and the last has no length, so a direction worked
  // out by dividing by either would fail here.
  for (const Vec2 end : {Vec2(100, 50), Vec2(0, 100), Vec2(0, -100), Vec2(0, 0)}) {
    auto& widget = make<UIObject>();
    PositionAnimation::StartAnim(&widget, {}, end)->isCenter = false;
    bool arrived = false;
    run(60, [&] {
      // Arrival is noted in whichever frame it happens. The limit on the distance from the origin,
      // where the move starts, catches an overshoot in between; for the move of no length it means
      // never leaving the origin.
      arrived |= widget.rect.position() == end;
      EXPECT_LE(glm::length(widget.rect.position()), glm::length(end));
    });
    EXPECT_TRUE(arrived);
  }
}

TEST_F(Animation, AnEasedNumberEndsOnItsTarget) {
  auto& widget = make<UIObject>();
  std::vector<float> shown;
  int ends = 0;
  AdvancedValueAnim::StartAnim(
      &widget, 0, 1000, [&](float value) { shown.push_back(value); }, [&] { ++ends; });
  run(600, [] {});
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), 1000) << "a counter left at " << shown.back() << " reads one short";
  // Equal neighbours pass: the number may stand still between frames but must not fall back.
  EXPECT_TRUE(std::ranges::is_sorted(shown));
  EXPECT_EQ(ends, 1);
}

TEST_F(Animation, ATimerCanStartTheNextAndDiesWithItsWidget) {
  auto& widget = make<UIObject>();
  int rings = 0;
  // The function hands itself on by reference, so it has to outlive the timers it starts. Each new
  // timer is started from within the end of the last one.
  std::function<void()> ring = [&] {
    ++rings;
    TimeStayAnimation::StartAnim(&widget, 0.19f, ring);
  };
  TimeStayAnimation::StartAnim(&widget, 0.19f, ring);
  // Two rings take 0.38 seconds and a third would come at 0.57, so a timer is still pending when
  // the widget goes. The count of 2 after another 25 frames shows that it went too.
  step(25);
  engine::destroyNodeOf(&widget);
  step(25);
  EXPECT_EQ(rings, 2);
}

TEST_F(Animation, ASeriesOfEffectsPlaysInOrderAndBack) {
  auto& widget = make<UIObject>();
  const auto turn = makeShared<Rotate>();
  const auto fade = makeShared<Fade>();
  turn->init(&widget, Rotate::RotateType::ROTATE_ANGLE, Rotate::RotateDirection::ANTI_CLOCKWISE, 20, 20);
  fade->init(&widget, Fade::FadeType::FADE_OUT);
  CombinationController series(CombinationController::CombinationType::SERIAL);
  series.add(turn);
  series.add(fade);
  // The first pass plays the series and the second, on the same finished objects, plays it back.
  // The angle goes from 20 to 0 and returns to 20, while the widget is disabled and then enabled
  // again.
  for (const bool played : {true, false}) {
    series.executeEffect();
    run(30, [&] { series.updateEffect(); });
    EXPECT_TRUE(series.isFinish());
    EXPECT_EQ(turn->currentAngle(), played ? 0 : 20);
    EXPECT_EQ(widget.GetDisabled(), played);
  }
}

// Reverted once it has ended, a fade goes back the way it came, from where it stopped.
TEST_F(Animation, AFinishedFadeRevertsGradually) {
  for (const auto type : {Fade::FadeType::FADE_IN, Fade::FadeType::FADE_OUT}) {
    auto& widget = make<UIObject>();
    Fade fade;
    fade.init(&widget, type, 0.2f, 1);
    fade.playEffect();
    run(60, [&] { fade.updateEffect(); });
    ASSERT_TRUE(fade.isFinish());
    const float ended = fade.currentAlpha();
    fade.revertEffect();
    run(1, [&] { fade.updateEffect(); });
    EXPECT_FALSE(fade.isFinish()) << "the way back is not over in one step";
    // The whole way is 0.8, between 0.2 and 1, so a jump straight back to the start would exceed
    // the 0.3 allowed for one update.
    EXPECT_NEAR(fade.currentAlpha(), ended, 0.3f);
    run(60, [&] { fade.updateEffect(); });
    EXPECT_TRUE(fade.isFinish());
    EXPECT_EQ(fade.currentAlpha(), type == Fade::FadeType::FADE_IN ? 0.2f : 1.f);
  }
}

TEST_F(Animation, ATipBarHidesItselfAfterItsTime) {
  auto& bar = make<TipBar>();
  bar.stopTime = 1;
  bar.Init();
  bar.Show();
  // With a stop time of 1 the bar still shows after 50 frames and is gone by 70, so the test does
  // not depend on the exact frame.
  run(50, [&] { bar.Update(); });
  EXPECT_TRUE(bar.IsShow());
  run(20, [&] { bar.Update(); });
  EXPECT_FALSE(bar.IsShow());
}

TEST_F(Animation, ABlinkingTabIsBackAtItsColourAfterACycle) {
  auto& bar = make<ToolBar>();
  bar.toolbarStrings = {"World", "Alliance"};
  // The colour that the blinking tab has to come back to at the end of its cycle.
  bar.mystyle.normal.textColor = Color::black();
  bar.setColorChangedValue({0.125f, 0, 0, 0}, 5, 2, Color::white());
  bar.changeColorByIndex(1);
  run(12, [&] { bar.Update(); });
  // Five changes of 0.125 to the red, starting from black, make 0.625; the next 12 updates take
  // them back.
  EXPECT_EQ(bar.styles[1].normal.textColor->r, 0.625f);
  run(12, [&] { bar.Update(); });
  EXPECT_EQ(bar.styles[1].normal.textColor, Color::black());
}

TEST_F(Animation, TheCarouselWrapsAndSnapsOnlyToNeighboursThatExist) {
  HorizontalTransition carousel;
  // Positions wrap in steps of 2: 1.5 - 2 = -0.5 and -3.5 + 4 = 0.5. The edge 1.0 itself stays and
  // does not turn into -1.
  for (const auto& [given, read] : {std::pair{1.5, -0.5}, {-3.5, 0.5}, {1.0, 1.0}}) {
    carousel.SetCurrent(given);
    EXPECT_EQ(carousel.Current(), read);
  }
  // The first of the three values is empty, so there is no neighbour on that side, and even a pull
  // of -0.9 falls back to 0. On the side that has one, 0.19 falls back and 0.21 moves on.
  carousel.Begin(&make<UIObject>(), 640, {Value(), 2, 3});
  EXPECT_EQ(carousel.CalculateDestination(-0.9), 0);
  EXPECT_EQ(carousel.CalculateDestination(0.19), 0);
  EXPECT_EQ(carousel.CalculateDestination(0.21), 1);
}

}  // namespace
}  // namespace vellgard
