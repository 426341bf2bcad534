/*
 * Keeps the list of running animations and steps them in Update, first those created here for a
 * widget, then those registered by component. Removal is only noted while animations run and is
 * carried out after each list has been stepped, so a finish callback can stop or start animations
 * without disturbing the loop. The first list shares ownership of its entries; the second holds
 * references that may turn out null.
 */
#include "ui/animation/GUIAnimationManager.h"

#include "ui/animation/IAnimation.h"

namespace vellgard {
namespace {

template <class List, class Item>
bool contains(const List& list, const Item& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

GUIAnimationManager& GUIAnimationManager::Instance() {
  static GUIAnimationManager manager;
  return manager;
}

template <class T>
Shared<T> GUIAnimationManager::create(Finish onFinish, UIObject* widget) {
  const auto animation = engine::makeShared<T>();
  // The handler receives the animation as an argument rather than capturing its handle, which
  // would make the animation own itself and keep it alive.
  animation->OnFinish = [this, onFinish = std::move(onFinish)](IGUIAnimation& finished) {
    if (onFinish) onFinish();
    Remove(finished);
    finished.SetEnable(false);
  };
  // The widget is set before Init, because a fade's Init switches on alpha for it.
  animation->SetTheObject(widget);
  animation->Init();
  // Listed from the start, but skipped by its own validity check until it has a screenplay and is
  // enabled.
  Add(animation);
  return animation;
}

Shared<LineGUIAnimation> GUIAnimationManager::CreateLineAnimation(Finish onFinish, Rect from, Rect to,
                                                                  UIObject* widget) {
  const auto animation = create<LineGUIAnimation>(std::move(onFinish), widget);
  animation->SetFrom(from);
  animation->SetTo(to);
  return animation;
}

Shared<ScaleAnimation> GUIAnimationManager::CreateScaleAnimation(Finish onFinish, float from, float to,
                                                                 UIObject* widget) {
  const auto animation = create<ScaleAnimation>(std::move(onFinish), widget);
  animation->SetFrom(from);
  animation->SetTo(to);
  return animation;
}

Shared<FadeGUIAnimation> GUIAnimationManager::CreateFadeAnimation(Finish onFinish, UIObject* widget) {
  return create<FadeGUIAnimation>(std::move(onFinish), widget);
}

Shared<LineGUIAnimation> GUIAnimationManager::CreateLineAnimation(Finish onFinish, UIObject* widget, Rect from, Rect to,
                                                                  float s, float v, float a) {
  const auto animation = CreateLineAnimation(std::move(onFinish), from, to, widget);
  // Start uses the screenplay without a check, so the default one has to be in place first.
  animation->SetDefault(true);
  Start(animation, s, v, a);
  return animation;
}

Shared<ScaleAnimation> GUIAnimationManager::CreateScaleAnimation(Finish onFinish, float from, float to,
                                                                 UIObject* widget, float s, float v, float a) {
  const auto animation = CreateScaleAnimation(std::move(onFinish), from, to, widget);
  animation->SetDefault(true);
  Start(animation, s, v, a);
  return animation;
}

void GUIAnimationManager::Start(const Shared<IGUIAnimation>& animation, float s, float v, float a) {
  animation->SetEnable(true);
  Add(animation);
  animation->Start(s, v, a);
}

// Ignores null and an animation already listed, and cancels a removal noted earlier in the same
// frame.
void GUIAnimationManager::Add(const Shared<IGUIAnimation>& animation) {
  if (!animation) return;
  std::erase(readyToDelete, animation.get());
  if (!contains(animations, animation)) animations.push_back(animation);
}

// Only the address is kept, for comparison in Update, so asking twice is harmless. An animation
// removed before its turn still gets its Update call in that frame.
void GUIAnimationManager::Remove(const IGUIAnimation& animation) { readyToDelete.push_back(&animation); }

// A restart cancels a pending removal, so that a stop and a start within one frame leave the animation running.
void GUIAnimationManager::AddAnimByComponent(IAnimation& animation) {
  std::erase(tmpRemoveList, &animation);
  if (!contains(animsByComponent, &animation)) animsByComponent.emplace_back(&animation);
}

void GUIAnimationManager::RemoveAnimByComponent(IAnimation& animation) { tmpRemoveList.push_back(&animation); }

// The loops go by index, as a finish callback may start more animations.
void GUIAnimationManager::Update() {
  // The copied handle keeps the animation alive through its callbacks, even if one of them makes
  // the vector reallocate. Animations added meanwhile are stepped in the same pass.
  for (size_t i = 0; i < animations.size(); ++i) Shared<IGUIAnimation>(animations[i])->Update();
  std::erase_if(animations, [&](const auto& animation) {
    // A use count of 1 means that only this list still holds it; with its widget gone too, it
    // could not run again.
    const bool orphaned = !animation->hasWidget() && animation.use_count() == 1;
    return orphaned || contains(readyToDelete, animation.get());
  });
  // Cleared every frame, so that an old address cannot match a later animation placed at the same
  // spot.
  readyToDelete.clear();

  for (size_t i = 0; i < animsByComponent.size(); ++i)
    if (IAnimation* animation = animsByComponent[i]) animation->Update();
  std::erase_if(animsByComponent,
                [&](const auto& animation) { return !animation || contains(tmpRemoveList, animation.get()); });
  tmpRemoveList.clear();
}

}  // namespace vellgard
