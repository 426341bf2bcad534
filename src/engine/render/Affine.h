#pragma once

#include "engine/Geometry.h"

namespace engine {

/// A 2D transform: where the two axes and the origin land.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  /// What a 3D matrix does to the plane z = 0, seen straight on.
  static Affine from(const Mat4& m) { return {Vec2(m[0]), Vec2(m[1]), Vec2(m[3])}; }

  Vec2 operator()(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
  Affine translated(Vec2 offset) const { return {xAxis, yAxis, (*this)(offset)}; }
  bool axisAligned() const;
  /// A transform that flattens the plane has no inverse: every point is then sent far away.
  Affine inverse() const;
  /// The smallest upright rectangle around the transformed one.
  Rect bounds(const Rect& rect) const;

  bool operator==(const Affine&) const = default;
};

}  // namespace engine
