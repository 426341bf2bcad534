/*
 * Builds the wheel's sectors on their anchors and spins the disc through a chain of states:
 * HasteState speeds up, RollingState waits for the result, SlowdownState brakes, and BlinkState
 * holds while the sector blinks and then calls the listeners. Step runs the current state, which
 * may set speed, and then turns the disc by that speed. The wheel angle is 360 minus the disc's
 * rotation, and sector ranges and stop angles are disc rotations. CreateSectors needs
 * rouletteDatas filled first, and RollingState moves on only once hasDestResult is true.
 */
#include "bosses/worldboss/Roulette.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "app/Phrases.h"
#include "core/Global.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Templates.h"

namespace vellgard::WorldBoss {
namespace {

constexpr float kBlinksPerSecond = 2;

float wrapped(float degrees) {
  const float turned = std::fmod(degrees, 360.f);
  return turned < 0 ? turned + 360 : turned;
}

}  // namespace

VG_DESCRIBE(RouletteSector) {
  VG_FIELDS(sptBonusType, lbBonusValue, lightMask, color_attack, color_life, color_deAttack, color_deLife);
}

void RouletteSector::SetSectorTextAndColor() {
  if (!data) return;
  if (lbBonusValue) {
    lbBonusValue->text = "+" + withPercent(fmt::format("{}", data->rewardValue));
    lbBonusValue->setTextColor(GetFontColorByType(data->rewardType));
  }
  if (sptBonusType) {
    const std::string name = GetSpriteNameByType(data->rewardType);
    sptBonusType->node().setActive(!name.empty());
    if (!name.empty()) sptBonusType->setPicture(name);
  }
}

void RouletteSector::BeginBlink() {
  if (data) Global::Log(fmt::format("BeginBlink {}", data->sectorIndex));
  isBlinking = true;
  blinkClock_ = 0;
}

void RouletteSector::StopBlink() {
  isBlinking = false;
  alpha = 0;
  if (lightMask) lightMask->tint.a = 0;
}

void RouletteSector::Update() {
  if (!isBlinking || !lightMask) return;
  blinkClock_ += engine::clock::deltaTime();
  // The highlight starts dark and peaks midway through each blink: 0 at 0 s, 1 at 0.25 s and 0
  // again at 0.5 s.
  alpha = 0.5f - 0.5f * std::cos(blinkClock_ * kBlinksPerSecond * 2 * float(M_PI));
  lightMask->tint.a = alpha;
}

Color RouletteSector::GetFontColorByType(int type) const {
  switch (type) {
    case 1:
      return color_attack;
    case 2:
      return color_deAttack;
    case 3:
      return color_life;
    case 4:
      return color_deLife;
    default:
      return Color::white();
  }
}

std::string RouletteSector::GetSpriteNameByType(int type) {
  switch (type) {
    case 1:
      return "skill_attack_bright_no";
    case 2:
      return "skill_de_attack_bright_no";
    case 3:
      return "skill_blood_bright_no";
    case 4:
      return "skill_de_blood_bright_no";
    default:
      return {};
  }
}

VG_DESCRIBE(Roulette) {
  VG_FIELDS(wheelObj, originSector, transForSectors, maxSpeed, slowdownNum, decisionNum, minDuaringTime,
            offsetDestination);
}

void Roulette::CreateSectors() {
  if (!originSector || transForSectors.empty()) return;
  for (const auto& sector : mySectors)
    if (sector) engine::destroy(&sector->node());
  mySectors.clear();
  std::size_t made = 0;
  for (const auto& anchor : transForSectors) {
    if (!anchor) continue;
    engine::Node& copy = engine::clone(*originSector, anchor.get());
    copy.setActive(true);
    copy.setLocalPosition({0, 0, 0});
    copy.setLocalRotation(engine::Quat(1, 0, 0, 0));
    copy.setLocalScale({1, 1, 1});
    auto* sector = copy.get<RouletteSector>();
    if (!sector) continue;
    // Data is dealt out by sectors made, not by anchors, so a null anchor uses up no entry.
    // Sectors beyond the data get null and keep the look they were cloned with.
    sector->data = made < rouletteDatas.size() ? rouletteDatas[made] : nullptr;
    ++made;
    sector->SetSectorTextAndColor();
    mySectors.push_back(sector);
  }
}

void Roulette::TurnDiscTo(float z) {
  discZ_ = wrapped(z);
  currentAngle = 360 - discZ_;
  if (wheelObj) wheelObj->setLocalRotation(engine::fromEuler({0, 0, discZ_}));
}

void Roulette::SetBeginningSector(int sectorId) {
  RouletteSector* sector = GetSectorByIndex(sectorId);
  if (!sector) return ResetBeginningSector();
  const auto [x, y] = sector->data->range;
  // A range across zero is unrolled first: 350 to 10 gives (350 + 370) / 2 = 360, which TurnDiscTo
  // wraps to 0.
  const float mid = (x + (y < x ? y + 360 : y)) / 2;
  currentAngle = lastAngle = mid;
  TurnDiscTo(mid);
  Global::Log(fmt::format("angle={0},range={1}", mid, fmt::format("({}, {})", x, y)));
  currentSectorIndex = sectorId;
  if (hasNode()) startTask(BlinkOnStart(sectorId));
}

engine::Task Roulette::BlinkOnStart(int sectorId) {
  // RouletteSector::Start calls StopBlink, so a Start that ran later in this frame would put out a
  // blink begun at once.
  co_await engine::endOfFrame();
  Blink(sectorId);
}

// The state is set even when no sector matches, so the listeners are still called once blinkTime
// is over. That also happens after SetBeginningSector, which spins nothing.
void Roulette::Blink(int sectorId) {
  if (RouletteSector* sector = GetSectorByIndex(sectorId)) sector->BeginBlink();
  SetNextState(std::make_unique<BlinkState>(*this));
}

void Roulette::ResetBeginningSector() {
  if (RouletteSector* sector = GetSectorByIndex(currentSectorIndex)) sector->StopBlink();
  currentAngle = 0;
  TurnDiscTo(0);
  // TurnDiscTo(0) leaves 360 here, so zero has to be set after it.
  currentAngle = 0;
  currentSectorIndex = -1;
  lastAngle = 0;
}

void Roulette::Begin() {
  if (RouletteSector* sector = GetSectorByIndex(currentSectorIndex)) sector->StopBlink();
  SetNextState(std::make_unique<HasteState>(*this));
  Global::Log(fmt::format("Begin angle = {}", currentAngle));
}

void Roulette::InvokeRouletteFinished() {
  // The copy lets an action register or clear listeners without upsetting this loop.
  const auto actions = onRouletteFinished;
  for (const auto& action : actions)
    if (action) action();
}

RouletteSector* Roulette::GetSectorByIndex(int sectorId) const {
  for (const auto& sector : mySectors)
    if (sector && sector->data && sector->data->sectorIndex == sectorId) return sector.get();
  return nullptr;
}

std::pair<float, float> Roulette::GetAngleBySector(int sector) const {
  for (const auto& data : rouletteDatas)
    if (data && data->sectorIndex == sector) return data->range;
  return {0, 0};
}

void Roulette::Step(float frameSeconds) {
  if (currentState)
    currentState->Update(frameSeconds);
  else
    speed = 0;
  lastAngle = currentAngle;
  if (speed == 0) return;
  // Spinning turns the disc the other way round, so its rotation falls while the wheel angle grows.
  TurnDiscTo(discZ_ - speed);
}

void Roulette::Update() { Step(engine::clock::deltaTime()); }

void Roulette::HasteState::Update(float frameSeconds) {
  Roulette& wheel = myRoulette;
  if (wheel.speed < wheel.maxSpeed) {
    // From rest this takes about a second: with maxSpeed 100 and frames of 0.02 s, speed grows by
    // 2 a frame.
    wheel.speed += wheel.maxSpeed * frameSeconds;
    if (wheel.speed < wheel.maxSpeed) return;
  }
  wheel.speed = wheel.maxSpeed;
  wheel.SetNextState(std::make_unique<RollingState>(wheel));
}

void Roulette::RollingState::Update(float frameSeconds) {
  if (spanedTime < myRoulette.minDuaringTime) {
    spanedTime += frameSeconds;
    return;
  }
  if (!myRoulette.hasDestResult) return;
  Roulette& wheel = myRoulette;
  auto slowdown = std::make_unique<SlowdownState>(wheel);
  // An unknown sector gives the range 0 to 0, and the wheel then stops at rotation 0.
  slowdown->SetDestinationRange(wheel.GetAngleBySector(wheel.destinationSector));
  wheel.SetNextState(std::move(slowdown));  // ends this state: touch nothing of it after
}

// Returns x at zero or above and y no less than x: -20 to 25 becomes 340 to 385.
std::pair<float, float> Roulette::SlowdownState::GetAngleRange(std::pair<float, float> range) {
  auto [x, y] = range;
  while (x < 0) {
    x += 360;
    y += 360;
  }
  while (y < x) y += 360;
  return {x, y};
}

void Roulette::SlowdownState::SetDestinationRange(std::pair<float, float> range) {
  destinationRange = GetAngleRange(range);
  const auto [x, y] = destinationRange;
  const float margin = myRoulette.offsetDestination;
  // For 45 to 90 with a margin of 10, lo falls in 45 to 55 and hi in 80 to 90, so the stop lies in
  // 62.5 to 72.5. The min and max keep it inside a sector narrower than the margin.
  const float lo = std::min(y, engine::random::between(x, x + margin));
  const float hi = std::max(x, engine::random::between(y - margin, y));
  stopAngle = (lo + hi) / 2;
  const int turns = engine::random::range(1, 3);
  // The rotation falls from 360 - currentAngle to stopAngle, plus whole turns. At angle 100 with
  // stop 67.5 and one turn, 720 - 100 - 67.5 = 552.5 degrees are left.
  totalAngle = float(turns * 360 + 360) - myRoulette.currentAngle - stopAngle;
}

// The turn of the previous frame is taken off before each decision, and no frame turns further than is left, so
// that the disc comes to rest on the stop angle, inside the sector that the realm chose.
void Roulette::SlowdownState::Update(float) {
  Roulette& wheel = myRoulette;
  // The wheel angle starts over after 360, so a turn from 300 to 20 counts as -280 + 360 = 80.
  // This holds only while one frame turns less than a full circle.
  float turned = wheel.currentAngle - wheel.lastAngle;
  if (wheel.lastAngle > wheel.currentAngle) turned += 360;
  totalAngle -= turned;
  if (totalAngle <= 1) {
    wheel.speed = 0;
    wheel.TurnDiscTo(stopAngle);
    Global::Log(fmt::format("Final angle = {}", wheel.currentAngle));
    wheel.currentSectorIndex = wheel.destinationSector;
    wheel.Blink(wheel.destinationSector);  // ends this state
    return;
  }
  if (totalAngle <= wheel.decisionNum) {
    wheel.speed = 1;
  } else if (totalAngle < wheel.slowdownNum) {
    wheel.speed = std::max(2.f, wheel.speed - std::clamp(30.f, 2.f, wheel.maxSpeed));
  }
  wheel.speed = std::min(wheel.speed, totalAngle);
}

void Roulette::BlinkState::Update(float frameSeconds) {
  if (spanedTime < blinkTime) {
    spanedTime += frameSeconds;
    return;
  }
  Roulette& wheel = myRoulette;
  // Cleared before the listeners run, so that they find IsTurning false and a Begin from one of
  // them keeps its new state. The local reference is needed because this state's members are gone
  // by then.
  wheel.SetNextState(nullptr);  // ends this state
  wheel.InvokeRouletteFinished();
}

}  // namespace vellgard::WorldBoss
