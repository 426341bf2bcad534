// Labels that flash, float away or spin. Their owner steps them, like any widget.
#pragma once

#include "ui/animation/IComposedScreenplay.h"
#include "ui/widgets/Label.h"

namespace vellgard {

class FlashLabel : public Label {
  VG_CLASS(FlashLabel, Label)

  void Init() override;
  void Update() override;
  void SetTimes(int times);
  /// Does nothing without flashes, or with an alpha outside 0 to 1.
  void Begin();
  void Begin(float fromAlpha, float toAlpha, int times);
  IComposedScreenplay& Screenplay() { return screenplays; }

  float from = 0, to = 1;
  /// Radians per second.
  float accelerate = glm::pi<float>();

 private:
  IComposedScreenplay screenplays;
};

/// Rises from `backRect` and then hides.
class FloatingLabel : public Label {
  VG_CLASS(FloatingLabel, Label)

  void Init() override;
  void Begin();
  void Reset();

  Rect backRect;
  std::function<void(FloatingLabel&)> OnFinish;

 private:
  int runningAnimations = 0;
};

class RotateUI : public Label {
  VG_CLASS(RotateUI, Label)

  using Label::Draw;
  using Label::SetScale;

  /// Degrees per second; a direction of 1 is clockwise and -1 the other way.
  void InitSpeed(float speed, int dir);
  /// Makes it show only for a few seconds now and then.
  void SetPeriod();
  void SetScale(float x, float y, float z = 1) { scale = {x, y}; }
  void SetStaticAngle(float angle) { targetrotation = angle; }
  /// Makes it turn, and come and go, at the ambient pace of the frame clock, as a slow light behind a button may.
  void StepAtAmbientPace() { ambientPace = true; }
  void Begin() { isBegin = true; }
  void End() { isBegin = false; }
  bool hasBegined() const { return isBegin; }

  void Update() override;
  void Draw() override;

 private:
  void updatePeriod(float seconds);

  float m_speed = 0;
  int m_direction = 0;
  float targetrotation = 0;
  float timer = 0;
  Vec2 scale{1, 1};
  bool isBegin = false, isPeriod = false, ambientPace = false;
};

}  // namespace vellgard
