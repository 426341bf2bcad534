// What a cloud that drifts over a campaign map by a unit at a time changes on the screen, as the drawing of each frame
// works it out.
#include <benchmark/benchmark.h>

#include "engine/render/DrawList.h"
#include "engine/render/MovedPicture.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Texture.h"
#include "engine/window/Window.h"

namespace engine {
namespace {

void CloudMovedByAUnit(benchmark::State& state) {
  Window window({.size = {1, 1}, .offscreen = true});
  const Picture cloud = Picture::find("Textures/pve/pve_cloud");
  // Drawn once, the texture is on the GPU and knows its plain parts.
  DrawList list;
  list.reset({640, 960});
  list.picture(cloud, {0, 0, 420, 210});
  window.rasteriser().draw(list, {640, 960});
  const Rect uv = cloud.uv();
  const auto placed = [&](Vec2 at) {
    const Vec2 perUnit = uv.size() / Vec2(420, 210);
    return PlacedPicture{cloud.texture().get(), {at.x, at.y, 420, 210}, uv.position() - at * perUnit, perUnit};
  };
  // Each move new, by the height that it starts at, so that each is worked out: the same step again is looked up.
  const bool again = state.range(0) != 0;
  float x = 100;
  int move = 0;
  double area = 0;
  for (auto _ : state) {
    const Vec2 at(x, 300 + (again ? 0 : float(move++ % 256) / 256));
    const std::optional<Region> changed = changedByMove(placed(at), placed(at + Vec2(1, 0)));
    if (!changed) {
      state.SkipWithError("the cloud knows none of its plain parts");
      break;
    }
    area += changed->area();
    x = x < 200 ? x + 1 : 100;
  }
  state.counters["pixels"] = {area, benchmark::Counter::kAvgIterations};
}
BENCHMARK(CloudMovedByAUnit)->Unit(benchmark::kMicrosecond)->ArgName("again")->Arg(0)->Arg(1);

}  // namespace
}  // namespace engine
