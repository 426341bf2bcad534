// Easing curves, and a damped approach to a moving target.
#pragma once

#include "engine/runtime/Class.h"

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  OutCubic,
  OutQuart,
  OutExpo,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack
};
VG_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutQuart, OutExpo, InSine, OutSine, InOutSine, InBack,
        OutBack);

/// Takes 0 to 0 and 1 to 1 exactly; `t` is clamped.
float eased(Ease ease, float t);

/// One step of a critically damped spring that reaches `target` in about `seconds`. Works for numbers and vectors.
template <class T>
T dampToward(T current, T target, T& velocity, float seconds, float deltaTime) {
  const float stiffness = 2 / std::max(seconds, 1e-4f);
  const float decay = std::exp(-stiffness * deltaTime);
  const T gap = current - target;
  const T push = (velocity + gap * stiffness) * deltaTime;
  velocity = (velocity - push * stiffness) * decay;
  return target + (gap + push) * decay;
}

}  // namespace engine
