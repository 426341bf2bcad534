// Turns touches into the drags, pinches and taps of a map view.
#pragma once

#include <functional>

#include "core/Engine.h"
#include "core/Unbuilt.h"

namespace vellgard::Map {

class GestureController : public engine::Component {
  VG_CLASS(GestureController, engine::Component)

 public:
  /// The game root decides through these whether, and where, the map takes touches.
  static inline std::function<bool()> isAllowGestureInput;
  static inline std::function<bool(engine::Vec2)> isInvalidGestureInput;
  static inline std::function<void()> touchGestureCB;
  static void UnregisterAllEvents() {
    isAllowGestureInput = nullptr;
    isInvalidGestureInput = nullptr;
    touchGestureCB = nullptr;
  }

  /// The pixels in which a gesture may start.
  virtual engine::Rect viewRect() const {
    VG_UNBUILT();
    return {};
  }
  virtual void HitByScreenCoord(engine::Vec2 /*point*/) { VG_UNBUILT(); }
  float getCurScaleFactor() const { return curScaleFactor; }
  void SetCurScaleFactor(float value) {
    VG_UNBUILT();
    curScaleFactor = value;
  }

 protected:
  float curScaleFactor = 3;
};

}  // namespace vellgard::Map
