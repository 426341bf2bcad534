#include "bosses/screens/Countdown.h"

#include "app/GameMain.h"

namespace vellgard {

void ClockCountdown::start(std::int64_t& counter, std::function<bool(std::int64_t)> step) {
  counter_ = &counter;
  endsAt_ = GameMain::unixtime() + counter;
  step_ = std::move(step);
  ++starts_;
  follow();
}

void ClockCountdown::follow() {
  if (!step_) return;
  *counter_ = endsAt_ - GameMain::unixtime();
  const int start = starts_;
  // A copy, as the step may start the countdown anew or stop it.
  if (const auto step = step_; !step(*counter_) && starts_ == start) step_ = nullptr;
}

}  // namespace vellgard
