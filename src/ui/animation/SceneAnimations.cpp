/*
 * Holds three unrelated behaviours: a flip-book, a steady spin and a timed removal. The flip-book
 * counts `time` down, and each time it runs out advance picks the next index and showFrame loads
 * that picture.
 */
#include "ui/animation/SceneAnimations.h"

#include "engine/world/Renderer.h"
#include "gamedata/assets/TextureMgr.h"

namespace vellgard {

using engine::clock::deltaTime;

VG_DESCRIBE(Animation2D) { VG_FIELDS(imgName, frameCnt, backward, loopCnt); }

void Animation2D::Update() {
  constexpr float kFrameRate = 15;
  if (isOver) return;
  time -= deltaTime();
  if (time >= 0) return;
  // Added rather than assigned, so that lateness carries over and the average rate holds.
  time += 1 / kFrameRate;
  advance();
  showFrame();
}

void Animation2D::restart() {
  isOver = false;
  curFrameIndex = delta = 1;
  time = 0;
}

void Animation2D::advance() {
  curFrameIndex += delta;
  if (curFrameIndex >= 1 && curFrameIndex <= frameCnt) return;
  if (backward) {
    delta = -delta;
    // The index is one past the end here. With 8 frames, 9 becomes 7, so the end picture is not
    // shown twice; the clamp covers a book of one frame.
    curFrameIndex = std::clamp(curFrameIndex + 2 * delta, 1, std::max(frameCnt, 1));
  } else {
    curFrameIndex = 1;
  }
  // Tested before the count drops: a loopCnt of 1 survives the first turn and ends at the second.
  isOver = loopCnt == 0;
  if (loopCnt > 0) --loopCnt;
}

void Animation2D::showFrame() {
  const auto frame =
      TextureMgr::instance().LoadTextureByKey(imgName + std::to_string(curFrameIndex), TextureType::ANIMATION);
  if (auto* renderer = node().get<engine::Renderer>()) renderer->material().setPicture(frame);
}

VG_DESCRIBE(AniRotation) { VG_FIELDS(speed); }

void AniRotation::Update() {
  angle = std::fmod(angle + speed * deltaTime(), 360.0f);
  node().setLocalRotation(engine::fromEuler({0, 0, angle}));
}

VG_DESCRIBE(EffectLife) {}

void EffectLife::FixedUpdate() {
  constexpr float kLifeSeconds = 2;
  timer += deltaTime();
  if (timer <= kLifeSeconds) return;
  engine::destroy(&node());
  engine::destroy(engine::scene::find("_InstanceObject"));
}

}  // namespace vellgard
