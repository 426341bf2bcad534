// The countdowns of the war hall's rows and of a rally's window, to moments of the game's clock.
#pragma once

#include <cstdint>
#include <functional>

namespace vellgard {

/// Counts a number of seconds that the realm told down to the moment of the game's clock that they end at, so that it
/// comes to 0 as many seconds after the start as it held, those that a hang or the background takes too. Its owner
/// calls `follow` from its `FollowClock`.
class ClockCountdown {
 public:
  /// `step` sees the counter at once and then at each `follow`, and says whether to go on; the countdown ends when it
  /// does not.
  void start(std::int64_t& counter, std::function<bool(std::int64_t)> step);
  void stop() { step_ = nullptr; }
  bool running() const { return bool(step_); }
  /// Sets the counter to the seconds left and tells them.
  void follow();

 private:
  std::int64_t* counter_ = nullptr;
  std::int64_t endsAt_ = 0;
  std::function<bool(std::int64_t)> step_;
  /// Counts the starts, as a step may start it anew.
  int starts_ = 0;
};

}  // namespace vellgard
