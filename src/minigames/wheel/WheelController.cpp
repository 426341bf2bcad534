/*
 * Turns the pointer into wheel rotation and brings the wheel to rest on slotToStop. Update reads
 * the input and Step hands it to the handler of the current state. A press on the waiting wheel
 * starts a drag, and its release is ignored, coasts or starts a spin, depending on speed. A spin
 * turns evenly until slotToStop is known, brakes, and then follows a planned deceleration onto the
 * slot. It ends in Locked, where input is ignored until ActivateWheel opens the wheel again.
 */
#include "minigames/wheel/WheelController.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "core/Global.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "minigames/wheel/WheelUIBuilder.h"

namespace vellgard {
namespace {

constexpr float kPi = glm::pi<float>(), kTwoPi = 2 * kPi, kTop = 1.5f * kPi;
constexpr float kSlotAngle = kPi / 4, kHalfSlot = kPi / 8, kDegree = kPi / 180;
constexpr int kJitterDegrees = 3;

}  // namespace

WheelController::WheelController(WheelPanelRenderer& render, WheelUIBuilder& builder)
    : wheelPanelRenderer(render), wheelRenderer(render.Wheel()), uiBuilder(builder) {}

void WheelController::InitUI() { uiBuilder.InitUI(); }

void WheelController::InitWheel(const WheelGameData& data) {
  uiBuilder.InitWheel(data);
  if (data.isActive) ActivateWheel(true);
}

engine::TaskHandle WheelController::ActivateWheel(bool isActivate) {
  return engine::tasks::start(*this, Co_ActivateWheel(isActivate));
}

engine::Task WheelController::Co_ActivateWheel(bool on) {
  // Locked makes Step ignore the pointer while the light fades. Afterwards a lit wheel waits to be
  // spun, and an unlit one answers taps on its chests and slots.
  state = State::Locked;
  engine::log::info("Before Turn On");
  if (const auto fade = wheelRenderer.TurnOnWheelLight(on))
    co_await *fade;
  else
    co_await engine::nextFrame();
  engine::log::info("After Turn On");
  state = on ? State::WaitRollingWheel : State::WaitViewWheelItem;
  isRolling = false;
}

void WheelController::UpdateKeyHoleStatus(const std::map<int, bool>& keyHoleStatus) {
  uiBuilder.UpdateKeyHoleStatus(keyHoleStatus);
}

Vec2 WheelController::GetLogicScreenSize() { return GetLogicScreenSize(engine::Screen::size()); }

// Keeps the screen's proportions and never goes below the base size on either axis. With a base of
// 640 by 1136, for example, a 1000 by 2000 screen gives 640 by 1280, and a 1000 by 1000 one gives
// 1136 by 1136.
Vec2 WheelController::GetLogicScreenSize(Vec2 screen) {
  if (screen.x <= 0 || screen.y <= 0) return {SCREEN_WIDTH, SCREEN_HEIGHT};
  const float height = screen.y * SCREEN_WIDTH / screen.x;
  if (height >= SCREEN_HEIGHT) return {SCREEN_WIDTH, height};
  return {screen.x * SCREEN_HEIGHT / screen.y, SCREEN_HEIGHT};
}

Vec2 WheelController::GetLogicTouchPos() {
  const Vec2 screen = engine::Screen::size(), logic = GetLogicScreenSize(screen), pointer = engine::Input::pointer();
  if (screen.x <= 0 || screen.y <= 0) return {0, 0};
  // The vertical axis is flipped: a pointer at y 0 lands on the full logical height, one at the
  // screen's height on 0.
  return {logic.x * pointer.x / screen.x, logic.y * (screen.y - pointer.y) / screen.y};
}

// Solves v² = 2ad for the deceleration and gives it the sign opposite to the speed. Speed 2 over
// distance 4 gives -0.5, which stops the wheel after 4 seconds. The distance must not be zero.
float WheelController::CalcFricationToStop(float speed, float delta) {
  const float friction = speed * speed / delta * 0.5f;
  return (speed > 0) == (friction > 0) ? -friction : friction;
}

float WheelController::NormalizeAngle(float angle) {
  while (angle < 0) angle += kTwoPi;
  // fmod keeps the sign of its input, which is why negative angles are lifted above zero first:
  // -90 degrees becomes 270.
  return std::fmod(angle, kTwoPi);
}

Vec2 WheelController::shifted(Vec2 p) const { return Global::isIphoneX() ? p - Vec2(0, kNotchShift) : p; }

bool WheelController::IsTouchJackpotChest(Vec2 p) const {
  return glm::distance(shifted(p), uiBuilder.ChestCenter()) < CHEST_RADIUS;
}

bool WheelController::IsTouchClaimpotChest(Vec2 p) const {
  const Vec2 touch = shifted(p), centre = uiBuilder.ClaimChestCenter();
  engine::log::info("===当前点击区域===({}, {})===触控区域===({}, {})", touch.x, touch.y, centre.x, centre.y);
  return glm::distance(touch, centre) < CHEST_CLAIM_RADIUS;
}

bool WheelController::IsTouchInsideWheel(Vec2 p, float radius) const {
  return glm::distance(shifted(p), uiBuilder.WheelCenter()) < radius;
}

float WheelController::GetWheelAngleFromTouchPos(Vec2 p) const {
  const Vec2 d = p - uiBuilder.WheelCenter();
  // The centre has no direction and normalizing it would divide by zero, so it counts as angle 0.
  if (d == Vec2(0)) return 0;
  const Vec2 direction = glm::normalize(d);
  const float angle = std::atan2(direction.y, direction.x);
  return angle < 0 ? angle + kTwoPi : angle;
}

int WheelController::GetTouchedWheelSlotIndex(Vec2 touch) const {
  // Taking off the rotation gives the angle on the wheel itself. With the wheel turned by 90
  // degrees, a touch at 100 is at 10, slot 0; a touch at 80 is at -10, so 350, slot 7.
  float angle = GetWheelAngleFromTouchPos(shifted(touch)) - wheelRenderer.Rotation();
  if (angle < 0) angle += kTwoPi;
  return std::clamp(int(std::floor(angle / kTwoPi * 8)), 0, WheelConstants::WHEEL_SLOT_COUNT - 1);
}

float WheelController::CalcAngleDelta(float speed, float bias) const {
  return CalcAngleDelta(speed, bias, engine::random::range(1, 8) - 4);
}

float WheelController::CalcAngleDelta(float speed, float bias, int jitter) const {
  // At most 3 degrees either way, small against the 22.5 from a slot's middle to its edge, so the
  // jitter varies the resting place without changing the slot.
  jitter = std::clamp(jitter, -kJitterDegrees, kJitterDegrees);
  const float rotation = wheelRenderer.Rotation();
  // Where the middle of slotToStop stands now. With rotation, slot, jitter and bias all 0 that is
  // 22.5 degrees, so reaching 270 takes 247.5 forwards or -112.5 backwards.
  const float angle = rotation + float(slotToStop) * kSlotAngle + kHalfSlot + float(jitter) * kDegree + bias;
  float delta = 0;
  if (speed > 0) {
    delta = angle <= kTop ? kTop - angle : 3.5f * kPi - angle;
    engine::log::info("curRotation={},slotToStop={}", rotation / kDegree, slotToStop);
    engine::log::info("angleDelta={},angleTarget={},angleNow={}", delta / kDegree, 270, angle / kDegree);
  } else {
    delta = angle > kTop ? -(angle - kTop) : -(angle + kTwoPi - kTop);
  }
  return delta;
}

void WheelController::AutoStartRolling() {
  if (isRolling) return;
  currentRollingSpeed = kAutoStartSpeed;
  startSpin();
  engine::log::info("Start Rolling");
  engine::log::info("wheelRenderer.Rotation:{}", wheelRenderer.Rotation());
}

void WheelController::startSpin() {
  isRolling = true;
  OnRollingStart();
  // Set after OnRollingStart, so a state that a handler sets there is overwritten.
  state = State::RollingTheWheel;
  wheelPanelRenderer.StartFlashArrowLight();
}

void WheelController::Update() {
  const Pointer pointer{.position = GetLogicTouchPos(),
                        .pressed = engine::Input::pointerPressed(),
                        .held = engine::Input::pointerHeld(),
                        .released = engine::Input::pointerReleased()};
  Step(engine::clock::deltaTime(), pointer);
}

void WheelController::Step(float dt, const Pointer& pointer) {
  switch (state) {
    case State::WaitViewWheelItem:
      return Update_WaitViewWheelItem(pointer);
    case State::WaitRollingWheel:
      return Update_WaitRollingWheel(pointer);
    case State::WaitReleaseWheel:
      return Update_WaitReleaseWheel(dt, pointer);
    case State::StopWheelWithEase:
      return Update_StopWheelWithEase(dt, pointer);
    case State::RollingTheWheel:
      return Update_RollingTheWheel(dt, pointer);
    case State::ForceWheelToStop:
      return Update_ForceWheelToStop(dt);
    case State::Locked:
    case State::None:
      return;
  }
}

void WheelController::Update_WaitViewWheelItem(const Pointer& pointer) {
  if (!pointer.released) return;
  const Vec2 p = pointer.position;
  // The chests are tested before the wheel and the spin button before the slots; the first match
  // takes the tap, so the order decides where areas overlap.
  if (IsTouchJackpotChest(p)) return OnClickJackpotChest();
  if (IsTouchClaimpotChest(p)) return OnClickClaimChest();
  if (!IsTouchInsideWheel(p, kTapRadius)) return;
  if (IsTouchSpinButton(p)) return OnClickSpinButton();
  if (!OnClickSlot.empty()) OnClickSlot(GetTouchedWheelSlotIndex(p));
}

void WheelController::Update_WaitRollingWheel(const Pointer& pointer) {
  if (!pointer.pressed || !IsTouchInsideWheel(pointer.position, kDragRadius)) return;
  if (IsTouchSpinButton(pointer.position)) return OnClickSpinButton();
  prevTouchedPos = pointer.position;
  // The press adds a position but no frame time, so posQueue stays one longer than deltaQueue: the
  // times cover exactly the steps between the positions.
  posQueue.push_back(pointer.position);
  state = State::WaitReleaseWheel;
}

void WheelController::Update_WaitReleaseWheel(float dt, const Pointer& pointer) {
  const float now = GetWheelAngleFromTouchPos(pointer.position);
  if (pointer.held) {
    const float delta = now - GetWheelAngleFromTouchPos(prevTouchedPos);
    if (std::isnan(delta)) return;
    wheelRenderer.SetRotation(wheelRenderer.Rotation() + delta);
    prevTouchedPos = pointer.position;
    posQueue.push_back(pointer.position);
    deltaQueue.push_back(dt);
    if (posQueue.size() > POS_QUEUE_LENGTH) {
      posQueue.pop_front();
      deltaQueue.pop_front();
    }
    return;
  }
  const float oldest = posQueue.empty() ? now : GetWheelAngleFromTouchPos(posQueue.front());
  posQueue.clear();
  float delta = now - oldest;
  // Takes the shorter way round across angle zero. From 350 to 10 degrees the difference is -340,
  // which becomes 20; over 0.1 seconds that is a flick of 200 degrees a second.
  if (delta < -kPi) delta += kTwoPi;
  if (delta > kPi) delta -= kTwoPi;
  float total = 0;
  for (const float frame : deltaQueue) total += frame;
  deltaQueue.clear();
  // No held frame came between press and release, so there is no time to divide by and the wheel
  // goes back to waiting.
  if (total == 0) {
    state = State::WaitRollingWheel;
    return;
  }
  const float flick = std::clamp(delta / total, -kFlickLimit, kFlickLimit);
  if (std::abs(flick) < kFlickIgnored) {
    state = State::WaitRollingWheel;
    return;
  }
  currentRollingSpeed = flick;
  // A weak flick just lets the wheel run out: OnRollingStart is not raised and no slot is aimed
  // at.
  if (std::abs(flick) < kFlickCoasts) {
    state = State::StopWheelWithEase;
    return;
  }
  startSpin();
}

void WheelController::Update_StopWheelWithEase(float dt, const Pointer& pointer) {
  const float v = currentRollingSpeed;
  wheelRenderer.SetRotation(wheelRenderer.Rotation() + v * dt);
  const float next = v + (v > 0 ? -kCoastBraking : kCoastBraking) * dt;
  if (IsSignDiff(next, v)) {
    currentRollingSpeed = 0;
    isRolling = false;
    state = State::WaitRollingWheel;
    engine::log::info("WaitRollingWheel");
    return;
  }
  currentRollingSpeed = next;
  // A press can catch the wheel while it still coasts and begin a new drag.
  Update_WaitRollingWheel(pointer);
}

void WheelController::Update_RollingTheWheel(float dt, const Pointer& pointer) {
  if (pointer.pressed && !isStoping && IsTouchSpinButton(pointer.position)) {
    // The press is remembered while the slot is still unknown; the stronger braking it selects
    // takes hold once the slot is set.
    isStoping = true;
    engine::log::info("SetStoping Forced:{}", isStoping);
    wheelPanelRenderer.LayerSpinButton().SetMulColor(WheelPanelRenderer::DARKEN);
  }
  const float v = currentRollingSpeed;
  const float braking = isStoping ? kBrakingStopped : kBraking;
  const float a = v > 0 ? -braking : braking;
  wheelRenderer.SetRotation(wheelRenderer.Rotation() + v * dt);
  // Until the slot is known the speed is left alone, so the wheel can turn for as long as the
  // result takes.
  if (slotToStop == -1) return;

  const float next = v + a * dt * 20;
  currentRollingSpeed = next;
  if (std::abs(next) > kPlanBelow && !IsSignDiff(next, v)) {
    engine::log::info(">> frication:{},currentRollingSpeed:{},fricationToStop={}", a, next, a * dt * 5);
    return;
  }
  const float bias = v > 0 ? kLandingBias : -kLandingBias;
  const float delta = CalcAngleDelta(next, bias);
  // The bias cancels out of the target but shortens the distance that the friction is planned for.
  // Each frame turns by the speed it began with, which carries the wheel a little past the
  // formula's distance, so the two work against each other.
  targetRotation = wheelRenderer.Rotation() + delta + bias;
  fricationToStop = CalcFricationToStop(next, delta);
  state = State::ForceWheelToStop;
  isStoping = false;
  engine::log::info("<< wheelRenderer.Rotation:{},targetRotation:{},fricationToStop:{},currentRollingSpeed:{}",
                    wheelRenderer.Rotation(), targetRotation, fricationToStop, next);
}

void WheelController::Update_ForceWheelToStop(float dt) {
  const float v = currentRollingSpeed;
  wheelRenderer.SetRotation(wheelRenderer.Rotation() + v * dt);
  const float next = v + dt * fricationToStop;
  engine::log::info("Update_ForceWheelToStop,targetSpeed={},currentRollingSpeed={}", next, v);
  // The speed changing sign marks the standstill; going on would turn the wheel back.
  if (!IsSignDiff(next, v)) {
    currentRollingSpeed = next;
    return;
  }
  engine::log::info("Stop!");
  wheelPanelRenderer.StopFlashArrowLight();
  wheelPanelRenderer.LayerSpinButton().SetMulColor(WheelPanelRenderer::NORMAL);
  currentRollingSpeed = 0;
  isRolling = false;
  OnRollingStop(slotToStop);
  // Frame steps seldom end exactly on the target. Differences below kSnapFrom are left as they
  // are, larger ones are set right.
  if (AbsAngleDiff(targetRotation, wheelRenderer.Rotation()) >= kSnapFrom) wheelRenderer.SetRotation(targetRotation);
  state = State::Locked;
}

}  // namespace vellgard
