#include "gear_views/GearTimer.h"

#include <utility>

#include "engine/runtime/Clock.h"

namespace vellgard {

void GearTimer::Init() {
  mTimes = 0;
  mTime = 0;
  mInterval = 0;
  firstDue = false;
}

void GearTimer::Begin(double interval, Value given) {
  Init();
  mInterval = interval;
  param = std::move(given);
  firstDue = true;
}

void GearTimer::Update() { Update(engine::clock::deltaTime()); }

void GearTimer::Update(double seconds) {
  if (mInterval <= 0) return;
  // The first tick is due on the first step, whatever time has gathered; a frame that took no time, as while the
  // game stands still, leaves the next one an interval away all the same.
  if (mTime >= mInterval || firstDue) {
    if (!std::exchange(firstDue, false)) mTime -= mInterval;
    if (OnTime) {
      const int tick = mTimes++;
      // A copy: the callback may begin the timer again with another parameter.
      const Value given = param;
      OnTime(tick, given);
    }
  }
  // The callback may have stopped the timer or begun it anew; either way the step counts from what it left.
  mTime += seconds;
}

}  // namespace vellgard
