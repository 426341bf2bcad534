#include "engine/runtime/Clock.h"

#include <algorithm>
#include <atomic>
#include <ctime>
#include <utility>

namespace engine::clock {
namespace {

double read(clockid_t source) {
  timespec now{};
  clock_gettime(source, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

const double bootTime = read(CLOCK_BOOTTIME);
std::atomic<bool> virtualTime = false;
std::atomic<double> virtualEpoch = 0;
std::atomic<double> virtualElapsed = 0;

struct {
  double time = 0;
  double unscaledTime = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  float ambientDelta = 0;
  double ambientGathered = 0;  ///< Scaled seconds since the last ambient step.
  std::int64_t count = 0;
  bool inFixedStep = false;
} frame;

}  // namespace

double realtime() { return virtualTime ? virtualElapsed.load() : read(CLOCK_BOOTTIME) - bootTime; }
double unixTime() { return virtualTime ? virtualEpoch + virtualElapsed : read(CLOCK_REALTIME); }

void useVirtualTime(double unixNow) {
  virtualEpoch = unixNow - virtualElapsed;
  virtualTime = true;
}

bool isVirtual() { return virtualTime; }
void advance(double seconds) { virtualElapsed += seconds; }

double time() { return frame.time; }
float deltaTime() { return frame.inFixedStep ? fixedStep : frame.delta; }
float unscaledDeltaTime() { return frame.unscaledDelta; }
double unscaledTime() { return frame.unscaledTime; }
std::int64_t frameCount() { return frame.count; }
float ambientDeltaTime() { return frame.ambientDelta; }
float timeScale() { return frame.scale; }
void setTimeScale(float scale) { frame.scale = std::max(scale, 0.f); }

void beginFrame(double unscaledSeconds) {
  frame.unscaledDelta = float(unscaledSeconds);
  frame.delta = frame.unscaledDelta * frame.scale;
  frame.time += unscaledSeconds * frame.scale;
  frame.unscaledTime += unscaledSeconds;
  ++frame.count;
  // A step falls in the first frame that ends less than half a frame before its time, so that frames of a steady
  // length step evenly: at 20 a second, every other frame. The slack keeps a sum of float lengths from missing it.
  constexpr double kSlack = 1e-6;
  frame.ambientGathered += frame.delta;
  frame.ambientDelta = 0;
  if (frame.ambientGathered > 0 && frame.ambientGathered + frame.delta / 2 >= 1 / ambientRate - kSlack)
    frame.ambientDelta = float(std::exchange(frame.ambientGathered, 0));
}

void setInFixedStep(bool inside) { frame.inFixedStep = inside; }

void restartAmbientPace() {
  frame.ambientGathered = 0;
  frame.ambientDelta = 0;
}

}  // namespace engine::clock
