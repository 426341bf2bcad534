// Tweeners for the immediate-mode widget on the same node, and endless fades of labels and materials.
#pragma once

#include "engine/tween/Tweener.h"
#include "ui/widgets/Label.h"

namespace vellgard {

class UIObjectTweener : public engine::Tweener {
  VG_CLASS(UIObjectTweener, engine::Tweener)

 protected:
  UIObject& uiObject() const { return *Ref(node().get<UIObject>()); }
};

class UIObjectAlphaTween : public UIObjectTweener {
  VG_CLASS(UIObjectAlphaTween, UIObjectTweener)
  float from = 1, to = 1;
  void step(float factor, bool) override { uiObject().alpha = std::lerp(from, to, factor); }
  void setStartToCurrent() override { from = uiObject().alpha; }
  void setEndToCurrent() override { to = uiObject().alpha; }
};

class UIObjectRectTween : public UIObjectTweener {
  VG_CLASS(UIObjectRectTween, UIObjectTweener)
  Rect rectFrom{0, 0, 100, 100}, rectTo{0, 0, 100, 100};
  void step(float factor, bool) override;
  void setStartToCurrent() override { rectFrom = uiObject().rect; }
  void setEndToCurrent() override { rectTo = uiObject().rect; }
};

/// Scales the widget's rectangle about its centre.
class UIObjectScaleTween : public UIObjectTweener {
  VG_CLASS(UIObjectScaleTween, UIObjectTweener)

  float widthFrom = 1, widthtTo = 1, heightFrom = 1, heightTo = 1;

  void SetScale(float width, float height);
  void OnCreate() override { originRect = uiObject().rect; }
  void step(float factor, bool) override;
  void setStartToCurrent() override { widthFrom = mWidthScale, heightFrom = mHeightScale; }
  void setEndToCurrent() override { widthtTo = mWidthScale, heightTo = mHeightScale; }

 private:
  Rect originRect{0, 0, 100, 100};
  float mWidthScale = 1, mHeightScale = 1;
};

/// Swings an alpha between two values for ever.
class AlphaSwing : public Component {
  VG_CLASS(AlphaSwing, Component)

  float from = 1, to = 0;
  /// Seconds for one way.
  float duration = 1;

  void Play();

 protected:
  virtual void setAlpha(float alpha) = 0;
  engine::TaskHandle swing_;
  float alphaInit = 1;

 private:
  Task swing();
};

/// Fades the label on its node; it also runs in a menu that stands outside the scene.
class TweenLabelAlpha : public AlphaSwing {
  VG_CLASS(TweenLabelAlpha, AlphaSwing)

  bool autoPlay = false;

  void Init();
  /// Puts back the alpha that the label had.
  void Stop();

 private:
  void setAlpha(float alpha) override { target->alpha = alpha; }
  Ref<Label> target;
};

/// Fades a colour of its renderer's shared material, and so every renderer that uses it.
class TweenMeshRendererAlpha : public AlphaSwing {
  VG_CLASS(TweenMeshRendererAlpha, AlphaSwing)

  std::string colorName = "_Color";

  void Start() override { Play(); }

 private:
  void setAlpha(float alpha) override;
};

}  // namespace vellgard
