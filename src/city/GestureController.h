// Turns touches into the drags, pinches and taps of a map view. A subclass says what they mean.
#pragma once

#include <functional>

#include "core/Engine.h"
#include "engine/input/Input.h"

namespace engine {
class Camera;
struct RayHit;
}  // namespace engine

namespace vellgard::Map {

class GestureController : public engine::Component {
  VG_CLASS(GestureController, engine::Component)

  enum GestureState {
    GESTURE_STATE_NONE,
    GESTURE_STATE_MOVE,
    GESTURE_STATE_HIT,
    GESTURE_STATE_SCALE,
    GESTURE_STATE_SCALE_NONE,  ///< Two fingers, both at rest.
  };
  /// A pinch reaches the outer two; once the fingers lift, the zoom springs back between the inner two.
  static constexpr float MIN_MIN_SCALE_FACTOR = 6, MIN_SCALE_FACTOR = 10, MAX_SCALE_FACTOR = 14,
                         MAX_MAX_SCALE_FACTOR = 16;
  static constexpr float DEFAULT_SCALE_FACTOR = 3;
  /// A drag of fewer pixels still counts as a tap.
  static constexpr float MIN_MOVE_DISTANCE = 30;

  /// The game root decides through these whether, and where, the map takes touches.
  static inline std::function<bool()> isAllowGestureInput;
  /// While it says so, a finger's lift that the map may not take yet is kept for when it may.
  static inline std::function<bool()> isHoldingLift;
  static inline std::function<bool(Vec2)> isInvalidGestureInput;
  static inline std::function<void()> touchGestureCB;
  static void UnregisterAllEvents();

  /// The pixels in which a gesture may start.
  virtual Rect viewRect() const;
  virtual void HitByScreenCoord(Vec2 point);
  virtual void ResetState() { gestureState = GESTURE_STATE_NONE; }

  Ref<engine::Camera> getCurCamera() const { return curCamera; }
  float getCurScaleFactor() const { return curScaleFactor; }
  virtual void SetCurScaleFactor(float value);
  virtual float GetMinMinScaleFactor() const { return MIN_MIN_SCALE_FACTOR; }
  virtual float GetMinScaleFactor() const { return MIN_SCALE_FACTOR; }
  virtual float GetMaxScaleFactor() const { return MAX_SCALE_FACTOR; }
  virtual float GetMaxMaxScaleFactor() const { return MAX_MAX_SCALE_FACTOR; }

  static void setStageObjectVisibleRecursively(Node* object, bool visible);

 protected:
  void Update() override;

  /// Gives the camera the zoom, and pulls it back inside the edges.
  virtual void actScale();
  virtual void scale();
  /// As much of a step of the content as the edges allow.
  virtual Vec3 edgeCheck(Vec3 trans) { return trans; }
  /// The step of the content between two pixels; here in the ground plane.
  virtual Vec3 getMoveWorldDis(Vec2 from, Vec2 to) const;
  /// The step of the finger, now at `position`, since the last frame. The finger is given rather than read from the
  /// touches: a lift kept while a request held the screen is no longer among them when it is taken.
  Vec3 getInputMoveWorldDis(Vec2 position) const;

  virtual void HitSlot(const engine::RayHit&) {}
  virtual void move(Vec3 /*trans*/) {}
  virtual void onTouchBegin(const engine::Touch&) {}
  virtual void onMoveBegin(const engine::Touch&) {}
  virtual void onMoveEnd(const engine::Touch&) {}
  virtual void onScaleBegin(const engine::Touch&, const engine::Touch&) {}

  Ref<engine::Camera> curCamera;
  float curScaleFactor = DEFAULT_SCALE_FACTOR;
  float desiredDistance = DEFAULT_SCALE_FACTOR;  ///< The zoom that a pinch is heading for.
  float zoomDampening = 8;
  GestureState gestureState = GESTURE_STATE_NONE;

 private:
  static bool anyBegan();
  bool mayStartGesture() const;
  void UpdateGestureState();
  void followOneFinger(const engine::Touch& touch);
  void PerformActionByGesture();
  void performGestureAt(Vec2 fingerAt);
  void holdLift();
  void letGoOfHeldLift();
  void checkCameraScale();
  float withinPinchRange(float zoom) const;

  Vec2 beginTouchPos{0};
  std::optional<Vec2> lastTouchPos;
  bool oneTouchBegin = false;
  bool touchRefused = false;  ///< The fingers down came down where no gesture may start.
  std::optional<engine::Touch> heldLift;
  float smoothSpeed = 0;
};

}  // namespace vellgard::Map
