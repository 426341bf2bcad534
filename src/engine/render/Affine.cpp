/*
 * Does the 2D transform's matrix arithmetic, treating the axes as the columns of a 2x2 matrix and
 * the origin as an offset.
 */
#include "engine/render/Affine.h"

namespace engine {

bool Affine::axisAligned() const {
  // A half turn made from sines and cosines leaves this much dust off the diagonal.
  constexpr float kDust = 1e-5f;
  return std::abs(xAxis.y) < kDust && std::abs(yAxis.x) < kDust;
}

Affine Affine::inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  // Besides zero, this turns away subnormal, infinite and NaN determinants, whose division would
  // overflow or spread NaN.
  if (!std::isnormal(determinant)) return {{}, {}, Vec2(-1e9f)};
  Affine result{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
  return result.translated(-origin);
}

Rect Affine::bounds(const Rect& rect) const {
  // Negative spans move the near edge: a width of 10 along x axis (-1, 0) shifts left by 10.
  const float acrossX = xAxis.x * rect.width, acrossY = xAxis.y * rect.width;
  const float downX = yAxis.x * rect.height, downY = yAxis.y * rect.height;
  return {origin.x + xAxis.x * rect.x + yAxis.x * rect.y + std::min(acrossX, 0.f) + std::min(downX, 0.f),
          origin.y + xAxis.y * rect.x + yAxis.y * rect.y + std::min(acrossY, 0.f) + std::min(downY, 0.f),
          std::abs(acrossX) + std::abs(downX), std::abs(acrossY) + std::abs(downY)};
}

}  // namespace engine
