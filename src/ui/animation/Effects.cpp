/*
 * Changes how a widget is drawn by altering the GUI matrix or colour around the draw call. A
 * caller sets an effect up with init, starts it with playEffect or revertEffect, then keeps
 * calling updateEffect, which advances an angle, offset, scale, alpha or flip by the frame time,
 * and drawItems, which draws with that value. The pair curState and oldState decides whether a
 * call starts, resumes, reverses or ignores a run. CombinationController has no picture of its
 * own: it passes these calls on to its list of effects, in turn or together.
 */
#include "ui/animation/Effects.h"

#include "ui/widgets/UIObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

namespace vellgard {

using engine::clock::deltaTime;

void Rotate::init(EffectTarget target, RotateType type, RotateDirection direction, float begin, float sweep) {
  attach(std::move(target));
  rotateType = type;
  rotateDir = direction;
  setBeginAndRotateAngle(begin, sweep);
  resetEffectState(EffectState::START_STATE);
  createPivotPoint(PivotPosition::MIDDLE_CENTER);
}

// The sweep is signed by rotateDir, so the direction has to be set first. From 90 with a sweep of
// 45, the end is 135 clockwise and 45 anticlockwise. A later change of direction does not move
// endAngle until this is called again.
void Rotate::setBeginAndRotateAngle(float begin, float sweep) {
  beginAngle = begin;
  endAngle = begin + sweep * forward();
}

// A missing widget, LEFT_CENTER and RIGHT_CENTER leave the pivot as it was.
void Rotate::createPivotPoint(PivotPosition position) {
  const UIObject* widget = getUIObject();
  if (widget && position != PivotPosition::LEFT_CENTER && position != PivotPosition::RIGHT_CENTER)
    pivotPoint = pivotOf(widget->rect, position);
}

void Rotate::playEffect() {
  if (rotateType == RotateType::ROTATE_INSTANT) {
    jumpTo(endAngle);
  } else if (curState == Phase::Pause) {
    resume();
  } else if (curState != Phase::Forward) {
    // Only a stopped rotation returns to beginAngle; one that is turning back reverses from the
    // angle it has reached.
    if (curState == Phase::Stop) curAngle = beginAngle;
    enter(Phase::Forward);
    curDir = forward();
  }
  BaseEffect::playEffect();
}

void Rotate::revertEffect() {
  if (rotateType == RotateType::ROTATE_INSTANT) {
    jumpTo(beginAngle);
  } else if (rotateType == RotateType::ROTATE_ANGLE) {
    // While paused, oldState tells which way the rotation was going: one paused on its way forward
    // turns back, one paused on its way back carries on.
    if (curState == Phase::Stop || curState == Phase::Forward || oldState == Phase::Forward) {
      enter(Phase::Backward);
      curDir = -forward();
    } else if (curState == Phase::Pause) {
      resume();
    }
  }
  BaseEffect::revertEffect();
}

void Rotate::resetEffectState(EffectState state) {
  const bool atStart = state == EffectState::START_STATE;
  if (rotateType == RotateType::ROTATE_ANGLE) {
    curAngle = atStart ? beginAngle : endAngle;
    curDir = atStart ? forward() : -forward();
  } else if (rotateType == RotateType::ROTATE_INSTANT) {
    curAngle = atStart ? endAngle : beginAngle;
  }
  BaseEffect::resetEffectState(state);
}

void Rotate::updateEffect() {
  constexpr float kJumpGap = 0.1f;
  constexpr float kDegreesPerMultiple = 3;
  moveCounter += deltaTime();
  if (moveCounter > kJumpGap) {
    // All the time saved up is spent, not a fixed tenth of a second, so the average speed does not
    // depend on the frame rate. After 0.12 seconds at the default multiple of 100, the jump is
    // 0.12 * 100 * 3 = 36 degrees.
    curAngle += std::exchange(moveCounter, 0) * rotateMultiple * kDegreesPerMultiple * curDir;
    keepInBounds();
  }
  BaseEffect::updateEffect();
}

void Rotate::drawItems() {
  const GuiScope restore;
  Gui::transformAround(pivotPoint, curAngle);
  BaseEffect::drawItems();
}

// Sets both states directly, so that whichever end was reached, the rotation reads as stopped
// after a forward run.
void Rotate::jumpTo(float angle) {
  curAngle = angle;
  curState = Phase::Stop;
  oldState = Phase::Forward;
}

void Rotate::keepInBounds() {
  // fmod keeps the sign, so an anticlockwise loop wraps from -370 to -10.
  if (rotateType == RotateType::LOOP) curAngle = std::fmod(curAngle, 360.0f);
  if (rotateType != RotateType::ROTATE_ANGLE) return;
  // Multiplying by forward() lets one pair of comparisons serve both directions. Anticlockwise
  // from 0 to -90, an angle of -96 gives (-96 + 90) * -1 = 6, which is past the end, and is set to
  // -90. An angle exactly on a limit does not stop the run; the next jump beyond it does.
  if ((curAngle - beginAngle) * forward() < 0)
    jumpTo(beginAngle);
  else if ((curAngle - endAngle) * forward() > 0)
    jumpTo(endAngle);
}

void Move::init(EffectTarget target, Vec2 start, Vec2 end) {
  attach(std::move(target));
  startPos = start;
  endPos = end;
  resetEffectState(EffectState::START_STATE);
}

void Move::playEffect() {
  if (curState == Phase::Stop) placeAt(EffectState::START_STATE);
  if (curState == Phase::Pause)
    resume();
  else if (curState != Phase::Forward)
    enter(Phase::Forward);
  BaseEffect::playEffect();
}

void Move::revertEffect() {
  if (curState == Phase::Stop) placeAt(EffectState::END_STATE);
  if (curState == Phase::Stop || curState == Phase::Forward) enter(Phase::Backward);
  BaseEffect::revertEffect();
}

void Move::resetEffectState(EffectState state) {
  placeAt(state);
  BaseEffect::resetEffectState(state);
}

void Move::updateEffect() {
  constexpr float kSnapDistance = 2;
  BaseEffect::updateEffect();
  if (!isRunning(curState)) return;
  // Closes a share of the remaining gap equal to the frame time: a gap of 100 shrinks to 90 in a
  // frame of 0.1 seconds. The cap at 1 keeps a frame longer than a second from overshooting.
  curPos = glm::mix(curPos, desPos, std::min(deltaTime(), 1.0f));
  // A gap that shrinks by a share would linger just short of zero, so the last two units are
  // skipped to let the run end.
  if (glm::distance(curPos, desPos) < kSnapDistance) {
    curPos = desPos;
    enter(Phase::Stop);
  }
}

void Move::drawItems() {
  const GuiScope restore;
  // curPos is an offset on top of the current matrix, not a screen position, so an outer scale or
  // rotation applies to it as well.
  Gui::setMatrix(glm::translate(Gui::matrix(), Vec3(curPos, 0)));
  BaseEffect::drawItems();
}

// Puts curPos at one end of the line and aims desPos at the other; END_STATE swaps the two.
void Move::placeAt(EffectState state) {
  curPos = startPos;
  desPos = endPos;
  if (state == EffectState::END_STATE) std::swap(curPos, desPos);
}

void Scale::init(EffectTarget target, bool zoomIn, float min, float max) {
  attach(std::move(target));
  isZoomin = zoomIn;
  minScale = min;
  maxScale = max;
  // scaleAt reads isZoomin and both limits, so they are stored first.
  curScale = scaleAt(EffectState::START_STATE);
  createPivotPoint(PivotPosition::MIDDLE_CENTER);
}

void Scale::createPivotPoint(PivotPosition position) {
  if (const UIObject* widget = getUIObject(); widget && position == PivotPosition::MIDDLE_CENTER)
    pivotPoint = widget->rect.center();
}

void Scale::playEffect() {
  if (curState == Phase::Stop) curScale = scaleAt(EffectState::START_STATE);
  if (curState == Phase::Pause)
    resume();
  else if (curState != Phase::Forward)
    enter(Phase::Forward);
  BaseEffect::playEffect();
}

void Scale::revertEffect() {
  if (curState == Phase::Stop) curScale = scaleAt(EffectState::END_STATE);
  if (curState == Phase::Stop || curState == Phase::Forward) enter(Phase::Backward);
  BaseEffect::revertEffect();
}

void Scale::resetEffectState(EffectState state) {
  curScale = scaleAt(state);
  BaseEffect::resetEffectState(state);
}

void Scale::updateEffect() {
  if (isRunning(curState)) {
    // The scale grows when a zoom-in plays or a zoom-out reverts, and shrinks in the other two
    // cases.
    const bool growing = (curState == Phase::Forward) == isZoomin;
    const float step = deltaTime() * speed;
    // The limit is tested before the step, so the run stops one update after reaching it. Exact
    // equality is enough because the clamp below stores the limit itself: with a maximum of 1,
    // 0.95 plus 0.1 becomes exactly 1.
    if (curScale == (growing ? maxScale : minScale)) enter(Phase::Stop);
    curScale = growing ? std::min(curScale + step, maxScale) : std::max(curScale - step, minScale);
  }
  BaseEffect::updateEffect();
}

void Scale::drawItems() {
  const GuiScope restore;
  Gui::transformAround(pivotPoint, 0, Vec2(curScale));
  BaseEffect::drawItems();
}

// A zoom-in starts at minScale and ends at maxScale; a zoom-out does the opposite.
float Scale::scaleAt(EffectState state) const {
  return (state == EffectState::START_STATE) == isZoomin ? minScale : maxScale;
}

void Fade::init(EffectTarget target, FadeType type, float min, float max) {
  attach(std::move(target));
  fadeType = type;
  minAlpha = min;
  maxAlpha = max;
  resetEffectState(EffectState::START_STATE);
}

void Fade::playEffect() {
  // A blink counts as fading out here, so from a stop it begins at maxAlpha and dims first.
  const Phase wanted = fadeType == FadeType::FADE_IN ? FADING_IN : FADING_OUT;
  if (curState == Phase::Pause) {
    resume();
  } else if (curState == Phase::Stop) {
    alphaValue = wanted == FADING_IN ? minAlpha : maxAlpha;
    enter(wanted);
  } else if (curState != wanted && fadeType != FadeType::BLINK) {
    enter(wanted);
  }
  BaseEffect::playEffect();
}

void Fade::revertEffect() {
  if (fadeType != FadeType::BLINK) {
    const bool fadesIn = fadeType == FadeType::FADE_IN;
    const Phase reversed = fadesIn ? FADING_OUT : FADING_IN;
    if (curState == FADING_IN) {
      enter(FADING_OUT);
    } else if (curState == Phase::Pause && oldState == FADING_IN) {
      enter(reversed);
    } else if (curState == Phase::Stop && oldState == (fadesIn ? FADING_IN : FADING_OUT)) {
      // Back from where the fade ended, so that a faded-out widget comes back gradually rather than at once.
      alphaValue = fadesIn ? maxAlpha : minAlpha;
      enter(reversed);
    }
  }
  BaseEffect::revertEffect();
}

void Fade::resetEffectState(EffectState state) {
  const bool blinks = fadeType == FadeType::BLINK;
  // True at the start of a fade-in and at the end of a fade-out. A blink is never treated as
  // faded, and leaves the widget's disabled flag alone.
  const bool faded = !blinks && (fadeType == FadeType::FADE_IN) == (state == EffectState::START_STATE);
  alphaValue = faded ? minAlpha : maxAlpha;
  if (!blinks) setUIObjectDisable(faded);
  BaseEffect::resetEffectState(state);
}

void Fade::updateEffect() {
  BaseEffect::updateEffect();
  if (!isRunning(curState)) return;
  // Read before enter() changes curState, because the lines after it still need the direction of
  // the finished run.
  const bool fadingOut = curState == FADING_OUT;
  alphaValue += deltaTime() * (fadingOut ? -speed : speed);
  // Reaching the limit exactly is not yet the end; only a value beyond it is clamped and finishes
  // the run. At the default speed of 5, going from 0 to 1 takes about 0.2 seconds.
  if (fadingOut ? alphaValue >= minAlpha : alphaValue <= maxAlpha) return;
  alphaValue = fadingOut ? minAlpha : maxAlpha;
  if (fadeType == FadeType::BLINK) return enter(fadingOut ? FADING_IN : FADING_OUT);
  enter(Phase::Stop);
  setUIObjectDisable(fadingOut);
}

void Fade::drawItems() {
  const GuiScope restore;
  // Multiplying by the alpha already in force makes nested fades combine: 0.5 inside 0.5 draws at
  // 0.25.
  Gui::setColor(Color::white().withAlpha(alphaValue * Gui::color().a));
  BaseEffect::drawItems();
}

namespace {
constexpr float kBackShown = std::numbers::pi_v<float>;
constexpr float kEdgeOn = kBackShown / 2;
/// A flip that lacks a panel starts this far short of the edge.
constexpr float kEdgeMargin = 0.05f;
}  // namespace

void Turnover::init(UIObject* front, UIObject* back, bool vertical) {
  attach(front);
  frontalPanel = front;
  reversePanel = back;
  isVertical = vertical;
  setPivotPointType(PivotPosition::MIDDLE_CENTER);
}

void Turnover::setPivotPointType(PivotPosition position) {
  const UIObject* panel = frontalPanel ? frontalPanel : reversePanel;
  if (panel && position <= PivotPosition::LEFT_CENTER) pivotPoint = pivotOf(panel->rect, position);
}

// Works only from rest and when the last run was not forward, so a second call cannot restart a
// flip or replay one that already shows the back.
void Turnover::playEffect() {
  if (curState != Phase::Stop || oldState == Phase::Forward) return;
  enter(Phase::Forward);
  resetEffectState(EffectState::START_STATE);
}

void Turnover::revertEffect() {
  if (curState != Phase::Stop || oldState != Phase::Forward) return;
  enter(Phase::Backward);
  resetEffectState(EffectState::END_STATE);
}

void Turnover::resetEffectState(EffectState state) {
  if (state == EffectState::START_STATE) {
    curObject = frontalPanel;
    // Without a front panel there is nothing to turn for the first half, so the flip starts just
    // before the edge. It must be before it, as updateEffect brings in the back only on crossing.
    curCounter = frontalPanel ? 0 : kEdgeOn - kEdgeMargin;
  } else {
    curObject = reversePanel;
    curCounter = reversePanel ? kBackShown : kEdgeOn + kEdgeMargin;
  }
}

void Turnover::updateEffect() {
  constexpr float kRadiansPerSecond = 30;
  constexpr float kThinnest = 0.01f;
  if (curState == Phase::Stop) return;
  const bool turning = curState == Phase::Forward;
  const float direction = turning ? 1 : -1;
  const float goal = turning ? kBackShown : 0;
  // Taken before the step, so that the panels are exchanged once, on the update that crosses the
  // edge.
  const bool beforeEdge = (kEdgeOn - curCounter) * direction > 0;
  curCounter += deltaTime() * kRadiansPerSecond * direction;
  if (beforeEdge && (curCounter - kEdgeOn) * direction >= 0) {
    curObject = turning ? reversePanel : frontalPanel;
    // The new panel starts exactly edge-on, however far the step went; if it is missing, the flip
    // ends at once. At 60 frames a second a step is 0.5 radians: 0.5, 1.0, 1.5, then 2.0 is pulled
    // back to 1.57, and four more steps reach pi.
    curCounter = curObject ? kEdgeOn : goal;
  }
  if ((curCounter - goal) * direction >= 0) {
    curCounter = goal;
    enter(Phase::Stop);
  }
  // The small addition keeps the scale above zero at the edge, where a matrix with zero scale
  // could not be inverted. It gives 1.01 when the panel is flat, which drawItems leaves out once
  // the flip has stopped.
  const float squeeze = std::abs(std::cos(curCounter)) + kThinnest;
  scale = isVertical ? Vec2(1, squeeze) : Vec2(squeeze, 1);
}

void Turnover::drawItems() {
  const GuiScope restore;
  if (curState != Phase::Stop) Gui::transformAround(pivotPoint, 0, scale);
  BaseEffect::drawItems();
}

// Once a forward run has ended, the next call reverts. During a run both branches do nothing, as
// each needs curState to be Stop.
void CombinationController::executeEffect() {
  if (oldState == Phase::Forward)
    revertEffect();
  else
    playEffect();
}

void CombinationController::playEffect() {
  if (curState == Phase::Stop) begin(Phase::Forward);
}

void CombinationController::revertEffect() {
  if (curState == Phase::Stop && oldState == Phase::Forward) begin(Phase::Backward);
}

void CombinationController::resetEffectState(EffectState state) {
  for (const auto& effect : effectsArr) effect->resetEffectState(state);
}

void CombinationController::updateEffect() {
  if (curState == Phase::Stop) return;
  if (combinationType == CombinationType::SERIAL) return updateSerial();
  bool allFinished = true;
  for (const auto& effect : effectsArr) {
    // Each effect is updated before the test, so one that is unfinished does not hold up those
    // after it.
    effect->updateEffect();
    allFinished = allFinished && effect->isFinish();
  }
  if (allFinished) enter(Phase::Stop);
}

void CombinationController::drawItems() {
  for (const auto& effect : effectsArr) effect->drawItems();
}

// A series without effects does not start, since updateSerial indexes the list unchecked. An empty
// group that runs together does start, and stops at its next update. The phase is entered before
// any launch, because launch() reads it to choose between playing and reverting.
void CombinationController::begin(Phase direction) {
  if (combinationType == CombinationType::COLLATERAL) {
    enter(direction);
    for (const auto& effect : effectsArr) launch(*effect);
  } else if (!effectsArr.empty()) {
    enter(direction);
    counter = direction == Phase::Forward ? 0 : effectsArr.size() - 1;
    launch(*effectsArr[counter]);
  }
}

void CombinationController::launch(BaseEffect& effect) const {
  if (curState == Phase::Forward)
    effect.playEffect();
  else
    effect.revertEffect();
}

void CombinationController::updateSerial() {
  effectsArr[counter]->updateEffect();
  if (!effectsArr[counter]->isFinish()) return;
  const bool playing = curState == Phase::Forward;
  // The last index is tested before counter moves; it is unsigned, and going below 0 would wrap to
  // a huge index. With three effects, a revert visits 2, 1, 0.
  if (counter == (playing ? effectsArr.size() - 1 : 0)) return enter(Phase::Stop);
  counter = playing ? counter + 1 : counter - 1;
  launch(*effectsArr[counter]);
}

}  // namespace vellgard
