// A returning player's way into the city, and the cost of a refresh and of a frame there, with the largest scenario.
#include <benchmark/benchmark.h>

#include "Session.h"
#include "app/GameMain.h"
#include "app/UpdateSeed.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Screen.h"
#include "engine/window/App.h"
#include "engine/window/Window.h"
#include "engine/world/Shot.h"
#include "net/http/LoomNet.h"

namespace vellgard {
namespace {

/// The loading bar alone takes 1.9 s, 38 frames, and starts 0.1 s after its screen.
void ReturnToCity(benchmark::State& state) {
  const Session session;
  for (auto _ : state) {
    GameMain::restartFromAnywhere();
    Session::enterCity();
  }
}
BENCHMARK(ReturnToCity)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void ApplyRefresh(benchmark::State& state) {
  const Session session;
  Hash answer;
  LoomNet::UpdateSeedNet(true, [&](const Hash& received) { answer = received; });
  Session::runUntil([&] { return bool(answer); });
  for (auto _ : state) UpdateSeed::instance().autoUpdateResult(answer);
}
BENCHMARK(ApplyRefresh)->Unit(benchmark::kMicrosecond)->Iterations(500);

/// The full city under the HUD, before rasterising. The aim is 1 ms and 30 draw calls.
void CityFrame(benchmark::State& state) {
  engine::Window window({.size = {1, 1}, .offscreen = true});
  const Session session;
  int frames = 0;
  Session::runUntil([&] { return !GameMain::instance().comeFromLoading && ++frames > 40; });
  for (auto _ : state) engine::App::frame(frameLength.count());
  window.rasteriser().draw(engine::DrawList::current(), engine::Screen::size());
  state.counters["cityDrawCalls"] = double(engine::Shot::lastDrawCalls());
  state.counters["hudDrawCalls"] = window.rasteriser().drawCalls();
}
BENCHMARK(CityFrame)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
}  // namespace vellgard
