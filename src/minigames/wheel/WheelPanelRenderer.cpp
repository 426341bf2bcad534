/*
 * Draws the layers of the wheel panel from back to front and animates the chest doors, the flying
 * key and the flashing lights. `Init` has to come first, since nothing is drawn before it. Each
 * animation is a task that changes the place, colour or visibility of layers frame by frame, and
 * the next drawing shows the result.
 */
#include "minigames/wheel/WheelPanelRenderer.h"

#include <glm/common.hpp>

#include "engine/runtime/Clock.h"
#include "minigames/wheel/WheelUIBuilder.h"

namespace vellgard {
namespace {

constexpr float kKeyRise = 85, kKeyFlight = 0.75f, kKeyEndScale = 0.5f;
constexpr double kKeyPauseBefore = 0.1, kKeyPauseAfter = 0.5;
constexpr float kFlashPeriod = 2;
constexpr Color kFlashDark{0, 0, 0, 1}, kFlashBright{0.3f, 0.3f, 0.3f, 1};

}  // namespace

WheelPanelRenderer::WheelPanelRenderer() = default;

void WheelPanelRenderer::Init(WheelUIBuilder* builder) {
  uiBuilder = builder;
  wheelRenderer.Init(builder);
  // These stay off until an animation switches them on.
  for (const LayerId off : {FlyKey, Jackpot, ArrowLight, SmallRollingCircle, BigRollingCircle})
    layers[off].SetEnabled(false);
  isInited = true;
}

void WheelPanelRenderer::Draw() {
  if (!isInited) return;
  for (const LayerId id :
       {Avatar, ChestBack, Jackpot, ChestUp, ChestDown, BackGround, SquareBlack, Middle, KeyLock, KeyHole, KeyHoleOpen})
    layers[id].Draw();
  wheelRenderer.Draw();
  for (const LayerId id : {Arrow, ArrowLight, SpinButton, SmallRollingCircle, BigRollingCircle}) layers[id].Draw();
}

// Kept out of `Draw`, so the caller can put the key above whatever it draws in between.
void WheelPanelRenderer::DrawFlyKey() {
  if (isInited) layers[FlyKey].Draw();
}

std::optional<engine::TaskHandle> WheelPanelRenderer::OpenChestDoor(bool isOpen) {
  // `isChestDoorOpen` changes when the doors arrive, not when they start; if they already stand as
  // asked, there is no task to wait for.
  if (isChestDoorOpen == isOpen) return std::nullopt;
  return engine::tasks::start(*this, Co_OpenChestDoor(isOpen));
}

void WheelPanelRenderer::placeDoors(float offset) {
  layers[ChestUp].SetLocation({0, offset});
  layers[ChestDown].SetLocation({0, -offset});
}

engine::Task WheelPanelRenderer::Co_OpenChestDoor(bool open) {
  WheelRenderLayer& jackpot = layers[Jackpot];
  if (open) {
    jackpot.SetEnabled(true);
    // Fully transparent before the first step, so the jackpot does not flash up at full strength.
    jackpot.SetMulColor({1, 1, 1, 0});
  }
  float elapsed = 0;
  const auto fade = [&] { jackpot.SetMulColor({1, 1, 1, std::min(elapsed / kJackpotFade, 1.f)}); };
  // The wait sits in the loop's step, so the first move is made without waiting for a frame.
  for (;; co_await engine::nextFrame()) {
    elapsed += engine::clock::deltaTime();
    const float share = std::min(elapsed / kDoorSeconds, 1.f);
    // At a share of 0.25, opening has moved the doors by a quarter of their travel, while closing
    // still has three quarters left.
    placeDoors(-kDoorTravel * (open ? share : 1 - share));
    if (open) fade();
    if (elapsed > kDoorSeconds) break;
  }
  placeDoors(open ? -kDoorTravel : 0);
  if (!open) jackpot.SetEnabled(false);
  isChestDoorOpen = open;
  if (!open) co_return;
  // The jackpot goes on fading in after the doors stand open.
  for (;; co_await engine::nextFrame()) {
    // `elapsed` runs on from the door loop, so the fade continues instead of starting over.
    elapsed += engine::clock::deltaTime();
    fade();
    if (elapsed > kJackpotFade) break;
  }
}

engine::TaskHandle WheelPanelRenderer::FlyKeyToKeyHole(int keyHoleSlot) {
  return engine::tasks::start(*this, Co_FlyKeyToKeyHole(keyHoleSlot));
}

engine::Task WheelPanelRenderer::Co_FlyKeyToKeyHole(int keyHoleSlot) {
  if (!uiBuilder) co_return;
  WheelRenderLayer& key = layers[FlyKey];
  const Vec2 from = uiBuilder->WheelCenter() - Vec2(0, kKeyRise), to = uiBuilder->GetKeyHolePos(keyHoleSlot);
  key.SetLocation(from);
  key.SetEnabled(true);
  co_await engine::seconds(kKeyPauseBefore);
  for (float elapsed = 0;; co_await engine::nextFrame()) {
    elapsed += engine::clock::deltaTime();
    // At 0.375 seconds the share is 0.5: the key is halfway and at 0.75 of its size. The cap keeps
    // a long last frame from carrying it past the hole.
    const float share = std::min(elapsed / kKeyFlight, 1.f);
    key.SetLocation(glm::mix(from, to, share));
    key.SetScale(glm::mix(1.f, kKeyEndScale, share));
    if (elapsed > kKeyFlight) break;
  }
  key.SetLocation(to);
  co_await engine::seconds(kKeyPauseAfter);
  key.SetEnabled(false);
}

void WheelPanelRenderer::StartFlashArrowLight() {
  // Set before the task starts, because the loop ends on the first step that finds it false.
  isFlashArrowLight = true;
  engine::tasks::start(*this, Co_FlashArrowLight());
}

engine::Task WheelPanelRenderer::Co_FlashArrowLight() {
  for (const LayerId id : {ArrowLight, SmallRollingCircle, BigRollingCircle}) {
    layers[id].SetEnabled(true);
    // With additive blending the black end of the flash adds no light, so the layers fade out
    // completely between peaks.
    layers[id].SetBlendMode(ColorBlendMode::Add);
  }
  for (float t = 0;; co_await engine::nextFrame()) {
    t = std::fmod(t + engine::clock::deltaTime(), kFlashPeriod);
    // Rises from 0 to 1 in the first second and falls back in the next, so 0.5 and 1.5 both give
    // 0.5; the 1 and 2 here fit only a `kFlashPeriod` of 2.
    const float k = t < 1 ? t : 2 - t;
    for (const LayerId id : {ArrowLight, SmallRollingCircle, BigRollingCircle})
      layers[id].SetMulColor(engine::mix(kFlashDark, kFlashBright, k));
    layers[SmallRollingCircle].SetRotationAngle(wheelRenderer.Rotation());
    layers[BigRollingCircle].SetRotationAngle(-wheelRenderer.Rotation());
    if (!isFlashArrowLight) break;
  }
  for (const LayerId id : {ArrowLight, SmallRollingCircle, BigRollingCircle}) layers[id].SetEnabled(false);
}

}  // namespace vellgard
