// Small motions that keep a scene alive: water, bobbing, scrolling pictures, a twinkle.
#pragma once

#include "engine/Geometry.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Templates.h"

namespace engine {
class Material;
}

namespace vellgard {

/// Slides the three layers of its renderer's shared material over each other, and lets the top one shimmer.
class WaterBlendingAnimation : public engine::Component {
  VG_CLASS(WaterBlendingAnimation, engine::Component)

  engine::Shared<engine::Material> material;
  engine::Vec2 topSpeed{0}, midSpeed{0}, bottomSpeed{0};  ///< Pictures a second.
  float alphaStart = 0.5f, alphaEnd = 0.55f, alphaChangeDuration = 1;

  void Play() { startTask(flow()); }

  void OnCreate() override;
  void Start() override { Play(); }
  void OnDisable() override { stopAllTasks(); }

 private:
  engine::Task flow();
};

/// Bobs and rocks its node, like a boat at anchor.
class WaveMotionAnimator : public engine::Component {
  VG_CLASS(WaveMotionAnimator, engine::Component)

  float waveMajor = 0.017f, waveMinor = 0.017f;
  float waveSpeed = 1;  ///< Radians a second.
  float swingStartDegree = -1.5f, swingEndDegree = 1.5f;
  float SLOPE_DEGREE = 26.565f;

  /// By an angle in radians.
  static engine::Vec2 Rotate(float x, float y, float angle);

  void Start() override;
  void Update() override;

 private:
  engine::Vec2 center_{0};
  float phase_ = 0;
};

/// Scrolls a material's main picture between `Play` and `Stop`, even while its node is inactive.
class UVAnimation : public engine::Component {
  VG_CLASS(UVAnimation, engine::Component)

  engine::Shared<engine::Material> material;
  float uSpeed = 0.1f, vSpeed = 0.1f;

  void Play();
  void Stop() { stopAllTasks(); }

 private:
  engine::Task scroll();
};

/// Scrolls the main picture of its own renderer for ever.
class ScrollUV : public engine::Component {
  VG_CLASS(ScrollUV, engine::Component)

  float scrollSpeed_X = 0.5f, scrollSpeed_Y = 0.5f;

  void Update() override;
};

/// Now and then lets `flashTex` flare up, grow and fade.
class RandomTweenkle : public engine::Component {
  VG_CLASS(RandomTweenkle, engine::Component)

  bool enableAnim = true;
  engine::Ref<engine::Node> flashTex;
  float idleTimeLengh = 0;  ///< Seconds before the next twinkle.
  engine::Vec3 baseScale{1};
  float baseSRate = 1, alphaSpeed = 1, scaleSpeed = 1;

  void Start() override { rest(); }
  void Update() override;

 private:
  void rest();
  void flare(float seconds);

  bool animating_ = false;
  float pastIdleTime_ = 0, curARate_ = 1, curSRate_ = 1;
};

/// Gives the template of the red glow that warns of an attack; whoever clones it keeps the share while it needs it.
class RedWarning {
 public:
  static RedWarning& Instance();
  engine::templates::Held InitModel();
};

}  // namespace vellgard
