// The wheel of fortune while it turns: one frame of the whole game with the wheel screen on top, before rasterising.
#include <benchmark/benchmark.h>

#include "Session.h"
#include "minigames/wheel/screens/WheelGameMenu.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

/// A frame of the turning wheel, its layers turned but not rebuilt; at most 1 ms.
void TurningWheel(benchmark::State& state) {
  const Session session;
  MenuMgr::Instance().PushMenu("WheelGameMenu", {}, "trans_immediate");
  for (int frame = 0; frame < 3; ++frame) engine::App::frame(frameLength.count());
  const auto wheel = MenuMgr::Instance().getMenu<WheelGameMenu>();
  if (!wheel || !wheel->Panel()) throw std::runtime_error("the wheel did not open");
  WheelRenderer& turning = wheel->Panel()->Wheel();
  constexpr float kTurnPerFrame = 0.3f;  // as a spin at its starting speed turns in a frame
  for (auto _ : state) {
    turning.SetRotation(turning.Rotation() + kTurnPerFrame);
    engine::App::frame(frameLength.count());
  }
}
BENCHMARK(TurningWheel)->Unit(benchmark::kMicrosecond)->Iterations(500);

}  // namespace
}  // namespace vellgard
