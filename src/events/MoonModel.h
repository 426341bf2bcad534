// The moon of the moon runes as the HUD shows it: `MoonMovement` turns its light with the first phase's progress, and
// `MoonModelCtr` draws it as a small square, with a burst of rings over the full moon when the reward waits.
#pragma once

#include <string>

#include "core/Engine.h"
#include "engine/render/Picture.h"

namespace vellgard {

/// Moves `current` towards `target` as a critically damped spring would, in about `smoothTime` seconds.
float smoothTowards(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// The two rings that ripple out from the full moon, the second a little after the first, again after a pause, as
/// often as `loopTimes` says (-1: for ever). Steps them; true once the last ripple has run out.
template <class Moon>
bool stepMoonRings(Moon& moon, float dt) {
  if (moon.layer2alpha > 0) {
    moon.layer1alpha -= moon.loopAlphaSpeed * dt;
    moon.layer1scale = smoothTowards(moon.layer1scale, moon.maxLoopScale, moon.refLoop1Speed, moon.loopScaleSpeed, dt);
    if (1 - moon.layer1alpha > moon.IntervalAlpha) {
      moon.layer2alpha -= moon.loopAlphaSpeed * dt;
      moon.layer2scale =
          smoothTowards(moon.layer2scale, moon.maxLoopScale, moon.refLoop2Speed, moon.loopScaleSpeed, dt);
    }
    return false;
  }
  moon.curLoopInterval += dt;
  if (moon.curLoopInterval < moon.loopInterval) return false;
  moon.curLoopInterval = 0;
  moon.layer1alpha = moon.layer2alpha = 1;
  moon.layer1scale = moon.layer2scale = moon.minLoopScale;
  moon.curLoopTime = moon.loopTimes == -1 ? -10 : moon.curLoopTime + 1;
  return moon.loopTimes != -1 && moon.curLoopTime >= moon.loopTimes;
}

class MoonMovement : public Component {
  VG_CLASS(MoonMovement, Component)

 public:
  void Init();
  void UpdateMove(float completeProcess);
  void UpdatePersent(float completeProcess) { m_angle = totalAngle * completeProcess; }
  /// How much of the face the light shows, 0 to 1.
  float LightShare() const;
  float Angle() const { return m_angle; }

  Ref<Node> mainLight;
  float m_angle = 210, totalAngle = 359, baseAngle = 200;

 private:
  void turnLight() const;
};

class MoonModelCtr : public Component {
  VG_CLASS(MoonModelCtr, Component)

 public:
  enum ShowState { idle, bomb, loopEdge, allDone };

  void Start() override;
  void Update() override;
  void Init();
  void ShowFBX();
  void Draw();
  ShowState MoonModelState() const { return mState; }
  void SetMoonModelState(ShowState state) { mState = state; }
  bool ShowFullMoonTex() const { return showFullMoonTex; }
  void SetShowFullMoonTex(bool shown) { showFullMoonTex = shown; }
  /// Pixels, y up, to the 640 x 960 layout, y down.
  static Vec2 TransCoordFromScrren(Vec2 point);
  /// The live face: the picture of the moon at the light that its movement shows.
  engine::Picture LivePicture() const;

  // Placement: x and y as shares of the layout; the side from `baseRate`, a share of the screen's width.
  Rect posRate{0.875f, 0.367f, 0, 0};
  float baseRate = 0.1125f;
  engine::Picture fullMoonTex, circleTex1, circleTex2;
  std::string phasePrefix = "moon_phase_";
  int phaseCount = 24;
  float scaleFull = 1.2f, fullMoonAlphaSpeed = 0.4f, curFullMoonAlpha = 0, refFullAlpha = 0;
  bool showFullMoonTex = false;
  float bombAlphaSpeed = 0.8f, bombScaleSpeed = 0.6f, maxbomblayer1scale = 2.2f, minbomblayer1scale = 1, refSpeed = 0;
  float loopAlphaSpeed = 0.7f, loopScaleSpeed = 0.7f, maxLoopScale = 2, minLoopScale = 1, IntervalAlpha = 0.45f;
  int loopTimes = 2, curLoopTime = 0;
  float loopInterval = 1.5f, curLoopInterval = 0, refLoop1Speed = 0, refLoop2Speed = 0;
  float layer1alpha = 1, layer1scale = 1, layer2alpha = 1, layer2scale = 1;
  ShowState mState = idle;
  bool m_bDisable = false;

 private:
  Rect baseSquare() const;
  void drawRing(const engine::Picture& picture, const Rect& square, float scale, float alpha) const;

  Ref<MoonMovement> movement;
};

}  // namespace vellgard
