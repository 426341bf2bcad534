// A repeating timer stepped by its owner: it fires on its first step and then once each interval.
#pragma once

#include <functional>

namespace vellgard {

class GearTimer {
 public:
  using Callback = std::function<void()>;

  GearTimer() = default;
  explicit GearTimer(Callback callback) : onTime(std::move(callback)) {}
  void Start(double interval);
  void Stop() { running = false; }
  bool IsRunning() const { return running; }
  /// Advances by the frame's time.
  void Update();
  void Update(double seconds);

  Callback onTime;

 private:
  double interval_ = 0, elapsed = 0;
  bool running = false, fired = false;
};

}  // namespace vellgard
