// Rays and boxes. The world is left-handed: x to the right, y up, z into the screen.
#pragma once

#include <optional>

#include "engine/Geometry.h"

namespace engine {

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};

  Vec3 at(float distance) const { return origin + direction * distance; }
};

/// A box along the axes.
struct Bounds {
  Vec3 center{0};
  Vec3 size{0};

  static Bounds between(Vec3 a, Vec3 b) { return {(a + b) / 2.f, glm::abs(b - a)}; }
  Vec3 min() const { return center - size / 2.f; }
  Vec3 max() const { return center + size / 2.f; }
  bool overlaps(const Bounds& other) const;
  /// The box around this one once it is transformed.
  Bounds transformed(const Mat4& matrix) const;
  /// How far along the ray it enters; nothing when it misses or starts inside.
  std::optional<float> entry(const Ray& ray) const;
};

/// One bit per layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask(0);
constexpr LayerMask maskOf(int layer) { return LayerMask(1) << (layer & 31); }

}  // namespace engine
