#include "ui/animation/IAnimation.h"

#include "ui/animation/GUIAnimationManager.h"

namespace vellgard {

VG_DESCRIBE(IAnimation) {}

void IAnimation::Update() {
  if (auto* widget = node().get<UIObject>(); widget && !isFinish) step(*widget);
}

void IAnimation::PlayAnim(bool loops, Finish endDel) {
  OnFinishDel = std::move(endDel);
  isLoop = loops;
  isFinish = false;
  GUIAnimationManager::Instance().AddAnimByComponent(*this);
}

// The callback comes last, so that it can start the animation anew.
void IAnimation::StopAnim(bool destroy) {
  isFinish = true;
  GUIAnimationManager::Instance().RemoveAnimByComponent(*this);
  if (destroy) engine::destroyComponent(this);
  if (const auto finish = std::exchange(OnFinishDel, nullptr)) finish();
}

}  // namespace vellgard
