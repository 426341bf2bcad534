// A repeating timer stepped by its owner: its first tick comes on the first step after `Begin`, the next ones each
// interval later. At most one tick fires a step, and what a long step leaves over counts towards the next.
#pragma once

#include <functional>

#include "core/Engine.h"

namespace vellgard {

class GearTimer {
 public:
  /// The tick's number since `Begin`, from 0, and the parameter that `Begin` was given.
  using Callback = std::function<void(int tick, const Value& param)>;

  GearTimer() = default;
  explicit GearTimer(Callback callback) : OnTime(std::move(callback)) {}

  void Init();
  void Stop() { Init(); }
  void Begin(double interval, Value given = {});
  bool IsRunning() const { return mInterval > 0; }
  /// Advances by the frame's time.
  void Update();
  void Update(double seconds);

  Callback OnTime;
  Value param;
  double mTime = 0, mInterval = 0;
  int mTimes = 0;

 private:
  bool firstDue = false;
};

}  // namespace vellgard
