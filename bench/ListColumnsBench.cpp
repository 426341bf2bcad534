// A frame of a pane list whose rows all stand in its layout, as a board's do, each with a name that shrinks to fit on
// one line and so reads at one size with the names of the other rows. Eight rows show through the list's window; the
// rest are scrolled out of it but still count towards the column's size. In the ticking case each row also holds a
// count-down, as the queues, the marches and the help lists do, and the one in sight ticks every frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/content/Data.h"
#include "engine/panes/PaneLayout.h"
#include "engine/panes/PaneWidget.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Templates.h"
#include "engine/window/App.h"

namespace {

using engine::Node;

std::string countDown(int seconds) {
  const auto two = [](int value) { return (value < 10 ? "0" : "") + std::to_string(value); };
  const int hours = seconds / 3600, minutes = seconds / 60 % 60;
  return (hours ? std::to_string(hours) + ":" + two(minutes) : std::to_string(minutes)) + ":" + two(seconds % 60);
}

void columnSizedList(benchmark::State& state, bool ticking) {
  Node& root = engine::templates::build(engine::Data::parse(R"(
type: PaneCamera
automatic: true
children:
  window:
    type: PanePanel
    rect: [22, 100, 596, 528]
    clips: true
    children: {grid: {type: PaneGrid, rect: [0, 0, 596, 66], cell: [596, 66]}}
)",
                                                            "board"));
  Node& grid = *root.find("window/grid");
  const engine::Data row = engine::Data::parse(std::string(R"(
type: PaneWidget
size: [596, 66]
children:
  name: {type: PaneLabel, rect: [108, 12, 300, 42]}
  score: {type: PaneLabel, rect: [418, 12, 160, 42]}
)") + (ticking ? "  time: {type: PaneLabel, rect: [418, 40, 160, 22]}\n" : ""),
                                               "row");
  engine::PaneLabel* ticks = nullptr;
  for (int index = 0; index < state.range(0); ++index) {
    Node& made = engine::templates::build(row, &grid);
    made.find("name")->get<engine::PaneLabel>()->text =
        index == state.range(0) / 2 ? "Brotherhood of the Ashen Vale" : "Alliance " + std::to_string(index);
    made.find("score")->get<engine::PaneLabel>()->text = std::to_string(1000 * index);
    if (!ticking) continue;
    auto& left = *made.find("time")->get<engine::PaneLabel>();
    left.text = countDown(600 + 97 * index);
    if (index == 2 && state.range(1)) ticks = &left;
  }
  grid.get<engine::PaneLayout>()->requestReposition();
  int seconds = 36'000;
  for ([[maybe_unused]] auto frame : state) {
    if (ticks) ticks->text = countDown(seconds = seconds > 0 ? seconds - 1 : 36'000);
    engine::App::frame(0.05);
  }
  engine::destroy(&root);
  engine::App::frame(0.05);
}

void ColumnSizedList(benchmark::State& state) { columnSizedList(state, false); }
BENCHMARK(ColumnSizedList)->Arg(20)->Arg(200)->Arg(2'000)->Unit(benchmark::kMicrosecond);

/// The same list with a count-down in each row: standing still (`ticks:0`), or one of them ticking in every frame.
void ColumnSizedListTicking(benchmark::State& state) { columnSizedList(state, true); }
BENCHMARK(ColumnSizedListTicking)
    ->ArgNames({"rows", "ticks"})
    ->ArgsProduct({{100, 2'000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
