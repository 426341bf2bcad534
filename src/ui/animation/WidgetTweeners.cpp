/*
 * Writes animated values into widgets and materials. The tweeners turn the factor they are handed
 * into a rectangle, a scale or an alpha; AlphaSwing instead runs a task that calls setAlpha once a
 * frame until it is stopped, and its subclasses decide where the alpha goes.
 */
#include "ui/animation/WidgetTweeners.h"

#include "engine/world/Renderer.h"

namespace vellgard {

VG_DESCRIBE(UIObjectTweener) {}
VG_DESCRIBE(UIObjectAlphaTween) { VG_FIELDS(from, to); }
VG_DESCRIBE(UIObjectRectTween) { VG_FIELDS(rectFrom, rectTo); }
VG_DESCRIBE(UIObjectScaleTween) { VG_FIELDS(widthFrom, widthtTo, heightFrom, heightTo); }
VG_DESCRIBE(AlphaSwing) { VG_FIELDS(from, to, duration); }
VG_DESCRIBE(TweenLabelAlpha) { VG_FIELDS(autoPlay); }
VG_DESCRIBE(TweenMeshRendererAlpha) { VG_FIELDS(colorName); }

void UIObjectRectTween::step(float factor, bool) {
  const Vec2 position = glm::mix(rectFrom.position(), rectTo.position(), factor);
  const Vec2 size = glm::mix(rectFrom.size(), rectTo.size(), factor);
  uiObject().rect = {position.x, position.y, size.x, size.y};
}

void UIObjectScaleTween::SetScale(float width, float height) {
  // Always starts from the rectangle saved in OnCreate, so scales do not pile up: 100 by 40 at the
  // origin, scaled by 2, becomes 200 by 80 at (-50, -20).
  const Vec2 size = originRect.size() * Vec2(mWidthScale = width, mHeightScale = height);
  const Vec2 corner = originRect.center() - size / 2.f;
  uiObject().rect = {corner.x, corner.y, size.x, size.y};
}

void UIObjectScaleTween::step(float factor, bool) {
  SetScale(std::lerp(widthFrom, widthtTo, factor), std::lerp(heightFrom, heightTo, factor));
}

void AlphaSwing::Play() {
  // Without this, a second Play would leave two tasks writing the same alpha.
  swing_.stop();
  swing_ = startTask(swing());
}

Task AlphaSwing::swing() {
  // A duration of zero must not enter: the inner loop would never wait for a frame, and this one
  // would spin for ever.
  for (bool forward = true; duration > 0; forward = !forward) {
    for (float time = 0; time < duration; time += engine::clock::deltaTime()) {
      setAlpha(std::lerp(from, to, forward ? time / duration : 1 - time / duration));
      co_await engine::nextFrame();
    }
  }
}

void TweenLabelAlpha::Init() {
  target = node().get<Label>();
  // Read before the first setAlpha overwrites it, since Stop restores this value.
  alphaInit = target->alpha;
  target->alphaEnable = true;
  setAlpha(from);
  if (autoPlay) Play();
}

void TweenLabelAlpha::Stop() {
  swing_.stop();
  if (target) setAlpha(alphaInit);
}

void TweenMeshRendererAlpha::setAlpha(float alpha) {
  engine::Material& material = *Ref(node().get<engine::Renderer>())->sharedMaterial();
  material.setColor(colorName, material.color(colorName).withAlpha(alpha));
}

}  // namespace vellgard
