// Streaks of light that sweep across a widget.
#pragma once

#include "ui/widgets/SimpleUIObj.h"

namespace vellgard {

/// Sweeps across its rectangle every few seconds; or, drawn with a rectangle, pulses a picture there.
class FlashSqare : public SimpleUIObj {
  VG_CLASS(FlashSqare, SimpleUIObj)

  void Init() override;
  void Play() { running = true; }
  /// `flushSpeed` is the pulse's rate in radians per second.
  void Play(Picture pulse, float flushSpeed);
  void Stop();
  void Update() override;
  void Draw() override;
  void Draw(const Rect& texRect) const;

  /// Units per second.
  float changeBase = 100;

 private:
  float travelled = 0;
  float gapTimer = 0;
  float m_alphaValue = 0, m_flushSpeed = 0;
  Picture m_showTexture;
  bool running = false;
};

/// Sweeps over the gem counter once a minute.
class GemsAnimation : public SimpleUIObj {
  VG_CLASS(GemsAnimation, SimpleUIObj)

  GemsAnimation() { rect = {502, 10, 120, 63}; }
  void Update() override;
  void Draw() override;

 private:
  float gemsAnimationWaitingTime = 30;
  float travelled = 0;
};

/// The same for panes: it moves its own node.
class GemsAnimationVista : public Component {
  VG_CLASS(GemsAnimationVista, Component)

  void OnCreate() override { rest(delayTime); }
  void Update() override;

  Vec3 fromPos{}, toPos{};
  float speed = 500, delayTime = 30, interval = 60;

 private:
  void rest(float seconds);

  float mStopTime = 0;
};

}  // namespace vellgard
