// What a crowded screen costs: recording it, finding that it has not changed, and rasterising it when it has.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/gui/Gui.h"
#include "engine/gui/Theme.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Scene.h"
#include "engine/window/App.h"
#include "engine/window/Window.h"

namespace engine {
namespace {

constexpr int kColumns = 20;
constexpr int kWidgets = 1000;
constexpr double kFrame = 0.05;

/// Framed buttons, each with a text of its own, that fill the screen.
struct Crowd : Component {
  Crowd() {
    style.text.size = style.text.minSize = 10;
    style.padding = {};
    for (int i = 0; i < kWidgets; ++i) captions.push_back(fmt::format("#{}", i));
  }

  void OnGuiPass() override {
    Gui::setAlpha(alpha);
    for (int i = 0; i < kWidgets; ++i) {
      const int column = i % kColumns, row = i / kColumns;
      Gui::button(&captions[i], {column * 32, row * 19, 32, 19}, captions[i], style);
    }
  }

  Style style = Theme::style("primary");
  std::vector<std::string> captions;
  float alpha = 1;
};

void thousandWidgetsUnchanged(benchmark::State& state) {
  Window window({.size = {1, 1}, .offscreen = true});
  Node::create("crowd").add<Crowd>();
  const auto frame = [&] {
    App::frame(kFrame);
    return window.rasteriser().draw(DrawList::current(), Screen::size());
  };
  frame();
  double rasterised = 0;
  for (auto _ : state) rasterised += frame();
  state.counters["drawCalls"] = window.rasteriser().drawCalls();
  state.counters["rasterised"] = rasterised;
  scene::clear();
}
BENCHMARK(thousandWidgetsUnchanged)->Unit(benchmark::kMillisecond);

void thousandWidgetsRasterised(benchmark::State& state) {
  Window window({.size = {1, 1}, .offscreen = true});
  Crowd& crowd = Node::create("crowd").add<Crowd>();
  for (auto _ : state) {
    crowd.alpha = crowd.alpha == 1 ? 0.9f : 1;
    App::frame(kFrame);
    window.rasteriser().draw(DrawList::current(), Screen::size());
    glFinish();
  }
  scene::clear();
}
BENCHMARK(thousandWidgetsRasterised)->Unit(benchmark::kMillisecond);

/// Opening a window, and then showing an empty frame (0) or the crowd (1) in it.
void firstFrame(benchmark::State& state) {
  for (auto _ : state) {
    Window window({.size = Screen::size(), .offscreen = true});
    if (state.range()) Node::create("crowd").add<Crowd>();
    App::frame(kFrame);
    window.present(DrawList::current());
    glFinish();
    scene::clear();
  }
}
BENCHMARK(firstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine
