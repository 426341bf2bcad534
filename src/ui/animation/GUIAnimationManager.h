// Steps every running widget animation once a frame, on whatever screen.
#pragma once

#include "ui/animation/GUIAnimations.h"

#include <vector>

namespace vellgard {

class IAnimation;

class GUIAnimationManager {
 public:
  using Finish = std::function<void()>;
  template <class T>
  using Handle = engine::Shared<T>;

  static GUIAnimationManager& Instance();

  /// These wait for `SetDefault(true)`, or a screenplay, and then `Start`.
  Handle<LineGUIAnimation> CreateLineAnimation(Finish onFinish, engine::Rect from, engine::Rect to, UIObject* widget);
  Handle<ScaleAnimation> CreateScaleAnimation(Finish onFinish, float from, float to, UIObject* widget);
  Handle<FadeGUIAnimation> CreateFadeAnimation(Finish onFinish, UIObject* widget);
  /// These run at once, on their default screenplay.
  Handle<LineGUIAnimation> CreateLineAnimation(Finish onFinish, UIObject* widget, engine::Rect from, engine::Rect to,
                                               float s, float v, float a);
  Handle<ScaleAnimation> CreateScaleAnimation(Finish onFinish, float from, float to, UIObject* widget, float s, float v,
                                              float a);

  void Start(const Handle<IGUIAnimation>& animation, float s, float v, float a);
  void Add(const Handle<IGUIAnimation>& animation);
  /// Takes effect at the end of the step.
  void Remove(const IGUIAnimation& animation);

  void AddAnimByComponent(IAnimation& animation);
  void RemoveAnimByComponent(IAnimation& animation);

  void Update();

 private:
  template <class T>
  Handle<T> create(Finish onFinish, UIObject* widget);

  std::vector<Handle<IGUIAnimation>> animations;
  std::vector<const IGUIAnimation*> readyToDelete;
  std::vector<engine::Ref<IAnimation>> animsByComponent;
  std::vector<const IAnimation*> tmpRemoveList;
};

}  // namespace vellgard
