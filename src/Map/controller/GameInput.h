// The zoom axis of the map views: the wheel on a desktop, the spreading of two fingers on a phone.
#pragma once

#include <optional>
#include <string_view>

#include "core/Engine.h"

namespace vellgard {

class GameInput {
 public:
  static constexpr std::string_view kZoomAxis = "Mouse ScrollWheel";

  /// On a phone, in pixels since the last call; the first frame of a pinch gives 0.
  static float GetAxis(std::string_view type);
  static float checkEnlarge(Vec2 op1, Vec2 op2, Vec2 np1, Vec2 np2) {
    return glm::distance(np1, np2) - glm::distance(op1, op2);
  }
  static void endPinch() { oldPositions.reset(); }

 private:
  static inline std::optional<std::pair<Vec2, Vec2>> oldPositions;
};

}  // namespace vellgard
