#include "tutorial/feature/TimerSimulator.h"

#include "engine/runtime/Clock.h"

namespace vellgard {

TimerSimulator::TimerSimulator(float interval, std::function<void()> callback)
    : interval(interval), callback(std::move(callback)) {}

void TimerSimulator::Reset() {
  counted = 0;
  isFinish = false;
  isAutoRemove = true;
}

void TimerSimulator::Update() { Update(engine::clock::deltaTime()); }

void TimerSimulator::Update(float frameTime) {
  if (isFinish) return;
  if (counted >= interval) {
    isFinish = true;
    // The callback may start the next wait, or drop whoever holds this one.
    if (const auto call = callback) call();
    return;
  }
  counted += frameTime;
}

}  // namespace vellgard
