// The straight way between two tiles, which a march's sprite and line share.
#pragma once

#include <string>

#include "core/Engine.h"
#include "engine/render/Picture.h"

namespace vellgard {

struct MarchPath {
  /// Where a march is with `moveTime` seconds left of a leg of `needed`. Once the leg is over it stays at its end.
  engine::Vec2 pointAt(double moveTime, double needed) const {
    const double left = needed > 0 ? std::clamp(moveTime / needed, 0.0, 1.0) : 0;
    return glm::mix(target, start, float(left));
  }
  /// In world units.
  float distanceTo(engine::Vec2 point) const { return glm::length((point - start) * tileSize); }
  /// On the 3D map.
  engine::Vec3 placeOf(engine::Vec2 point, float height) const {
    return {point.x * tileSize.x, height, -point.y * tileSize.y};
  }
  /// The turn about the vertical axis, in degrees, that points the first axis along the way.
  float heading() const {
    const engine::Vec2 way = (target - start) * tileSize;
    return glm::degrees(std::atan2(way.y, way.x));
  }
  void reverse() { std::swap(start, target); }

  /// In tiles.
  engine::Vec2 start{0}, target{0};
  engine::Vec2 tileSize{5};
};

/// A line's or an arrow's picture in one of the effect looks; that of look 0 for a look that has none.
engine::Picture marchLinePicture(const std::string& name, int fxId);

}  // namespace vellgard
