// A frame of a pane list whose rows all stand in its layout, as a board's do, each with a name that shrinks to fit on
// one line and so reads at one size with the names of the other rows. Eight rows show through the list's window; the
// rest are scrolled out of it but still count towards the column's size.
#include <benchmark/benchmark.h>

#include "engine/content/Data.h"
#include "engine/panes/PaneLayout.h"
#include "engine/panes/PaneWidget.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Templates.h"
#include "engine/window/App.h"

namespace {

using engine::Node;

void ColumnSizedList(benchmark::State& state) {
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
  const engine::Data row = engine::Data::parse(R"(
type: PaneWidget
size: [596, 66]
children:
  name: {type: PaneLabel, rect: [108, 12, 300, 42]}
  score: {type: PaneLabel, rect: [418, 12, 160, 42]}
)",
                                               "row");
  for (int index = 0; index < state.range(0); ++index) {
    Node& made = engine::templates::build(row, &grid);
    made.find("name")->get<engine::PaneLabel>()->text =
        index == state.range(0) / 2 ? "Brotherhood of the Ashen Vale" : "Alliance " + std::to_string(index);
    made.find("score")->get<engine::PaneLabel>()->text = std::to_string(1000 * index);
  }
  grid.get<engine::PaneLayout>()->requestReposition();
  for ([[maybe_unused]] auto frame : state) engine::App::frame(0.05);
  engine::destroy(&root);
  engine::App::frame(0.05);
}
BENCHMARK(ColumnSizedList)->Arg(20)->Arg(200)->Arg(2'000)->Unit(benchmark::kMicrosecond);

}  // namespace
