// A cubic curve between two points, each with a handle that is given as an offset from it.
#pragma once

#include "core/Engine.h"

namespace vellgard {

struct Bezier {
  /// The arch that marches follow over a path of that length, along the first axis.
  static Bezier arch(float length) { return {{0, 0.1f, 0}, {1, 4, 0}, {length - 1, 4, 0}, {length, 0.1f, 0}}; }

  engine::Vec3 GetMidPoint(float t) const {
    const engine::Vec3 c = 3.f * p1, b = 3.f * (p3 + p2 - p0 - p1) - c, a = p3 - p0 - c - b;
    return ((a * t + b) * t + c) * t + p0;
  }
  float GetMidHeight(float t) const { return GetMidPoint(t).y; }

  /// The start, its handle, the end's handle and the end.
  engine::Vec3 p0{}, p1{}, p2{}, p3{};
};

}  // namespace vellgard
