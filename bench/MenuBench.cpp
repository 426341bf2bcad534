#include <benchmark/benchmark.h>
#include <malloc.h>

#include "engine/runtime/Templates.h"
#include "engine/window/App.h"
#include "ui/menus/MenuMgr.h"

namespace {

using vellgard::MenuMgr;

constexpr double kFrame = 0.05;

void pushAndDraw() {
  MenuMgr::Instance().PushMenu("SampleMenu", {}, "trans_immediate");
  engine::App::frame(kFrame);
}

/// Reading the template, building the menu and its first frame. It has to fit in one frame of 50 ms.
void FirstPushOfAMenu(benchmark::State& state) {
  for ([[maybe_unused]] auto run : state) {
    state.PauseTiming();
    engine::scene::clear();
    engine::templates::unload("Prefabs/menu/samples/SampleMenu");
    MenuMgr::Instance().InitMainMenu();
    state.ResumeTiming();
    pushAndDraw();
  }
  engine::scene::clear();
}
BENCHMARK(FirstPushOfAMenu)->Unit(benchmark::kMillisecond)->Iterations(50);

/// The same with the template still loaded, as for a menu opened again while a copy of it lives or soon after.
void PushOfAMenuWhoseTemplateIsLoaded(benchmark::State& state) {
  for ([[maybe_unused]] auto run : state) {
    state.PauseTiming();
    engine::scene::clear();
    MenuMgr::Instance().InitMainMenu();
    const auto loaded = engine::templates::hold("Prefabs/menu/samples/SampleMenu");
    state.ResumeTiming();
    pushAndDraw();
  }
  engine::scene::clear();
}
BENCHMARK(PushOfAMenuWhoseTemplateIsLoaded)->Unit(benchmark::kMillisecond)->Iterations(50);

void PushAndPop(benchmark::State& state) {
  const auto pushAndPop = [] {
    pushAndDraw();
    MenuMgr::Instance().PopMenu();
    engine::App::frame(kFrame);
  };
  MenuMgr::Instance().InitMainMenu();
  pushAndPop();
  const auto before = static_cast<double>(mallinfo2().uordblks);
  for ([[maybe_unused]] auto run : state) pushAndPop();
  state.counters["bytesGrown"] = static_cast<double>(mallinfo2().uordblks) - before;
  engine::scene::clear();
}
BENCHMARK(PushAndPop)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace
