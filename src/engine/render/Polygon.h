#pragma once

// Cutting convex polygons, for clips that are not upright rectangles and for shapes that straddle a clip.

#include <array>
#include <span>
#include <vector>

#include "engine/Geometry.h"

namespace engine::polygon {

/// Positive when `point` is on the inner side of an edge of a clockwise (y down) outline.
inline float side(Vec2 from, Vec2 to, Vec2 point) {
  return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

/// Clockwise from the top left.
inline std::array<Vec2, 4> corners(const Rect& r) {
  return {Vec2(r.x, r.y), Vec2(r.xMax(), r.y), Vec2(r.xMax(), r.yMax()), Vec2(r.x, r.yMax())};
}

inline Rect intersection(const Rect& a, const Rect& b) {
  const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  return {x, y, std::max(0.f, std::min(a.xMax(), b.xMax()) - x), std::max(0.f, std::min(a.yMax(), b.yMax()) - y)};
}

/// The smallest rectangle that holds both.
inline Rect around(const Rect& a, const Rect& b) {
  const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  return {left, top, std::max(a.xMax(), b.xMax()) - left, std::max(a.yMax(), b.yMax()) - top};
}

/// Leaves in `points` what lies inside the clockwise convex `outline`.
template <class Point, class Position, class Blend>
void cut(std::vector<Point>& points, std::span<const Vec2> outline, Position position, Blend blend) {
  std::vector<Point> kept;
  for (std::size_t edge = 0; edge < outline.size(); ++edge) {
    const Vec2 from = outline[edge], to = outline[(edge + 1) % outline.size()];
    kept.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Point& a = points[i];
      const Point& b = points[(i + 1) % points.size()];
      const float sideA = side(from, to, position(a)), sideB = side(from, to, position(b));
      if (sideA >= 0) kept.push_back(a);
      if (sideA * sideB < 0) kept.push_back(blend(a, b, sideA / (sideA - sideB)));
    }
    points.swap(kept);
  }
}

}  // namespace engine::polygon
