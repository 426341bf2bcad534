#include "ui/animation/BaseEffect.h"

#include "ui/widgets/UIObject.h"

namespace vellgard {

EffectTarget::EffectTarget(UIObject* target) : widget(target) {}

void BaseEffect::playEffect() {
  if (subEffect) subEffect->playEffect();
}

void BaseEffect::revertEffect() {
  if (subEffect) subEffect->revertEffect();
}

void BaseEffect::pauseEffect() {
  if (isRunning(curState)) enter(Phase::Pause);
  if (subEffect) subEffect->pauseEffect();
}

void BaseEffect::resetEffectState(EffectState state) {
  if (subEffect) subEffect->resetEffectState(state);
}

void BaseEffect::updateEffect() {
  if (subEffect) subEffect->updateEffect();
}

void BaseEffect::drawItems() {
  if (curObject) curObject->Draw();
  if (subEffect) subEffect->drawItems();
}

bool BaseEffect::isFinish() const {
  if (curObject) return ownRunFinished();
  return !subEffect || (ownRunFinished() && subEffect->isFinish());
}

UIObject* BaseEffect::getUIObject() const {
  if (curObject) return curObject;
  return subEffect ? subEffect->getUIObject() : nullptr;
}

void BaseEffect::setUIObjectDisable(bool disabled) {
  if (curObject) curObject->SetDisabled(disabled);
  if (subEffect) subEffect->setUIObjectDisable(disabled);
}

Vec2 BaseEffect::pivotOf(const Rect& rect, PivotPosition position) {
  const Vec2 center = rect.center();
  switch (position) {
    case PivotPosition::RIGHT_CENTER:
      return {rect.xMax(), center.y};
    case PivotPosition::LEFT_CENTER:
      return {rect.x, center.y};
    case PivotPosition::BottomLeft:
      return {rect.x, rect.yMax()};
    case PivotPosition::BottomRight:
      return {rect.xMax(), rect.yMax()};
    case PivotPosition::BottomCenter:
      return {center.x, rect.yMax()};
    case PivotPosition::MIDDLE_CENTER:
      break;
  }
  return center;
}

void BaseEffect::attach(EffectTarget target) {
  curObject = std::move(target.widget);
  subEffect = std::move(target.effect);
  curState = oldState = Phase::Stop;
}

}  // namespace vellgard
