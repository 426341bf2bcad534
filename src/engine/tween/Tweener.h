// Tweens that are components, set up in templates. One runs while it is enabled and disables itself at its end.
#pragma once

#include "engine/runtime/Actions.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class Repeat { Once, Loop, PingPong };
VG_ENUM(Repeat, Once, Loop, PingPong);

class Tweener : public Component {
  VG_CLASS(Tweener, Component)

  float duration = 1;
  float delay = 0;
  Ease ease = Ease::Linear;
  Repeat repeat = Repeat::Once;
  Actions onFinished;

  /// Goes on from where it is.
  void play(bool forward = true);
  void playForward() { play(true); }
  void playReverse() { play(false); }
  /// Shows the start of the current direction.
  void resetToBeginning();
  /// From the very start, forward.
  void restart();
  /// Shows the state at a share of the duration.
  void sample(float share, bool finished) { step(eased(ease, share), finished); }

  virtual void setStartToCurrent() {}
  virtual void setEndToCurrent() {}

  void OnEnable() override;
  void Update() override;

 protected:
  /// `factor` is eased.
  virtual void step(float factor, bool finished) = 0;

 private:
  float share_ = 0;
  float waited_ = 0;
  bool forward_ = true;
};

/// Runs one vector of its node from `from` to `to`.
class VectorTweener : public Tweener {
  VG_CLASS(VectorTweener, Tweener)
  Vec3 from{1}, to{1};
};

class ScaleTweener : public VectorTweener {
  VG_CLASS(ScaleTweener, VectorTweener)
  void step(float factor, bool) override { node().setLocalScale(glm::mix(from, to, factor)); }
};

class PositionTweener : public VectorTweener {
  VG_CLASS(PositionTweener, VectorTweener)
  void step(float factor, bool) override { node().setLocalPosition(glm::mix(from, to, factor)); }
};

/// In degrees.
class RotationTweener : public VectorTweener {
  VG_CLASS(RotationTweener, VectorTweener)
  void step(float factor, bool) override { node().setLocalRotation(fromEuler(glm::mix(from, to, factor))); }
};

/// Plays the tweeners of another node.
class TweenTrigger : public Component {
  VG_CLASS(TweenTrigger, Component)
  Ref<Node> target;
  void play(bool forward);
};

}  // namespace engine
