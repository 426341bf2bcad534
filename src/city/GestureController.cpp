/*
 * Runs a small state machine once per frame on the fingers that are down. Update first decides
 * whether the map may take touches, then UpdateGestureState picks the state and calls the begin
 * and end hooks, and PerformActionByGesture carries it out as a move, hit or zoom. Zooming heads
 * for desiredDistance, while curScaleFactor is what actScale gives the camera. With at most one
 * finger down and no gesture under way, checkCameraScale eases the zoom back into its resting
 * range.
 */
#include "city/GestureController.h"

#include "Map/controller/GameInput.h"
#include "Map/merge/WorldMergeMan.h"
#include "core/Global.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/tween/Ease.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/Renderer.h"

namespace vellgard::Map {
namespace {

using engine::Input;
using engine::Touch;
using engine::TouchPhase;

constexpr float smoothTime = 0.1f;
constexpr float wheelSpeed = 25;
constexpr float kZoomPerPixel = 0.01f;
// A pinch that leaves the zoom no further than this from its goal does not touch the camera.
constexpr float kSmallestZoomStep = 0.05f;
constexpr float kSnapDistance = 0.1f;
constexpr float kGroundDistance = 55;

bool isLifted(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }
bool hasMoved(const Touch& touch) { return touch.phase == TouchPhase::Moved; }

void announceGesture() {
  if (GestureController::touchGestureCB) GestureController::touchGestureCB();
}

}  // namespace

VG_DESCRIBE(GestureController) { VG_FIELDS(zoomDampening); }

// The callbacks are static, so this silences all controllers at once: without isAllowGestureInput,
// Update takes no touches.
void GestureController::UnregisterAllEvents() {
  isAllowGestureInput = nullptr;
  isHoldingLift = nullptr;
  isInvalidGestureInput = nullptr;
  touchGestureCB = nullptr;
}

Rect GestureController::viewRect() const {
  return curCamera ? curCamera->pixelRect() : Rect(0, 0, engine::Screen::width(), engine::Screen::height());
}

// Switches renderers only; the nodes themselves are not deactivated.
void GestureController::setStageObjectVisibleRecursively(Node* object, bool visible) {
  if (!object) return;
  for (auto* renderer : object->getAllInTree<engine::Renderer>()) renderer->setEnabled(visible);
}

// The order matters. A kept lift is settled before the current touches, because with no finger
// down the reset below would wipe the state it needs.
void GestureController::Update() {
  if (!isAllowGestureInput || !isAllowGestureInput() || WorldMerge::WorldMergeMan::GetInstance().ForceRedirect())
    return holdLift();
  if (heldLift) letGoOfHeldLift();
  const int fingers = Input::touchCount();
  if (fingers <= 1) {
    // Brings the zoom into the pinch range at once, before the slower easing. With the default
    // limits the starting value 3 becomes 6 here and then eases up to 10.
    curScaleFactor = withinPinchRange(curScaleFactor);
    checkCameraScale();
  }
  if (fingers != 2) GameInput::endPinch();
  if (fingers == 0 || fingers > 2) {
    // The goal is set to the present zoom, so the next pinch starts from what is on screen.
    desiredDistance = curScaleFactor;
    gestureState = GESTURE_STATE_NONE;
    lastTouchPos.reset();
    oneTouchBegin = false;
    touchRefused = false;
    return;
  }
  // mayStartGesture calls isInvalidGestureInput without testing it, so an empty callback has to
  // end the frame here.
  if (!isInvalidGestureInput || touchRefused) return;
  if (gestureState == GESTURE_STATE_NONE && !mayStartGesture()) {
    // A finger that comes down on a widget belongs to it until every finger lifts: sliding off it onto the
    // scene afterwards drags nothing.
    touchRefused = anyBegan();
    return;
  }
  UpdateGestureState();
  PerformActionByGesture();
  if (fingers != 1) return;
  const Touch& touch = Input::touch(0);
  // Must come after the action, which measures its step from the previous position; stored
  // earlier, each step would be zero.
  if (hasMoved(touch)) lastTouchPos = touch.position;
  if (isLifted(touch)) lastTouchPos.reset();
}

// Keeps only the lift of a single finger whose touch or drag the map had already accepted. As soon
// as holding ends without the map being allowed, the kept lift is dropped.
void GestureController::holdLift() {
  if (!isHoldingLift || !isHoldingLift()) return heldLift.reset();
  const bool underWay = oneTouchBegin || gestureState == GESTURE_STATE_MOVE;
  if (underWay && Input::touchCount() == 1 && isLifted(Input::touch(0))) heldLift = Input::touch(0);
}

void GestureController::letGoOfHeldLift() {
  // Taken out before anything else, so that a lift is acted on once at most.
  const Touch lift = *std::exchange(heldLift, std::nullopt);
  // A finger that came down again meanwhile begins a gesture of its own.
  if (Input::touchCount() != 0) return;
  // Nobody saw the finger move meanwhile; far from where it came down, it dragged, and taps nothing.
  const bool dragged = glm::distance(lift.position, beginTouchPos) >= MIN_MOVE_DISTANCE;
  if (gestureState == GESTURE_STATE_NONE && dragged) return;
  followOneFinger(lift);
  performGestureAt(lift.position);
}

bool GestureController::anyBegan() {
  const auto touches = Input::touches();
  return std::any_of(touches.begin(), touches.end(),
                     [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

// All the fingers must be in the view and on valid ground; one on a widget is enough to refuse a
// pinch.
bool GestureController::mayStartGesture() const {
  const auto touches = Input::touches();
  return std::all_of(touches.begin(), touches.end(), [this](const Touch& touch) {
    return viewRect().contains(touch.position) && !isInvalidGestureInput(touch.position);
  });
}

void GestureController::UpdateGestureState() {
  const Touch& first = Input::touch(0);
  if (Input::touchCount() == 1) return followOneFinger(first);
  const Touch& second = Input::touch(1);
  // Called once per pinch, as later frames already have one of the two scale states. A drag that
  // turns into a pinch gets this call and no onMoveEnd.
  if (gestureState != GESTURE_STATE_SCALE && gestureState != GESTURE_STATE_SCALE_NONE) onScaleBegin(first, second);
  gestureState = hasMoved(first) || hasMoved(second) ? GESTURE_STATE_SCALE : GESTURE_STATE_SCALE_NONE;
  // The finger that stays down after a pinch neither taps nor jumps from where it was before.
  oneTouchBegin = false;
  lastTouchPos.reset();
}

// Any movement starts a drag, and only the lift decides whether it was a tap. Lifted 29 pixels
// from where it came down, the finger gives a hit; at 30 it ends the drag through onMoveEnd. A tap
// of this kind has called onMoveBegin but does not call onMoveEnd.
void GestureController::followOneFinger(const Touch& touch) {
  const bool began = touch.phase == TouchPhase::Began;
  if (began) {
    oneTouchBegin = true;
    beginTouchPos = touch.position;
  }
  if (gestureState == GESTURE_STATE_NONE) {
    if (began) onTouchBegin(touch);
    if (touch.phase == TouchPhase::Ended && oneTouchBegin) gestureState = GESTURE_STATE_HIT;
    if (hasMoved(touch)) {
      onMoveBegin(touch);
      gestureState = GESTURE_STATE_MOVE;
    }
  } else if (gestureState != GESTURE_STATE_MOVE) {
    // The finger left over from a pinch spends one frame returning to no gesture and can start a
    // drag only after that.
    gestureState = GESTURE_STATE_NONE;
  } else if (isLifted(touch)) {
    const bool isTap = glm::distance(touch.position, beginTouchPos) < MIN_MOVE_DISTANCE;
    if (!isTap) onMoveEnd(touch);
    gestureState = isTap ? GESTURE_STATE_HIT : GESTURE_STATE_NONE;
  }
  if (isLifted(touch)) oneTouchBegin = false;
}

void GestureController::PerformActionByGesture() { performGestureAt(Input::touch(0).position); }

void GestureController::performGestureAt(Vec2 fingerAt) {
  if (gestureState == GESTURE_STATE_MOVE) {
    announceGesture();
    move(getInputMoveWorldDis(fingerAt));
  } else if (gestureState == GESTURE_STATE_HIT) {
    // On a desktop the game root hands over the click.
    if (engine::device::isMobile()) HitByScreenCoord(fingerAt);
    // The hit is used up at once, so the next frame does not repeat it.
    gestureState = GESTURE_STATE_NONE;
  } else if (gestureState == GESTURE_STATE_SCALE) {
    announceGesture();
    scale();
  }
}

void GestureController::HitByScreenCoord(Vec2 point) {
  announceGesture();
  if (!curCamera) return;
  const auto hit = engine::raycast(curCamera->screenToRay(point));
  Global::Log(hit ? "GCONTROLLER-raycast OK" : "GCONTROLLER-raycast failed");
  if (hit) HitSlot(*hit);
}

// Both pixels are projected at the same depth, so their difference is a pure sideways step; its
// height is then dropped to keep the content on the ground plane.
Vec3 GestureController::getMoveWorldDis(Vec2 from, Vec2 to) const {
  if (!curCamera) return Vec3(0);
  const Vec3 step = curCamera->screenToWorld({to, kGroundDistance}) - curCamera->screenToWorld({from, kGroundDistance});
  return {step.x, 0, step.z};
}

// Works in whole pixels: from 100.6 to 103.2 the step of 2.6 is cut to 2 and measured from 101 to
// 103. Without an earlier position, as in the first frame of a drag, the step is zero.
Vec3 GestureController::getInputMoveWorldDis(Vec2 position) const {
  const Vec2 to = glm::trunc(position);
  return getMoveWorldDis(to - glm::trunc(position - lastTouchPos.value_or(position)), to);
}

float GestureController::withinPinchRange(float zoom) const {
  return glm::clamp(zoom, GetMinMinScaleFactor(), GetMaxMaxScaleFactor());
}

// The goal moves in proportion to itself, so a pinch feels alike at any zoom. With a spread of 10,
// a frame of 0.02 seconds and a goal of 10, the goal drops by 0.5 to 9.5; the zoom then covers
// 0.02 * 8 = 0.16 of the gap and goes from 10 to 9.92. The cap of 1 stops a long frame from
// overshooting.
void GestureController::scale() {
  const float spread = GameInput::GetAxis(GameInput::kZoomAxis);
  const float seconds = engine::clock::deltaTime();
  desiredDistance -= spread * kZoomPerPixel * wheelSpeed * seconds * std::abs(desiredDistance);
  desiredDistance = withinPinchRange(desiredDistance);
  if (std::abs(desiredDistance - curScaleFactor) <= kSmallestZoomStep) return;
  curScaleFactor = glm::mix(curScaleFactor, desiredDistance, std::min(seconds * zoomDampening, 1.f));
  actScale();
}

void GestureController::checkCameraScale() {
  if (gestureState != GESTURE_STATE_NONE) return;
  const float resting = glm::clamp(curScaleFactor, GetMinScaleFactor(), GetMaxScaleFactor());
  if (resting != curScaleFactor) {
    curScaleFactor = engine::dampToward(curScaleFactor, resting, smoothSpeed, smoothTime, engine::clock::deltaTime());
    // Easing only creeps towards its target, so the last bit is skipped.
    if (std::abs(curScaleFactor - resting) < kSnapDistance) curScaleFactor = resting;
  }
  desiredDistance = curScaleFactor;
  actScale();
}

// The value is clamped to the pinch range by actScale. Outside the resting range it does not last:
// checkCameraScale eases it back once no gesture is under way.
void GestureController::SetCurScaleFactor(float value) {
  curScaleFactor = value;
  actScale();
}

// The size is set before the edges are checked, because a larger size shows more of the map and
// can bring an edge into view. A zero step asks edgeCheck how far the content has to shift; the
// camera moves the opposite way to get the same effect.
void GestureController::actScale() {
  curScaleFactor = withinPinchRange(curScaleFactor);
  if (!curCamera) return;
  curCamera->orthographicSize = curScaleFactor;
  if (const Vec3 correction = edgeCheck(Vec3(0)); correction != Vec3(0)) curCamera->node().translate(-correction);
}

}  // namespace vellgard::Map
