// Points, rectangles and colours.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using Quat = glm::quat;

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  // Takes a mix of integers and floats, which plain braces would reject as narrowing.
  template <class X, class Y, class W, class H>
  constexpr Rect(X left, Y top, W w, H h) : x(float(left)), y(float(top)), width(float(w)), height(float(h)) {}

  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  Vec2 position() const { return {x, y}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  // The left and top edges belong to the rectangle, the right and bottom ones do not, so a point
  // on the border of two neighbours is in just one of them.
  bool contains(Vec2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
  // Sharing an edge is not enough: {0, 0, 10, 10} and {10, 0, 10, 10} do not overlap.
  bool overlaps(const Rect& o) const { return x < o.xMax() && o.x < xMax() && y < o.yMax() && o.y < yMax(); }
  Rect moved(Vec2 by) const { return {x + by.x, y + by.y, width, height}; }
  // Moves each side inwards: {0, 0, 10, 10} by 2 gives {2, 2, 6, 6}. A negative value enlarges it,
  // and the size is not held at 0.
  Rect inset(float by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
  bool operator==(const Rect&) const = default;
};

/// Straight (not premultiplied) sRGB, each channel from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // Reads 0xRRGGBB: 0xFF8000 gives 1, about 0.5 and 0. Bits above the lower 24 are ignored.
  static constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
    return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, alpha};
  }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }

  // Replaces the opacity, whereas the product below scales it.
  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

// `t` is not clamped: 0 gives `from`, 1 gives `to`, and values beyond go past them.
constexpr Color mix(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

/// A cast that is defined for every input: NaN gives 0, and what does not fit gives the nearest limit.
template <class Integer>
constexpr Integer saturate(double value) {
  using Limits = std::numeric_limits<Integer>;
  // Only NaN differs from itself.
  if (value != value) return 0;
  // The largest 64-bit integer rounds up to 2^63 as a double, which no longer fits, so equality
  // has to be caught before the cast. Fractions are cut off: 2.9 gives 2.
  if (value >= double(Limits::max())) return Limits::max();
  return value <= double(Limits::min()) ? Limits::min() : Integer(value);
}

}  // namespace engine
