// A frame of the idle city, of the world map and of a campaign map, rasterised on the CPU as a player's window is: what
// one costs the whole process, every thread of the renderer included, and of that what the game's own thread spends on
// its step and on its share of the drawing.
#include <benchmark/benchmark.h>
#include <time.h>

#include "bench/OpenCampaign.h"
#include "bench/OpenMap.h"
#include "core/Global.h"
#include "engine/render/Gl.h"
#include "engine/render/Rasteriser.h"
#include "engine/runtime/Random.h"
#include "engine/window/Window.h"

namespace vellgard {
namespace {

double secondsOf(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

/// Frames at the game's own step, each rasterised where it changed, and the CPU of all threads they took.
void watchIdle(benchmark::State& state, engine::Window& window) {
  double stepping = 0, drawing = 0;
  const auto frame = [&] {
    const double start = secondsOf(CLOCK_THREAD_CPUTIME_ID);
    engine::App::frame(frameLength.count());
    const double stepped = secondsOf(CLOCK_THREAD_CPUTIME_ID);
    const bool drawn = window.rasteriser().draw(engine::DrawList::current(), engine::Screen::size());
    if (drawn) glFinish();
    stepping += stepped - start;
    drawing += secondsOf(CLOCK_THREAD_CPUTIME_ID) - stepped;
    return drawn;
  };
  // Settled, with the pictures of the screen decoded and its shaders compiled.
  for (int settling = 0; settling < 100; ++settling) frame();
  double drawn = 0, redrawn = 0, triangles = 0, cpu = 0;
  stepping = drawing = 0;
  for (auto _ : state) {
    const double before = secondsOf(CLOCK_PROCESS_CPUTIME_ID);
    drawn += frame();
    cpu += secondsOf(CLOCK_PROCESS_CPUTIME_ID) - before;
    redrawn += window.rasteriser().redrawnArea();
    triangles += double(window.rasteriser().trianglesSent());
  }
  state.counters["processMs"] = {cpu * 1e3, benchmark::Counter::kAvgIterations};
  state.counters["stepMs"] = {stepping * 1e3, benchmark::Counter::kAvgIterations};
  state.counters["drawMs"] = {drawing * 1e3, benchmark::Counter::kAvgIterations};
  state.counters["drawn"] = {drawn, benchmark::Counter::kAvgIterations};
  state.counters["redrawnPixels"] = {redrawn, benchmark::Counter::kAvgIterations};
  state.counters["triangles"] = {triangles, benchmark::Counter::kAvgIterations};
}

void IdleCity(benchmark::State& state) {
  Global::fitArtToScreen();
  engine::Window window({.size = {1, 1}, .offscreen = true});
  const Session session;
  watchIdle(state, window);
}
BENCHMARK(IdleCity)->Unit(benchmark::kMillisecond)->Iterations(400);

void IdleWorldMap(benchmark::State& state) {
  Global::fitArtToScreen();
  engine::Window window({.size = {1, 1}, .offscreen = true});
  const Session session;
  openMapAt(410, 410);
  watchIdle(state, window);
}
BENCHMARK(IdleWorldMap)->Unit(benchmark::kMillisecond)->Iterations(400);

void IdleCampaignMap(benchmark::State& state) {
  Global::fitArtToScreen();
  engine::random::source().seed(1);  // where its clouds start and how fast they drift
  engine::Window window({.size = {1, 1}, .offscreen = true});
  // The player whom the game's figures start as, on the last open map of the chapter.
  const Session session("established");
  openFirstChapterMap();
  watchIdle(state, window);
}
BENCHMARK(IdleCampaignMap)->Unit(benchmark::kMillisecond)->Iterations(400);

}  // namespace
}  // namespace vellgard
