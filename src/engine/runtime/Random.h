// Random numbers for looks and play, never for secrets. Main thread only.
#pragma once

#include <cmath>
#include <random>

#include "engine/runtime/Clock.h"

namespace engine::random {

inline std::minstd_rand& source() {
  static std::minstd_rand generator(std::random_device{}());
  return generator;
}

/// Starts the source again from the clock's present moment, in ticks of 100 ns: a moment of the machine for a player,
/// and of the virtual clock for a test, which so draws the same numbers each time it runs.
inline void seedFromClock() {
  constexpr double kTicksPerSecond = 1e7;
  source().seed(static_cast<unsigned>(std::llround(std::fmod(clock::unixTime() * kTicksPerSecond, 0x1p32))));
}

/// From `low` up to, but not including, `high`; `low` when that leaves nothing.
inline int range(int low, int high) {
  return high > low ? std::uniform_int_distribution(low, high - 1)(source()) : low;
}

inline float between(float low, float high) {
  return low + (high - low) * std::uniform_real_distribution<float>()(source());
}

}  // namespace engine::random
