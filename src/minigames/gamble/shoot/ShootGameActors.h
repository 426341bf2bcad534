// The actors of the shoot game: chests that hover, shake and show their prize, the bow and its arrow, and the
// effects that the game places under its anchors.
#pragma once

#include <map>
#include <memory>

#include "core/Engine.h"
#include "engine/panes/PaneWidget.h"
#include "minigames/gamble/GambleModelPorxy.h"

namespace vellgard {
class RotateArroundZ;
}

namespace vellgard::ShootGame {

class ShootGameRewardIcon;

/// Moves a chest's picture as an animator would: at rest, hovering, or shaking, by the names of its triggers.
class ChestMotion : public engine::Component {
  VG_CLASS(ChestMotion, engine::Component)

  void SetTrigger(std::string_view name);
  void Update() override;
  const std::string& Playing() const { return playing; }

 private:
  std::string playing = "SwitchNormal";
  float time = 0;
};

class ShootGameChest : public engine::Component {
  VG_CLASS(ShootGameChest, engine::Component)

  class IChestState {
   public:
    explicit IChestState(ShootGameChest& owner);
    virtual ~IChestState() = default;
    virtual void OnEnter() = 0;
    virtual void Update() {}
    virtual void OnExit() {}
    void PlayIdleAnimation() { fire(aniIdleName); }
    void PlayShockAnimation() { fire(aniShockName); }
    void PlayHoverAnimation() { fire(aniHoverName); }

    ShootGameChest& chest;
    ChestMotion* anim_chest = nullptr;
    const std::string aniIdleName = "SwitchNormal", aniShockName = "SwitchShock", aniHoverName = "SwitchHover";

   private:
    void fire(const std::string& trigger);
  };

  int ID = 0;
  Ref<ShootGameRewardIcon> reward;
  Ref<engine::PaneImage> sptChest, sptShadow, sptSelected;
  Ref<engine::Node> tranForHit;
  std::string audio_dropItem;
  std::function<void(int)> onSelect;
  std::function<void()> onShowRewardFinished;
  int currentState = VO::Closed;

  /// A chest that its game has already made ready keeps the state it was given since.
  void Start() override {
    if (!chestState) InitToDefault();
  }
  void Update() override;
  void InitToDefault();
  void SetState(int state) { currentState = state; }
  void SwitchToNextState(std::unique_ptr<IChestState> next);
  void OnChestClicked();
  void InvokeShowRewardFinish();
  /// The rotation driver of the chest or of the nearest parent that has one.
  RotateArroundZ* rotation() const;

 private:
  std::unique_ptr<IChestState> chestState;
};

class ShootGameArrow : public engine::Component {
  VG_CLASS(ShootGameArrow, engine::Component)
  enum ArrowState { WaitForShoot = 0, Flying = 1, Hit = 2 };

  float speed = 900;
  float scaleChange = 0.95f, scaleProtectedTime = 0.1f, currentScale = 1;
  int curState = WaitForShoot;
  Ref<engine::Node> targetTrans;
  std::function<void()> onHit;
  std::string audioClip_Shoot, audioClip_Hit;

  void Shoot();
  void Update() override { Fly(); }
  void Fly();
  void HitTarget();

 private:
  float spanedTime = 0;
};

class ShootGameBow : public engine::Component {
  VG_CLASS(ShootGameBow, engine::Component)

  Ref<engine::Node> originArrow, transForArrow, targetForShooting;
  Ref<engine::PaneImage> sptBowString;
  float indexOfBowString = 1;

  void Start() override;
  void Update() override;
  void Reset();
  void Aim();
  void Shoot();
  void PlayAnimation_Shoot();
  void PlayAnimation_Holding();
  static float GetAngle(engine::Vec3 dir1, engine::Vec3 dir2, engine::Vec3 normal);
  ShootGameArrow* Arrow() const { return clonedArrow.get(); }

 private:
  Ref<ShootGameArrow> clonedArrow;
  engine::Node* myRoot = nullptr;
  float drawBack = 0;
  bool shooting = false;
};

class ShootGameEffect : public engine::Component {
  VG_CLASS(ShootGameEffect, engine::Component)
  using Records = std::map<const engine::Node*, Ref<engine::Node>>;

  Ref<engine::Node> oriEffect_hit, oriEffect_light, oriEffect_sceneMain;

  void PlayEffect(Records& records, engine::Node* anchor, const engine::Node* effect);
  void PlayHitEffect(engine::Node* anchor, double seconds);
  void PlayLightEffect(engine::Node* anchor) { PlayEffect(managedLightEffects, anchor, oriEffect_light.get()); }
  void PlayMainSceneEffect(engine::Node* anchor);
  void StopAllEffects(Records& records);
  void StopHitEffect() {}
  void StopLightEffect() {}
  void ResetToDefault();

  Records managedHitEffects, managedLightEffects;
};

}  // namespace vellgard::ShootGame
