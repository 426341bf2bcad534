// Turns a dragon boss's state from the server into its model's animation, picks what it does while it waits, and
// takes the model away when the dragon has gone.
#pragma once

#include "bosses/ModelAnimator.h"
#include "core/Engine.h"

namespace vellgard {

class DragonAnimatorController : public engine::Component {
  VG_CLASS(DragonAnimatorController, engine::Component)

  void PlayBossAnimation(int state, int direction);
  void SetBossRotation(float rotation_x, float rotation_y, float rotation_z);
  /// The model goes 2.5 seconds later, once however often this is called.
  void Kill();
  void reallyKill();

  void OnCreate() override;
  void Update() override;

  int dragonState = -1;
  bool onePlayGround = false;

 private:
  Ref<ModelAnimator> ani;
};

}  // namespace vellgard
