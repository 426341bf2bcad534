// The countdowns of the war hall's rows and of a rally's window: whole seconds of real time.
#pragma once

#include <cstdint>
#include <functional>

#include "core/Engine.h"

namespace vellgard {

/// Counts `counter` down by the seconds of real time that pass, also those that a hang or the background takes, so
/// that it comes to 0 as many seconds after the start as it held. `step` sees the counter at once and then once a
/// second, and says whether to go on; the countdown ends when it does not.
engine::Task countDownInRealTime(std::int64_t& counter, std::function<bool(std::int64_t)> step);

}  // namespace vellgard
