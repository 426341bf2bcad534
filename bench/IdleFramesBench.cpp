// A frame of the idle city, of the world map and of a campaign map, rasterised on the CPU as a player's window is: what
// one costs the whole process, every thread of the renderer included, and of that what the game's own thread spends on
// its step and on its share of the drawing. Each is taken twice: frames drawn one straight after another, and frames at
// the game's own pace, a twentieth of a second apart, as a window draws them. A frame after such a pause costs several
// times as much as one drawn straight after the last, so it is the paced figures that a window's follow.
#include <benchmark/benchmark.h>
#include <time.h>

#include <thread>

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

/// Frames at the game's own step, each rasterised where it changed, and the CPU of all threads they took; at the game's
/// own pace when the benchmark's argument is 1.
void watchIdle(benchmark::State& state, engine::Window& window) {
  const bool paced = state.range(0) != 0;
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
  double drawn = 0, redrawn = 0, parts = 0, triangles = 0, cpu = 0;
  stepping = drawing = 0;
  for (auto _ : state) {
    const double before = secondsOf(CLOCK_PROCESS_CPUTIME_ID);
    const bool drawnNow = frame();
    drawn += drawnNow;
    cpu += secondsOf(CLOCK_PROCESS_CPUTIME_ID) - before;
    redrawn += window.rasteriser().redrawnArea();
    if (drawnNow) parts += double(window.rasteriser().redrawnParts().size());
    triangles += double(window.rasteriser().trianglesSent());
    if (!paced) continue;
    state.PauseTiming();
    std::this_thread::sleep_for(frameLength);
    state.ResumeTiming();
  }
  state.counters["processMs"] = {cpu * 1e3, benchmark::Counter::kAvgIterations};
  state.counters["stepMs"] = {stepping * 1e3, benchmark::Counter::kAvgIterations};
  state.counters["drawMs"] = {drawing * 1e3, benchmark::Counter::kAvgIterations};
  state.counters["drawn"] = {drawn, benchmark::Counter::kAvgIterations};
  state.counters["redrawnPixels"] = {redrawn, benchmark::Counter::kAvgIterations};
  state.counters["parts"] = {parts, benchmark::Counter::kAvgIterations};
  state.counters["triangles"] = {triangles, benchmark::Counter::kAvgIterations};
}

void IdleCity(benchmark::State& state) {
  Global::fitToScreen();
  engine::Window window({.size = {1, 1}, .offscreen = true});
  const Session session;
  watchIdle(state, window);
}
BENCHMARK(IdleCity)->Unit(benchmark::kMillisecond)->ArgName("paced")->Arg(0)->Arg(1)->Iterations(400);

void IdleWorldMap(benchmark::State& state) {
  Global::fitToScreen();
  engine::Window window({.size = {1, 1}, .offscreen = true});
  const Session session;
  openMapAt(410, 410);
  watchIdle(state, window);
}
BENCHMARK(IdleWorldMap)->Unit(benchmark::kMillisecond)->ArgName("paced")->Arg(0)->Arg(1)->Iterations(400);

/// `clouds` seeds where the map's clouds start and how fast they drift: with 1 none comes into view over the frames
/// measured, with 4 three drift over the map throughout.
void watchCampaignMap(benchmark::State& state, unsigned clouds) {
  Global::fitToScreen();
  engine::random::source().seed(clouds);
  engine::Window window({.size = {1, 1}, .offscreen = true});
  // The player whom the game's figures start as, on the last open map of the chapter.
  const Session session("established");
  openFirstChapterMap();
  watchIdle(state, window);
}

void IdleCampaignMap(benchmark::State& state) { watchCampaignMap(state, 1); }
BENCHMARK(IdleCampaignMap)->Unit(benchmark::kMillisecond)->ArgName("paced")->Arg(0)->Arg(1)->Iterations(400);

void IdleCampaignMapUnderClouds(benchmark::State& state) { watchCampaignMap(state, 4); }
BENCHMARK(IdleCampaignMapUnderClouds)->Unit(benchmark::kMillisecond)->ArgName("paced")->Arg(0)->Arg(1)->Iterations(400);

}  // namespace
}  // namespace vellgard
