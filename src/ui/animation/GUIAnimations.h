// Animations that drive the rectangle, scale or alpha of one widget along a screenplay.
#pragma once

#include "engine/Geometry.h"
#include "ui/animation/IScreenplay.h"

namespace vellgard {

class UIObject;

class IGUIAnimation : public engine::Tracked {
 public:
  std::function<void(IGUIAnimation&)> OnFinish;
  std::function<void(IGUIAnimation&)> OnStart;

  /// With true, takes a fresh screenplay of the kind that suits this animation.
  virtual void SetDefault(bool isDefault);
  virtual void Init() {}
  virtual bool IsValid() const;

  const engine::Shared<IScreenplay>& Screenplay() const { return screenplay; }
  void SetScreenplay(engine::Shared<IScreenplay> curve);
  void SetTheObject(UIObject* widget);
  void SetEnable(bool enabled) { enable = enabled; }
  bool hasWidget() const { return uiobject.get() != nullptr; }

  void Start(float s, float v, float a);
  void Update();
  void OnAnimationFinish();

 protected:
  virtual engine::Shared<IScreenplay> defaultScreenplay() const;
  virtual void OnUpdate() {}
  float progress() const { return screenplay->data->S; }

  engine::Ref<UIObject> uiobject;

 private:
  engine::Shared<IScreenplay> screenplay;
  bool enable = false;
};

/// Moves and resizes. Between two equal rectangles it neither runs nor finishes.
class LineGUIAnimation : public IGUIAnimation {
 public:
  void SetFrom(const engine::Rect& rect) { from = rect; }
  void SetTo(const engine::Rect& rect) { to = rect; }
  bool IsValid() const override { return from != to && IGUIAnimation::IsValid(); }

 private:
  void OnUpdate() override;

  engine::Rect from, to;
};

class ScaleAnimation : public IGUIAnimation {
 public:
  void SetFrom(float scale) { from = scale; }
  void SetTo(float scale) { to = scale; }
  bool IsValid() const override;

 private:
  engine::Shared<IScreenplay> defaultScreenplay() const override;
  void OnUpdate() override;

  float from = 0, to = 0;
};

/// Both ends start at 1: set them for a fade that shows.
class FadeGUIAnimation : public IGUIAnimation {
 public:
  void SetFrom(double alpha) { from = alpha; }
  void SetTo(double alpha) { to = alpha; }
  void Init() override;
  void SetDefault(bool isDefault) override;

 private:
  void OnUpdate() override;
  void enableAlpha();

  double from = 1, to = 1;
};

}  // namespace vellgard
