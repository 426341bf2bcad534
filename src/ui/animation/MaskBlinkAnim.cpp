/*
 * Fades a mask stage by stage. BeginEffect shows it and enters the first stage, Update moves the
 * alpha until the stage's time is up, and the last stage hides the mask again. An empty
 * currentIndex means idle.
 */
#include "ui/animation/MaskBlinkAnim.h"

#include "ui/widgets/Label.h"

namespace vellgard {

VG_DESCRIBE(MaskBlinkAnimData) { VG_FIELDS(from, to, duration); }

VG_DESCRIBE(MaskBlinkAnim) { VG_FIELDS(animStages, mask); }

void MaskBlinkAnim::Init() {
  currentIndex.reset();
  if (mask) mask->SetVisible(false);
}

void MaskBlinkAnim::BeginEffect() {
  if (!mask || animStages.empty()) return;
  mask->SetVisible(true);
  mask->alphaEnable = true;
  SetNewStage(0);
  mask->alpha = currentAlpha;
}

void MaskBlinkAnim::SetNewStage(std::size_t index) {
  const MaskBlinkAnimData& stage = animStages[index];
  const bool ramps = stage.duration > 0;
  currentIndex = index;
  currentAlpha = ramps ? stage.from : stage.to;
  // The change for one fixed step: 0 to 1 in 0.5 seconds at a step of 0.02 gives 0.04. A stage
  // without duration would divide by zero.
  deltaAlpha = ramps ? (stage.to - stage.from) * engine::clock::fixedStep / stage.duration : 0;
  spanedTime = 0;
}

void MaskBlinkAnim::Update() {
  if (!currentIndex) return;
  const MaskBlinkAnimData& stage = animStages.at(*currentIndex);
  if (spanedTime < stage.duration) {
    // A ramp may fall, and clamp needs its lower bound first.
    const auto [lowest, highest] = std::minmax(stage.from, stage.to);
    mask->alpha = currentAlpha = std::clamp(std::clamp(currentAlpha + deltaAlpha, lowest, highest), 0.0f, 1.0f);
    spanedTime += engine::clock::deltaTime();
  } else if (*currentIndex + 1 < animStages.size()) {
    SetNewStage(*currentIndex + 1);
  } else {
    // Comes before the callback, which may begin the effect again.
    Init();
    if (const auto finished = finishedCallback) finished();
  }
}

void MaskBlinkAnim::Draw() { drawAll(mask); }

}  // namespace vellgard
