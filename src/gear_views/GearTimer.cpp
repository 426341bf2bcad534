#include "gear_views/GearTimer.h"

#include "engine/runtime/Clock.h"

namespace vellgard {

void GearTimer::Start(double interval) {
  interval_ = interval;
  elapsed = 0;
  fired = false;
  running = true;
}

void GearTimer::Update() { Update(engine::clock::deltaTime()); }

void GearTimer::Update(double seconds) {
  if (!running) return;
  elapsed += seconds;
  if (fired && elapsed < interval_) return;
  fired = true;
  elapsed = 0;
  if (onTime) onTime();
}

}  // namespace vellgard
