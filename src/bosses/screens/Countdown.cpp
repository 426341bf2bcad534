#include "bosses/screens/Countdown.h"

#include <algorithm>

#include "engine/runtime/Clock.h"

namespace vellgard {

engine::Task countDownInRealTime(std::int64_t& counter, std::function<bool(std::int64_t)> step) {
  const double start = engine::clock::realtime();
  const std::int64_t from = counter;
  for (std::int64_t passed = 0; step(counter);) {
    co_await engine::realSeconds(start + static_cast<double>(passed + 1) - engine::clock::realtime());
    // A second at the least, and all of those that went by while the game stood still.
    constexpr double kRounding = 1e-6;
    passed = std::max(passed + 1, static_cast<std::int64_t>(engine::clock::realtime() - start + kRounding));
    counter = from - passed;
  }
}

}  // namespace vellgard
