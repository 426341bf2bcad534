// The draw effects: rotation, move, zoom, fade, card flip, and a controller that runs several of them.
#pragma once

#include "ui/animation/BaseEffect.h"

#include <vector>

namespace vellgard {

/// Angles are degrees. It turns in jumps, ten times a second.
class Rotate : public BaseEffect {
 public:
  using RotateType = EffectConstant::RotateType;
  enum class RotateDirection { CLOCKWISE, ANTI_CLOCKWISE };

  /// The speed, in units of three degrees a second.
  float rotateMultiple = 100;

  void init(EffectTarget target, RotateType type, RotateDirection direction, float begin, float sweep);
  void setBeginAndRotateAngle(float begin, float sweep);
  void setRotateDirection(RotateDirection direction) { rotateDir = direction; }
  void createPivotPoint(PivotPosition position);
  float currentAngle() const { return curAngle; }

  void playEffect() override;
  void revertEffect() override;
  void resetEffectState(EffectState state) override;
  void updateEffect() override;
  void drawItems() override;

 private:
  float forward() const { return rotateDir == RotateDirection::CLOCKWISE ? 1 : -1; }
  void jumpTo(float angle);
  void keepInBounds();

  RotateType rotateType = RotateType::LOOP;
  RotateDirection rotateDir = RotateDirection::CLOCKWISE;
  float curAngle = 0, beginAngle = 0, endAngle = 0;
  float curDir = 1;
  float moveCounter = 0;  ///< Seconds since the last jump.
  engine::Vec2 pivotPoint{};
};

/// Closes in on its destination ever more slowly.
class Move : public BaseEffect {
 public:
  void init(EffectTarget target, engine::Vec2 start, engine::Vec2 end);

  void playEffect() override;
  void revertEffect() override;
  void resetEffectState(EffectState state) override;
  void updateEffect() override;
  void drawItems() override;

 private:
  bool ownRunFinished() const override { return curState == Phase::Stop && oldState != Phase::Pause; }
  void placeAt(EffectState state);

  engine::Vec2 startPos{}, endPos{}, curPos{}, desPos{};
};

class Scale : public BaseEffect {
 public:
  float speed = 1;  ///< Change of scale per second.

  void init(EffectTarget target, bool zoomIn, float min, float max);
  void createPivotPoint(PivotPosition position);

  void playEffect() override;
  void revertEffect() override;
  void resetEffectState(EffectState state) override;
  void updateEffect() override;
  void drawItems() override;

 private:
  float scaleAt(EffectState state) const;

  float minScale = 1, maxScale = 1, curScale = 1;
  bool isZoomin = false;
  engine::Vec2 pivotPoint{};
};

/// A widget that has faded out is disabled until it has faded in again.
class Fade : public BaseEffect {
 public:
  using FadeType = EffectConstant::FadeType;

  void init(EffectTarget target, FadeType type, float min = 0, float max = 1);
  void setFadeSpeed(float alphaPerSecond) { speed = alphaPerSecond; }
  float currentAlpha() const { return alphaValue; }

  void playEffect() override;
  void revertEffect() override;
  void resetEffectState(EffectState state) override;
  void updateEffect() override;
  void drawItems() override;

 private:
  static constexpr Phase FADING_IN = Phase::Forward;
  static constexpr Phase FADING_OUT = Phase::Backward;

  FadeType fadeType = FadeType::FADE_IN;
  float minAlpha = 0, maxAlpha = 1, alphaValue = 1;
  float speed = 5;
};

/// A card flip from a front panel to a back panel; either may be missing.
class Turnover : public BaseEffect {
 public:
  void init(UIObject* front, UIObject* back, bool vertical);
  void setPivotPointType(PivotPosition position);
  void setPivotPoint(float x, float y) { pivotPoint = {x, y}; }

  void playEffect() override;
  void revertEffect() override;
  void pauseEffect() override {}
  void resetEffectState(EffectState state) override;
  void updateEffect() override;
  void drawItems() override;
  bool isFinish() const override { return ownRunFinished(); }

 private:
  engine::Ref<UIObject> frontalPanel, reversePanel;
  engine::Vec2 pivotPoint{};
  engine::Vec2 scale{1, 1};
  float curCounter = 0;  ///< Radians turned: 0 shows the front, pi the back.
  bool isVertical = false;
};

/// Runs its effects one after another, or all together.
class CombinationController : public BaseEffect {
 public:
  enum class CombinationType { SERIAL, COLLATERAL };

  explicit CombinationController(CombinationType type) : combinationType(type) {}

  void add(engine::Shared<BaseEffect> effect) { effectsArr.push_back(std::move(effect)); }
  /// Plays and reverts by turns.
  void executeEffect();

  void playEffect() override;
  void revertEffect() override;
  void pauseEffect() override {}
  void resetEffectState(EffectState state) override;
  void updateEffect() override;
  void drawItems() override;
  bool isFinish() const override { return ownRunFinished(); }

 private:
  void begin(Phase direction);
  void launch(BaseEffect& effect) const;
  void updateSerial();

  std::vector<engine::Shared<BaseEffect>> effectsArr;
  CombinationType combinationType;
  size_t counter = 0;  ///< The running effect of a series.
};

}  // namespace vellgard
