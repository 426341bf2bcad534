/*
 * Fits boxes around transformed ones and tests them against other boxes and rays.
 */
#include "engine/world/Bounds.h"

namespace engine {

// Touching counts: boxes of size 2 with centres 2 apart overlap, as 4 <= 4.
bool Bounds::overlaps(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(glm::abs(center - other.center) * 2.f, size + other.size));
}

Bounds Bounds::transformed(const Mat4& matrix) const {
  Bounds box{matrix * Vec4(center, 1), Vec3(0)};
  // Absolute values keep a turned or mirrored axis from shrinking the box.
  for (int axis = 0; axis < 3; ++axis) box.size += glm::abs(Vec3(matrix[axis])) * size[axis];
  return box;
}

std::optional<float> Bounds::entry(const Ray& ray) const {
  const Vec3 low = min() - ray.origin, high = max() - ray.origin;
  float enters = -std::numeric_limits<float>::infinity(), leaves = -enters;
  for (int axis = 0; axis < 3; ++axis) {
    const float step = ray.direction[axis];
    // A ray parallel to these faces never crosses them, and 0 / 0 would give NaN.
    if (step == 0) {
      if (low[axis] > 0 || high[axis] < 0) return std::nullopt;
      continue;
    }
    enters = std::max(enters, std::min(low[axis] / step, high[axis] / step));
    leaves = std::min(leaves, std::max(low[axis] / step, high[axis] / step));
  }
  // A negative entry means that the ray starts inside the box or beyond it.
  return enters >= 0 && enters <= leaves ? std::optional(enters) : std::nullopt;
}

}  // namespace engine
