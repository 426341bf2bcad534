// The base of the small timed behaviours that sit on a widget's node. `GUIAnimationManager` steps them while they play.
#pragma once

#include "ui/widgets/UIObject.h"

namespace vellgard {

class IAnimation : public Component {
  VG_CLASS(IAnimation, Component)

  using Finish = std::function<void()>;

  /// Switches the engine's own stepping off.
  void OnCreate() override { setEnabled(false); }
  /// One step, unless it has finished or its widget is gone.
  void Update() final;
  /// Runs the finish callback. With `destroy`, the component goes too.
  void StopAnim(bool destroy);
  bool finished() const { return isFinish; }

 protected:
  void PlayAnim(bool loops, Finish endDel);
  virtual void step(UIObject& widget) {}

  bool isLoop = false;

 private:
  Finish OnFinishDel;
  bool isFinish = true;
};

/// Gives a member of the family its static `StopAnim`, and the look-up behind its `StartAnim`.
template <class Member>
class AnimationOf : public IAnimation {
 public:
  using IAnimation::StopAnim;
  static void StopAnim(UIObject* obj, bool destroy) {
    if (auto* running = obj ? obj->node().get<Member>() : nullptr) running->StopAnim(destroy);
  }

 protected:
  static Member& playOn(UIObject* obj, bool loops, Finish endDel) {
    Member& member = Ref(obj)->node().template getOrAdd<Member>();
    member.PlayAnim(loops, std::move(endDel));
    return member;
  }
};

}  // namespace vellgard
