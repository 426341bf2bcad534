// The animations that are started on a widget with `StartAnim` and stopped with `StopAnim`. Times are seconds.
#pragma once

#include "ui/animation/Effects.h"
#include "ui/animation/IAnimation.h"

namespace vellgard {

enum class TextureType;

/// Pulses the widget's alpha. All flares share one clock, and so pulse in step.
class AlphaFlareAnim : public AnimationOf<AlphaFlareAnim> {
  VG_CLASS(AlphaFlareAnim, IAnimation)

  /// A negative time means until it is stopped.
  static Ref<AlphaFlareAnim> StartAnim(UIObject* obj, float stayTime, Finish endDel = {});

  float mulSpeed = 1;
  float upperLimit = 1;

 private:
  void step(UIObject& widget) override;

  float timeLeft = 0;
};

/// A plain timer.
class TimeStayAnimation : public AnimationOf<TimeStayAnimation> {
  VG_CLASS(TimeStayAnimation, IAnimation)

  static Ref<TimeStayAnimation> StartAnim(UIObject* obj, float stayTime, Finish endDel);

 private:
  void step(UIObject& widget) override;

  float timeLeft = 0;
};

/// Swings the widget about its foot in three quickening strokes. Its owner calls `Draw` in place of the widget's.
class HammerProceduralAnim : public AnimationOf<HammerProceduralAnim> {
  VG_CLASS(HammerProceduralAnim, IAnimation)

  /// A single swing rests at its end until it is stopped.
  static Ref<HammerProceduralAnim> StartAnim(UIObject* obj, bool isLoop, Finish endDel = {});
  void Draw() { rotate.drawItems(); }

 private:
  void step(UIObject& widget) override;
  void beginSwing(bool forward);
  void beginStroke(float from);

  Rotate rotate;
  int phaseIndex = 0;
  float phaseTargetAngle = 0;
  bool isForward = true;
};

/// Moves the widget along a line, again and again.
class PositionAnimation : public AnimationOf<PositionAnimation> {
  VG_CLASS(PositionAnimation, IAnimation)

  static Ref<PositionAnimation> StartAnim(UIObject* obj, Vec2 startPos, Vec2 endPos, Finish endDel = {});

  /// Units per second along the longer axis.
  float moveSpeed = 200;
  /// Whether the points are the widget's centre rather than its corner.
  bool isCenter = true;

 private:
  void step(UIObject& widget) override;

  Vec2 startPos{}, endPos{};
  float progress = 0;
};

/// Shows the pictures "<prefix>_1", "<prefix>_2"... as a label's background.
class TextureAnimation : public AnimationOf<TextureAnimation> {
  VG_CLASS(TextureAnimation, IAnimation)

  static Ref<TextureAnimation> StartAnim(UIObject* obj, bool isLoop, const std::string& prefixName, TextureType type,
                                         int frameCnt, Finish endDel = {});
  /// Plays again what the widget played before; empty if it never did.
  static Ref<TextureAnimation> StartAnim(UIObject* obj, bool isLoop, Finish endDel = {});

  float timePerFrame = 0.03f;

 private:
  void step(UIObject& widget) override;

  std::vector<Picture> textures;
  std::size_t currIndex = 0;
  float elapsed = 0;
};

/// Eases a number toward a target and reports each value on the way.
class AdvancedValueAnim : public AnimationOf<AdvancedValueAnim> {
  VG_CLASS(AdvancedValueAnim, IAnimation)

  static Ref<AdvancedValueAnim> StartAnim(UIObject* obj, float startVal, float endVal,
                                          std::function<void(float)> updateDel, Finish endDel = {});

  /// The share of the remaining gap that is closed per second.
  float mulSpeed = 4;

 private:
  void step(UIObject& widget) override;

  std::function<void(float)> OnUpdateDel;
  double currVal = 0, endVal = 0;
};

}  // namespace vellgard
