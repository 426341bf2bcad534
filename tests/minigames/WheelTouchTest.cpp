#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "minigames/wheel/WheelController.h"
#include "minigames/wheel/WheelUIBuilder.h"
#include "tests/support/Sandbox.h"

namespace vellgard {
namespace {

constexpr float kPi = glm::pi<float>();
constexpr Vec2 kCentre{320, 400};

/// A point on the wheel at an angle (radians, clockwise on the screen from the right) and a distance from its centre.
Vec2 onWheel(float angle, float distance = 150) { return kCentre + distance * Vec2(std::cos(angle), std::sin(angle)); }

class WheelTouch : public Sandbox {
 protected:
  WheelTouch() : builder(kCentre), controller(panel, builder) {
    panel.Init(&builder);
    builder.Init(&panel, nullptr, &store);
    controller.OnRollingStart.subscribe([this] { ++started; });
  }

  using Pointer = WheelController::Pointer;
  void press(Vec2 at) { controller.Step(0.05f, {.position = at, .pressed = true, .held = true}); }
  void hold(Vec2 at, float dt) { controller.Step(dt, {.position = at, .held = true}); }
  void release(Vec2 at) { controller.Step(0.05f, {.position = at, .released = true}); }
  /// Lights the wheel, which lets it be dragged.
  void activate() {
    controller.ActivateWheel(true);
    frames(20);
    ASSERT_EQ(controller.CurrentState(), WheelController::State::WaitRollingWheel);
  }

  WheelUVStore store;
  WheelUIBuilder builder;
  WheelPanelRenderer panel;
  WheelController controller;
  int started = 0;
};

TEST_F(WheelTouch, ATapPicksTheSlotWhoseSpanHoldsItsAngleAndTheChestsComeFirst) {
  std::vector<int> slots;
  int jackpot = 0, claim = 0;
  controller.OnClickSlot.subscribe([&](int slot) { slots.push_back(slot); });
  controller.OnClickJackpotChest.subscribe([&] { ++jackpot; });
  controller.OnClickClaimChest.subscribe([&] { ++claim; });
  const float slot = kPi / 4, nudge = 0.01f;
  for (const Vec2 at : {onWheel(3 * slot + nudge), onWheel(3 * slot - nudge), onWheel(-nudge), onWheel(nudge)})
    release(at);
  EXPECT_EQ(slots, (std::vector<int>{3, 2, 7, 0}));

  release(builder.ChestCenter() + Vec2(0, 79));
  release(builder.ClaimChestCenter() + Vec2(39, 0));
  release(kCentre + Vec2(0, 221));  // past the rim
  release(kCentre + Vec2(10, 10));  // the hub, which the screen does not listen to
  EXPECT_EQ(jackpot, 1);
  EXPECT_EQ(claim, 1);
  EXPECT_EQ(slots.size(), 4u) << "nothing but the slots' taps picks a slot";
}

TEST_F(WheelTouch, AFlickSpinsCoastsOrDoesNothingByItsSpeed) {
  activate();
  // A press lifted in the next frame measured no time: no flick.
  press(onWheel(0));
  release(onWheel(1));
  EXPECT_EQ(controller.CurrentState(), WheelController::State::WaitRollingWheel);

  struct Case {
    float speed;
    WheelController::State after;
    float kept;
  };
  const float dt = 0.05f;
  for (const Case& c : {Case{kPi / 40, WheelController::State::WaitRollingWheel, 0},
                        Case{kPi / 20 + 1e-3f, WheelController::State::StopWheelWithEase, kPi / 20 + 1e-3f},
                        Case{-2 * kPi, WheelController::State::StopWheelWithEase, -2 * kPi},
                        Case{2.5f * kPi + 1e-3f, WheelController::State::RollingTheWheel, 2.5f * kPi + 1e-3f},
                        Case{9 * kPi, WheelController::State::RollingTheWheel, 6 * kPi}}) {
    controller.ActivateWheel(true);
    frames(2);
    const int spinsBefore = started;
    // Held for one frame, then lifted: the speed is the turn from the press to the lift over that frame's time.
    press(onWheel(1));
    hold(onWheel(1 + c.speed * dt / 2), dt);
    release(onWheel(1 + c.speed * dt));
    EXPECT_EQ(controller.CurrentState(), c.after) << c.speed;
    if (c.kept != 0) EXPECT_NEAR(controller.CurrentRollingSpeed(), c.kept, 1e-2) << c.speed;
    EXPECT_EQ(started - spinsBefore, c.after == WheelController::State::RollingTheWheel ? 1 : 0) << c.speed;
  }
}

TEST_F(WheelTouch, ACoastingWheelSlowsToAHalt) {
  activate();
  press(onWheel(1));
  hold(onWheel(1.05f), 0.05f);
  release(onWheel(1.1f));  // 2 rad/s
  ASSERT_EQ(controller.CurrentState(), WheelController::State::StopWheelWithEase);
  const float before = panel.Wheel().Rotation();
  for (int frame = 0; frame < 100 && controller.CurrentState() == WheelController::State::StopWheelWithEase; ++frame)
    controller.Step(0.05f, {});
  EXPECT_EQ(controller.CurrentState(), WheelController::State::WaitRollingWheel);
  EXPECT_EQ(controller.CurrentRollingSpeed(), 0);
  // v²/2a of 2 rad/s braked at 3π/2 rad/s², give or take a frame's travel.
  EXPECT_NEAR(panel.Wheel().Rotation() - before, 4 / (3 * kPi) + 0.05f, 0.11f);
}

TEST_F(WheelTouch, PressingTheHubDuringASpinBrakesItMoreGently) {
  const float dt = 0.05f;
  for (const bool pressed : {false, true}) {
    controller.ClearSlotToStop();
    controller.AutoStartRolling();
    controller.Step(dt, {.position = kCentre, .pressed = pressed, .held = pressed});
    EXPECT_EQ(panel.LayerSpinButton().MulColor(), pressed ? WheelPanelRenderer::DARKEN : WheelPanelRenderer::NORMAL);
    EXPECT_NEAR(controller.CurrentRollingSpeed(), WheelController::kAutoStartSpeed, 1e-4) << "no slot yet";
    controller.SetSlotToStop(2);
    controller.Step(dt, {});
    const float braked = WheelController::kAutoStartSpeed - (pressed ? 7 : 20) * kPi * dt * 20;
    if (pressed) {
      EXPECT_NEAR(controller.CurrentRollingSpeed(), braked, 1e-3);
    } else {
      // The speed turned over in the first braking step: the wheel turns back onto the slot.
      EXPECT_NEAR(braked, -44.296459f, 1e-3);
      EXPECT_EQ(controller.CurrentState(), WheelController::State::ForceWheelToStop);
      EXPECT_LT(controller.CurrentRollingSpeed(), 0);
    }
    for (int frame = 0; frame < 2000 && controller.IsRolling(); ++frame) controller.Step(dt, {});
    EXPECT_FALSE(controller.IsRolling());
    EXPECT_EQ(panel.LayerSpinButton().MulColor(), WheelPanelRenderer::NORMAL);
  }
}

}  // namespace
}  // namespace vellgard
