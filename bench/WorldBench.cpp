// What a city of 600 sprites and a map of 150 models cost, at rest and while the camera moves.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/render/Gl.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Templates.h"
#include "engine/window/App.h"
#include "engine/window/Window.h"
#include "engine/world/Shot.h"

namespace engine {
namespace {

Node& build(const std::string& yaml) { return templates::build(Data::parse(yaml, "bench")); }

// Runs and times the frames of a scene that the caller has already built, then clears it, so
// `camera` is dead on return.
void watch(benchmark::State& state, Node& camera) {
  Window window({.size = {1, 1}, .offscreen = true});
  const bool moves = state.range(0);
  float step = 0.01f;
  const auto frame = [&] {
    // The sign flips before each move, so the camera steps by -0.01, then 0.01, and never drifts
    // away from the scene.
    if (moves) camera.translate({step = -step, 0, 0});
    App::frame(0.05);
    const bool drawn = window.rasteriser().draw(DrawList::current(), Screen::size());
    // Waits for the GPU, so that a frame's time includes the drawing it asked for. A frame that
    // drew nothing has nothing to wait for.
    if (drawn) glFinish();
    return drawn;
  };
  frame();
  double rasterised = 0;
  // Each frame adds 1 if it was drawn and 0 if not, so the averaged counter is the share of frames
  // drawn, from 0 to 1.
  for (auto _ : state) rasterised += frame();
  state.counters["rasterised"] = {rasterised, benchmark::Counter::kAvgIterations};
  state.counters["drawCalls"] = double(Shot::lastDrawCalls());
  scene::clear();
}

void cityOfSprites(benchmark::State& state) {
  build("{type: SpriteRenderer, picture: ui_paper_bottom, scale: 2, position: [0, 0, 300], material: {blend: Opaque}}");
  // A grid of 20 columns and 30 rows, each row one unit deeper: sprite 45 is in column 5, row 2,
  // at (-1.55, -4.14, 2).
  for (int i = 0; i < 600; ++i)
    build(fmt::format("{{type: SpriteRenderer, picture: icon_food, position: [{}, {}, {}]}}", i % 20 * 0.33 - 3.2,
                      i / 20 * 0.33 - 4.8, i / 20));
  watch(state, build("{type: Camera, position: [0, 0, -10]}"));
}
BENCHMARK(cityOfSprites)->ArgName("moving")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void mapOfModels(benchmark::State& state) {
  // Ten columns and 15 rows, 5 units apart on the ground: model 37 stands at x 13, z -5.
  for (int i = 0; i < 150; ++i)
    build(
        fmt::format("{{type: MeshRenderer, mesh: Meshes/gallery_keep, material: {{blend: Opaque, lit: true}}, "
                    "scale: 0.7, position: [{}, 0, {}]}}",
                    i % 10 * 5 - 22, i / 10 * 5 - 20));
  watch(state, build("{type: Camera, orthographic: false, position: [0, 45, -25], rotation: [55, 0, 0]}"));
}
BENCHMARK(mapOfModels)->ArgName("moving")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine
