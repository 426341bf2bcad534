/*
 * Applies the progress of a screenplay to a widget's rectangle, scale or alpha. Update advances
 * the screenplay first, which may run the finish callbacks, and then lets the subclass write the
 * new value through OnUpdate.
 */
#include "ui/animation/GUIAnimations.h"

#include "ui/animation/Screenplays.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

void IGUIAnimation::SetDefault(bool isDefault) {
  if (isDefault) SetScreenplay(defaultScreenplay());
}

bool IGUIAnimation::IsValid() const { return enable && uiobject && screenplay; }

void IGUIAnimation::SetScreenplay(Shared<IScreenplay> curve) {
  screenplay = std::move(curve);
  if (screenplay) screenplay->OnFinish = guard([this] { OnAnimationFinish(); });
}

void IGUIAnimation::SetTheObject(UIObject* widget) { uiobject = widget; }

// Needs a screenplay to be set. OnStart is called after Begin, so it finds the screenplay already
// begun.
void IGUIAnimation::Start(float s, float v, float a) {
  screenplay->Begin(s, v, a);
  if (OnStart) OnStart(*this);
}

void IGUIAnimation::Update() {
  if (!IsValid()) return;
  const auto running = screenplay;  // A finish callback may replace it.
  running->Update();
  // Tested again, because a callback during the step may have led to the widget's loss.
  if (uiobject) OnUpdate();
}

void IGUIAnimation::OnAnimationFinish() {
  // Calls a copy, so that a callback may replace OnFinish while it runs.
  if (const auto finished = OnFinish) finished(*this);
}

Shared<IScreenplay> IGUIAnimation::defaultScreenplay() const { return engine::makeShared<ArcOutScreenplay>(); }

void LineGUIAnimation::OnUpdate() {
  // A finish callback may just have dropped the screenplay that progress() reads.
  if (!IsValid()) return;
  const float s = progress();
  uiobject->SetRect({std::lerp(from.x, to.x, s), std::lerp(from.y, to.y, s), std::lerp(from.width, to.width, s),
                     std::lerp(from.height, to.height, s)});
}

bool ScaleAnimation::IsValid() const {
  return IGUIAnimation::IsValid() && Screenplay()->GetState() != IScreenplay::State::None;
}

Shared<IScreenplay> ScaleAnimation::defaultScreenplay() const { return engine::makeShared<TweenScaleScreenplay>(); }

// When no longer valid, as after finishing, the widget rests exactly at the target.
void ScaleAnimation::OnUpdate() { uiobject->SetScale(IsValid() ? std::lerp(from, to, progress()) : to); }

void FadeGUIAnimation::Init() {
  enableAlpha();
  from = to = 1;
}

void FadeGUIAnimation::SetDefault(bool isDefault) {
  IGUIAnimation::SetDefault(isDefault);
  // Repeated here for a widget that was set after Init.
  if (isDefault) enableAlpha();
}

void FadeGUIAnimation::OnUpdate() { uiobject->alpha = static_cast<float>(from + (to - from) * progress()); }

void FadeGUIAnimation::enableAlpha() {
  if (uiobject) uiobject->alphaEnable = true;
}

}  // namespace vellgard
