// A draw effect turns, moves, scales or fades a widget while it is drawn, without touching the widget. Effects stack:
// one may wrap another. The owner calls `updateEffect` each frame, and `drawItems` in place of the widget's `Draw`.
#pragma once

#include "engine/Geometry.h"
#include "engine/runtime/Ref.h"

namespace vellgard {

class UIObject;

namespace EffectConstant {
enum class FadeType { FADE_IN, FADE_OUT, BLINK };
enum class RotateType { LOOP, ROTATE_ANGLE, ROTATE_INSTANT };
enum class PivotPosition { MIDDLE_CENTER, RIGHT_CENTER, LEFT_CENTER, BottomLeft, BottomRight, BottomCenter };
enum class EffectState { START_STATE, END_STATE };
}  // namespace EffectConstant

class BaseEffect;

/// What an effect works on: a widget, or another effect.
struct EffectTarget {
  EffectTarget(UIObject* target);
  template <class T>
  EffectTarget(const engine::Ref<T>& target) : EffectTarget(target.get()) {}
  template <class T>
  EffectTarget(const engine::Shared<T>& wrapped) : effect(wrapped) {}

  engine::Ref<UIObject> widget;
  engine::Shared<BaseEffect> effect;
};

class BaseEffect {
 public:
  using EffectState = EffectConstant::EffectState;
  using PivotPosition = EffectConstant::PivotPosition;

  BaseEffect() = default;
  BaseEffect(const BaseEffect&) = delete;
  BaseEffect& operator=(const BaseEffect&) = delete;
  virtual ~BaseEffect() = default;

  // The base versions pass the call on to the wrapped effect.
  virtual void playEffect();
  virtual void revertEffect();
  virtual void pauseEffect();
  virtual void resetEffectState(EffectState state);
  virtual void updateEffect();
  virtual void drawItems();
  virtual bool isFinish() const;

  /// The first widget along the chain of effects, if any.
  UIObject* getUIObject() const;
  void setUIObjectDisable(bool disabled);

 protected:
  enum class Phase { Stop, Forward, Backward, Pause };

  static bool isRunning(Phase phase) { return phase == Phase::Forward || phase == Phase::Backward; }
  static engine::Vec2 pivotOf(const engine::Rect& rect, PivotPosition position);

  void attach(EffectTarget target);
  /// Also remembers the phase it leaves.
  void enter(Phase phase) { oldState = std::exchange(curState, phase); }
  void resume() { enter(oldState); }
  virtual bool ownRunFinished() const { return curState == Phase::Stop && isRunning(oldState); }

  engine::Ref<UIObject> curObject;
  engine::Shared<BaseEffect> subEffect;
  Phase curState = Phase::Stop;
  Phase oldState = Phase::Stop;
};

}  // namespace vellgard
