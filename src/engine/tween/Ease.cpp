/*
 * Maps progress from 0 to 1 onto a curve; the ends are settled before a curve is chosen.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

float eased(Ease ease, float t) {
  constexpr float halfTurn = std::numbers::pi_v<float>;
  constexpr float overshoot = 1.7f;
  // Written as a negation so that NaN also gives 0.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - left * left;
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::OutCubic:
      return 1 - left * left * left;
    case Ease::OutQuart:
      return 1 - left * left * left * left;
    case Ease::OutExpo:
      // Just below 1 this reaches only about 0.999; the check above supplies the exact 1.
      return 1 - std::exp2(-10 * t);
    case Ease::InSine:
      return 1 - std::cos(t * halfTurn / 2);
    case Ease::OutSine:
      return std::sin(t * halfTurn / 2);
    case Ease::InOutSine:
      return (1 - std::cos(t * halfTurn)) / 2;
    case Ease::InBack:
      // Dips below 0 first: 0.5 gives 0.25 * (1.35 - 1.7) = -0.0875, so OutBack gives 1.0875
      // there.
      return t * t * ((overshoot + 1) * t - overshoot);
    case Ease::OutBack:
      return 1 - eased(Ease::InBack, left);
  }
  return t;
}

}  // namespace engine
