/*
 * Shapes each curve by overriding single phases: UpdateStart sets the speed, UpdateAcc holds the
 * phase until the goal is met, and UpdateFinish halts the motion. As UpdateData runs ahead of the
 * phase step, the first step still moves with the values given to Begin.
 */
#include "ui/animation/Screenplays.h"

#include "core/Engine.h"
#include "engine/runtime/Random.h"

#include <numbers>

namespace vellgard {

void ArcInScreenplay::UpdateFinish() {
  // Halts before the base reports, because a callback may begin the screenplay again and its new
  // speed must survive.
  stopMotion();
  IScreenplay::UpdateFinish();
}

void ArcOutScreenplay::UpdateAcc() {
  if (data->V <= 0)
    data->A = -data->A;
  else
    settleAtOne();
}

void ArcOutScreenplay::UpdateFinish() {
  stopMotion();
  IScreenplay::UpdateFinish();
}

void ArcTrembleScreenplay::SetValue(const std::string& name, Value) {
  if (name == "stop") mIsStop = true;
}

void ArcTrembleScreenplay::UpdateStart() {
  constexpr int kFirstAmplitude = 1000;
  data->S = 0;
  // Only the sign of A counts in this curve: it picks the side of the next jump, which overwrites
  // whatever UpdateData added to S.
  data->A = 1;
  mIsStop = false;
  mMax = kFirstAmplitude;
  IScreenplay::UpdateStart();
}

void ArcTrembleScreenplay::UpdateAcc() {
  constexpr float kAmplitudeUnit = 10000;
  // The amplitude may have dropped below 1, which would turn the random range round.
  mMax = std::max(mMax, 1);
  const int jump = data->A > 0 ? engine::random::range(0, mMax) : engine::random::range(-mMax, 0);
  data->S = static_cast<float>(jump) / kAmplitudeUnit;
  mMax -= engine::random::range(-6, 14);
  data->A = -data->A;
  if (mIsStop) IScreenplay::UpdateAcc();
}

void DisappearScreenplay::UpdateStart() {
  // From 0, the value sinks to about -0.42 in a sixth of a second before it turns.
  data->A = 30;
  data->V = -5;
  IScreenplay::UpdateStart();
}

void EnterScreenplay::UpdateStart() {
  data->A = 8;
  data->V = 10;
  IScreenplay::UpdateStart();
}

void LastingScreenplay::UpdateStart() {
  data->A = 100;
  data->V = 1600;
  IScreenplay::UpdateStart();
}

void LastingScreenplay::UpdateFinish() {
  stopMotion();
  IScreenplay::UpdateFinish();
}

// Has to get "a" before the first step, as UpdateStart takes the pull from mA. An "a" of 10 gives
// mA 550, mT about 0.70 and mV about 384.
void LeverScreenplay::SetValue(const std::string& name, Value value) {
  constexpr double kStroke = 268;
  if (name == "a") mA = value.toDouble();
  IScreenplay::SetValue(name, std::move(value));
  mA = mA * 100 - 450;
  mT = std::sqrt(kStroke / mA);
  mV = mT * mA;
}

void LeverScreenplay::UpdateStart() {
  data->V = 0;
  data->A = static_cast<float>(-2 * mA);
  IScreenplay::UpdateStart();
}

void LeverScreenplay::UpdateDes() {
  // A pull too weak for the stroke leaves no speed to reach (the root of a negative number), and so ends at once.
  const bool stillSwinging = data->V > -5 * mV;
  if (stillSwinging) return;
  stopMotion();
  IScreenplay::UpdateDes();
}

void ISinScreenplay::UpdateData() {
  data->V += data->A * engine::clock::deltaTime();
  data->S = std::sin(data->V);
}

void FlashScreenplay::Begin(float s, float v, float a) {
  IScreenplay::Begin(s, v, a);
  originV = data->V;
}

void FlashScreenplay::UpdateAcc() {
  constexpr float kFlashPhase = 5 * std::numbers::pi_v<float> / 3;
  // Measured from the starting phase, and as a distance, so that a negative rate ends too.
  if (std::abs(data->V - originV) >= kFlashPhase) IScreenplay::UpdateAcc();
}

void FlashScreenplay::UpdateFinish() {
  stopMotion();
  IScreenplay::UpdateFinish();
}

void SmoothScreenplay::UpdateData() {
  constexpr float kOvershoot = 1.01f;
  data->V += data->A * engine::clock::deltaTime();
  // The cap is reached from about 82 degrees on, so a step that misses the exact peak still gives
  // 1.
  data->S = std::clamp(kOvershoot * std::sin(data->V), -1.0f, 1.0f);
}

void TweenScaleScreenplay::UpdateStart() {
  IScreenplay::UpdateStart();
  lastValueS = data->S;
}

void TweenScaleScreenplay::UpdateAcc() {
  const bool turnedBack = (lastValueS > 0 && data->S < lastValueS) || (lastValueS < 0 && data->S > lastValueS);
  if (turnedBack || std::abs(data->S) >= 1) {
    data->S = 1;
    // Both phases run within this step, so that no further UpdateData moves the value off 1 before
    // the callbacks read it.
    UpdateDes();
    UpdateFinish();
  }
  lastValueS = data->S;
}

void TweenScaleScreenplay::UpdateFinish() {
  stopMotion();
  IScreenplay::UpdateFinish();
}

}  // namespace vellgard
