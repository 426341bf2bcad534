// Random numbers for looks and play, never for secrets. Main thread only.
#pragma once

#include <random>

namespace engine::random {

inline std::minstd_rand& source() {
  static std::minstd_rand generator(std::random_device{}());
  return generator;
}

/// From `low` up to, but not including, `high`; `low` when that leaves nothing.
inline int range(int low, int high) {
  return high > low ? std::uniform_int_distribution(low, high - 1)(source()) : low;
}

inline float between(float low, float high) {
  return low + (high - low) * std::uniform_real_distribution<float>()(source());
}

}  // namespace engine::random
