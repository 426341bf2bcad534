// Runs a mask through a list of alpha ramps. Its owner steps and draws it.
#pragma once

#include "core/Engine.h"

namespace vellgard {

class Label;

struct MaskBlinkAnimData : engine::Described {
  VG_CLASS(MaskBlinkAnimData, engine::Described)

  float from = 0, to = 0;
  float duration = 0;  ///< Seconds.
};

class MaskBlinkAnim : public Component {
  VG_CLASS(MaskBlinkAnim, Component)

  void OnCreate() override { setEnabled(false); }
  void Init();
  void BeginEffect();
  void Update() override;
  void Draw();

  std::vector<MaskBlinkAnimData> animStages;
  Ref<Label> mask;
  std::function<void()> finishedCallback;

 private:
  void SetNewStage(std::size_t index);

  std::optional<std::size_t> currentIndex;
  float spanedTime = 0, currentAlpha = 0, deltaAlpha = 0;
};

}  // namespace vellgard
