#include "gear_views/GearTimer.h"

#include "engine/runtime/Clock.h"

namespace vellgard {

void GearTimer::Init() {
  mTimes = 0;
  mTime = 0;
  mInterval = 0;
}

void GearTimer::Begin(double interval, Value given) {
  Init();
  mInterval = interval;
  param = std::move(given);
}

void GearTimer::Update() { Update(engine::clock::deltaTime()); }

void GearTimer::Update(double seconds) {
  if (mInterval <= 0) return;
  if (mTime >= mInterval || mTime == 0) {
    if (mTime != 0) mTime -= mInterval;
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
