#pragma once

#include "engine/Geometry.h"

namespace engine {

/// Distances from the four edges of a rectangle. In templates: one number, [x, y] or [left, top, right, bottom].
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
  Rect shrink(const Rect& r) const { return {r.x + left, r.y + top, r.width - horizontal(), r.height - vertical()}; }
  Rect grow(const Rect& r) const { return {r.x - left, r.y - top, r.width + horizontal(), r.height + vertical()}; }
  bool operator==(const Insets&) const = default;
};

}  // namespace engine
