// A dragon that crosses the sky of the world map every half minute, until the player has seen the new dragon boss
// land on its tile.
#pragma once

#include "core/Engine.h"

namespace vellgard {

class DragonWorldBossFlyController : public engine::Component {
  VG_CLASS(DragonWorldBossFlyController, engine::Component)

  void SetAniStart();
  void SetAniStop();
  void PlayAni();
  void Update() override;
  bool isFlying() const { return isCallPending(kFlight); }

  Vec3 from1{30, -10, 30}, from2{-30, -15, 30}, from3{-30, -8, 30};
  Vec3 to1{-40, 18, 40}, to2{40, 18, 40}, to3{40, 12, 40};
  Vec3 r1{-25, 60, -50}, r2{-22, -53, 50};
  Ref<Node> flyStageObject;
  float durationTime = 3;
  float delayTime = 30;
  int bossId = 0;

 private:
  static constexpr char kFlight[] = "PlayAni";
  void placeOnPath(Vec3 start, Vec3 angles);
};

}  // namespace vellgard
