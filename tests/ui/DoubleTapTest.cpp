// A double tap on a button that changes what lies under the finger acts once: the second tap reaches nothing that
// came up there, however late a slow frame plays it.
#include "tests/ui/MenuStack.h"

namespace vellgard {

/// Two buttons in one place: the first gives way to the second, as Play gives way to the boxes under it.
class SwapMenu : public NuvexMenu {
  VG_CLASS(SwapMenu, NuvexMenu)

  void Init() override {
    Super::Init();
    second->SetVisible(false);
    first->OnClick = [this] {
      first->SetVisible(false);
      second->SetVisible(true);
    };
    second->OnClick = [this] { ++secondTaps; };
  }

  Ref<Button> first, second;
  int secondTaps = 0;
};

/// Counts the taps on its one button, which stays where it is.
class CountingMenu : public NuvexMenu {
  VG_CLASS(CountingMenu, NuvexMenu)

  void Init() override {
    Super::Init();
    button->OnClick = [this] { ++taps; };
  }

  Ref<Button> button;
  int taps = 0;
};

/// Its first button brings the second up from below the screen to where the first stands, a frame after the click, as
/// a page slides in over the page tapped. The first is still painted under it, but takes no touch meanwhile.
class SlideMenu : public NuvexMenu {
  VG_CLASS(SlideMenu, NuvexMenu)

  void Init() override {
    Super::Init();
    place = second->rect.y;
    second->rect.y = kBelowTheScreen;
    first->OnClick = [this] { sliding = true; };
    second->OnClick = [this] { ++secondTaps; };
  }
  void Update() override {
    Super::Update();
    if (sliding) second->rect.y = std::max(place, second->rect.y - kSlideStep);
  }
  void DrawItem() override {
    if (!sliding || IsPaint()) first->Draw();
    second->Draw();
  }

  static constexpr float kBelowTheScreen = 1200, kSlideStep = 800;
  Ref<Button> first, second;
  float place = 0;
  bool sliding = false;
  int secondTaps = 0;
};

VG_DESCRIBE(SwapMenu) { VG_FIELDS(first, second); }
VG_DESCRIBE(SlideMenu) { VG_FIELDS(first, second); }
VG_DESCRIBE(CountingMenu) { VG_FIELDS(button); }

namespace {

using engine::Input;
constexpr Vec2 kPlace{200, 440};

class DoubleTap : public MenuStack {
 protected:
  /// One quick tap: down for a frame, up for a frame. `cameAgo` is how long before it is posted the finger came down.
  static void quickTap(double cameAgo = 0) {
    Input::postFingerDown(0, kPlace, engine::clock::realtime() - cameAgo);
    step();
    Input::postFingerUp(0, kPlace);
    step();
  }
};

TEST_F(DoubleTap, TheSecondTapReachesNothingThatTheFirstBroughtUpUnderTheFinger) {
  open({"Swap"});
  const auto swap = menus().GetMenu("Swap").as<SwapMenu>();
  quickTap();
  ASSERT_TRUE(swap->second->visible);
  quickTap();
  EXPECT_EQ(swap->secondTaps, 0) << "the second tap of the double tap";
  step(15);
  quickTap();
  EXPECT_EQ(swap->secondTaps, 1) << "a tap of its own";
}

TEST_F(DoubleTap, ASlowFramePlaysTheSecondTapLateButJudgesItByWhenItCame) {
  open({"Swap"});
  const auto swap = menus().GetMenu("Swap").as<SwapMenu>();
  quickTap();
  // Frames worth 0.4 s have passed, but the finger came down only 0.05 s after the change.
  step(20);
  quickTap(0.35);
  EXPECT_EQ(swap->secondTaps, 0) << "a press that waited in line is as early as it came";
  quickTap();
  EXPECT_EQ(swap->secondTaps, 1);
}

TEST_F(DoubleTap, TheSecondTapReachesNothingThatCameUnderTheFingerAfterTheFirstWasPainted) {
  open({"Slide"});
  const auto slide = menus().GetMenu("Slide").as<SlideMenu>();
  quickTap();
  ASSERT_TRUE(slide->sliding);
  quickTap();
  EXPECT_EQ(slide->secondTaps, 0) << "the second tap of the double tap";
  step(15);
  quickTap();
  EXPECT_EQ(slide->secondTaps, 1) << "a tap of its own";
}

TEST_F(DoubleTap, AButtonThatStaysTakesBothTaps) {
  open({"Counting"});
  const auto counting = menus().GetMenu("Counting").as<CountingMenu>();
  quickTap();
  quickTap();
  EXPECT_EQ(counting->taps, 2);
  EXPECT_FALSE(menus().GuardsTapThrough());
}

}  // namespace
}  // namespace vellgard
