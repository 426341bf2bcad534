// A wait that is counted in the frames' own time by whoever updates it, so that it never fires between two frames.
#pragma once

#include <functional>
#include <memory>

namespace vellgard {

class TimerSimulator {
 public:
  TimerSimulator(float interval, std::function<void()> callback);

  /// Waits from zero again.
  void Reset();
  /// Once per frame. The callback runs on the first frame at which the time counted before it has reached the
  /// interval, so a wait of zero ends on its first update.
  void Update();
  void Update(float frameTime);

  bool IsFinish() const { return isFinish; }
  bool IsAutoRemove() const { return isAutoRemove; }
  float Interval() const { return interval; }

 private:
  // Kept in double, so that many short frames do not fall short of the interval by rounding.
  double counted = 0;
  float interval;
  std::function<void()> callback;
  bool isFinish = false;
  bool isAutoRemove = true;
};

using TimerHandle = std::shared_ptr<TimerSimulator>;

}  // namespace vellgard
