/*
 * Drives tweeners from the component's enabled state: enabling plays the show set forward, and
 * disabling either reverses it or starts a separate hide set. The longest tweener sets the
 * durations that panes use to time their show and hide. The zoom variant makes its two tweeners
 * from templates and switches from reversing to the separate zoom-out once the zoom-in has
 * finished.
 */
#include "Views/Common/VistaPaneAnimationCom.h"

namespace vellgard::Views::Common {

VG_DESCRIBE(VistaPaneAnimationCom) {
  VG_FIELDS(tweeners, hideTweeners, hasDifferentHideTweeners, duration, hideDuration);
}
VG_DESCRIBE(VistaPaneAnimationComInOut) { VG_FIELDS(target); }

void VistaPaneAnimationCom::AwakeInternal() {
  // Durations only grow: with tweeners of 0.2 and 0.35, a preset of 0.5 stays, while a preset of 0
  // becomes 0.35.
  for (const auto& tweener : tweeners) duration = std::max(duration, tweener->duration);
  for (const auto& tweener : hideTweeners) hideDuration = std::max(hideDuration, tweener->duration);
  if (!hasDifferentHideTweeners) hideDuration = duration;
}

void VistaPaneAnimationCom::OnEnable() {
  // Stopped first, so that a pane shown again during its fade is not pulled two ways by tweeners
  // on the same target.
  for (const auto& tweener : hideTweeners) tweener->setEnabled(false);
  for (const auto& tweener : tweeners) tweener->playForward();
}

void VistaPaneAnimationCom::OnDisableAni() {
  for (const auto& tweener : tweeners) {
    if (hasDifferentHideTweeners)
      tweener->resetToBeginning();
    else
      tweener->playReverse();
  }
  if (hasDifferentHideTweeners)
    for (const auto& tweener : hideTweeners) tweener->restart();
}

void VistaPaneAnimationComInOut::cloneProperty(const engine::ScaleTweener& from, engine::ScaleTweener& to) {
  to.ease = from.ease;
  to.repeat = from.repeat;
  to.from = from.from;
  to.to = from.to;
  to.duration = from.duration;
}

engine::ScaleTweener& VistaPaneAnimationComInOut::addZoom(std::string_view templatePath) {
  auto zoom = std::make_unique<engine::ScaleTweener>();
  // Kept off until `OnEnable` or `OnDisableAni` plays it.
  zoom->setEnabled(false);
  const engine::templates::Held original = engine::templates::hold(templatePath);
  cloneProperty(*Ref(original ? original->get<engine::ScaleTweener>() : nullptr), *zoom);
  return static_cast<engine::ScaleTweener&>((target ? *target : node()).attach(std::move(zoom)));
}

void VistaPaneAnimationComInOut::AwakeInternal() {
  hasDifferentHideTweeners = false;
  engine::ScaleTweener& zoomIn = addZoom("Animation/PopZoomIn");
  engine::ScaleTweener& zoomOut = addZoom("Animation/PopZoomOut");
  zoomIn.onFinished.set(guard([this] { OnZoomInFinished(); }));
  tweeners = {zoomIn};
  hideTweeners = {zoomOut};
  duration = zoomIn.duration;
  hideDuration = zoomOut.duration;
  enableOutAni = true;
}

void VistaPaneAnimationComInOut::OnDisableAni() {
  // Until `AwakeInternal` has made the tweeners, being disabled plays nothing.
  if (enableOutAni) Super::OnDisableAni();
}

}  // namespace vellgard::Views::Common
