// Keeps the server's 64-bit figures in a range where a few of them can be added up without overflow.
#pragma once

#include <algorithm>
#include <cstdint>

namespace vellgard {

inline constexpr std::int64_t kLargestFigure = std::int64_t{1} << 60;

constexpr std::int64_t bounded(std::int64_t figure, std::int64_t limit = kLargestFigure) {
  return std::clamp(figure, -limit, limit);
}

}  // namespace vellgard
