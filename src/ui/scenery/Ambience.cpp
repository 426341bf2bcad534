/*
 * Drives scene motion from the frame clock in two ways. The water and UVAnimation run as tasks
 * that write to a material and then wait for the next frame, while the others do their work in
 * Update. The state of a motion, such as a phase or an idle time, is kept in the component or in
 * the task's own variables, so restarting a task starts its motion from the beginning.
 */
#include "ui/scenery/Ambience.h"

#include "core/Engine.h"
#include "engine/world/Codecs.h"
#include "engine/world/Renderer.h"
#include "events/renderTextureTest.h"

namespace vellgard {

using engine::Renderer;
using engine::clock::deltaTime;

VG_DESCRIBE(WaterBlendingAnimation) {
  VG_FIELDS(topSpeed, midSpeed, bottomSpeed, alphaStart, alphaEnd, alphaChangeDuration);
}

void WaterBlendingAnimation::OnCreate() {
  if (const auto* renderer = node().get<Renderer>()) material = renderer->sharedMaterial();
}

Task WaterBlendingAnimation::flow() {
  constexpr char kTopTint[] = "_TintColorTop";
  // Read once, before the loop overwrites the alpha; red, green and blue are kept from it.
  const Color tint = material ? material->color(kTopTint) : Color();
  float elapsed = 0, swing = 0, direction = 1;
  while (material) {
    material->setOffset(topSpeed * elapsed, "_TopTex");
    material->setOffset(midSpeed * elapsed, "_MidTex");
    material->setOffset(bottomSpeed * elapsed, "_BottomTex");
    // A duration of 0 would divide by zero and gives alphaEnd instead. The clamp is needed because
    // swing passes either end by part of a frame before it turns.
    const float share = alphaChangeDuration > 0 ? std::clamp(swing / alphaChangeDuration, 0.f, 1.f) : 1;
    material->setColor(kTopTint, tint.withAlpha(std::lerp(alphaStart, alphaEnd, share)));
    elapsed += deltaTime();
    swing += direction * deltaTime();
    if (swing >= alphaChangeDuration) direction = -1;
    if (swing <= 0) direction = 1;
    co_await engine::nextFrame();
  }
}

VG_DESCRIBE(WaveMotionAnimator) {
  VG_FIELDS(waveMajor, waveMinor, waveSpeed, swingStartDegree, swingEndDegree, SLOPE_DEGREE);
}

Vec2 WaveMotionAnimator::Rotate(float x, float y, float angle) {
  return {std::cos(angle) * x - std::sin(angle) * y, std::sin(angle) * x + std::cos(angle) * y};
}

// The bobbing is measured from this point, so x and y set from elsewhere later are overwritten,
// while z is read afresh.
void WaveMotionAnimator::Start() { center_ = node().position(); }

void WaveMotionAnimator::Update() {
  constexpr float kHalfTurn = glm::pi<float>();
  phase_ = std::fmod(phase_ + deltaTime() * waveSpeed, 2 * kHalfTurn);
  const Vec2 offset = Rotate(waveMajor * std::cos(phase_), waveMinor * std::sin(phase_), -SLOPE_DEGREE);
  node().setPosition({center_ + offset, node().position().z});
  // Rises from 0 at phase 0 to 1 at half a turn and falls back: by default the angle is -1.5 at
  // phase 0, 0 at a quarter turn and 1.5 at half a turn.
  const float swing = 1 - std::abs(phase_ / kHalfTurn - 1);
  node().setRotation(engine::fromEuler({0, 0, std::lerp(swingStartDegree, swingEndDegree, swing)}));
}

VG_DESCRIBE(UVAnimation) {
  VG_FIELDS(material, uSpeed, vSpeed);
  VG_MESSAGES(Play, Stop);
}

void UVAnimation::Play() {
  // Without this a second Play would leave two tasks writing different offsets to one material.
  Stop();
  startTask(scroll());
}

Task UVAnimation::scroll() {
  // The offset starts at 0 on each Play, and material has to be set by then.
  for (Vec2 offset(0);; co_await engine::nextFrame()) {
    material->setOffset(offset);
    offset = {std::fmod(offset.x + uSpeed * deltaTime(), 1.f), std::fmod(offset.y + vSpeed * deltaTime(), 1.f)};
  }
}

VG_DESCRIBE(ScrollUV) { VG_FIELDS(scrollSpeed_X, scrollSpeed_Y); }

void ScrollUV::Update() {
  // The picture repeats, so whole turns are dropped before they eat the precision of a float.
  const glm::dvec2 turns = glm::dvec2(scrollSpeed_X, scrollSpeed_Y) * engine::clock::time();
  // Taking the fraction while still in double keeps it exact: at speed 0.5 and 7 seconds, 3.5
  // turns become 0.5.
  if (auto* renderer = node().get<Renderer>()) renderer->material().setOffset(glm::fract(turns));
}

VG_DESCRIBE(RandomTweenkle) {
  VG_FIELDS(enableAnim, flashTex, idleTimeLengh, baseScale, baseSRate, alphaSpeed, scaleSpeed);
}

void RandomTweenkle::Update() {
  if (!flashTex) return;
  if (!enableAnim) return flashTex->setActive(false);
  if (animating_) return flare(deltaTime());
  pastIdleTime_ += deltaTime();
  if (pastIdleTime_ < idleTimeLengh) return;
  animating_ = true;
  // The value set on the component governs the first wait; from the first flash on, this interval
  // replaces it.
  idleTimeLengh = renderTextureTest::PathFLashInterval;
}

void RandomTweenkle::flare(float seconds) {
  constexpr float kSlowestFade = 0.2f, kInvisible = 0.01f;
  // The fade slows as alpha falls, but not below the rate at 0.2. With alphaSpeed 1 it takes about
  // 1.6 seconds to reach 0.2 and about 1 more to vanish.
  curARate_ -= alphaSpeed * seconds * std::max(kSlowestFade, curARate_);
  curSRate_ += scaleSpeed * seconds;
  flashTex->setActive(true);
  flashTex->setLocalScale(baseScale * curSRate_);
  if (auto* renderer = flashTex->get<Renderer>())
    renderer->material().setColor(engine::Material::kColor, Color::white().withAlpha(curARate_));
  if (curARate_ < kInvisible) rest();
}

// Start calls this too, without the test for flashTex that Update makes, hence the one below.
void RandomTweenkle::rest() {
  animating_ = false;
  pastIdleTime_ = 0;
  curARate_ = 1;
  curSRate_ = baseSRate;
  if (flashTex) flashTex->setActive(false);
}

RedWarning& RedWarning::Instance() {
  static RedWarning warning;
  return warning;
}

engine::templates::Held RedWarning::InitModel() {
  engine::templates::Held warning = engine::templates::hold("Prefabs/Modle/hong/hongpingxiaoguo");
  // The result may be empty; it is then logged with an empty name and still returned, so the
  // caller has to test it.
  engine::log::info("实例化的对象为{}", warning ? warning->name : "");
  return warning;
}

}  // namespace vellgard
