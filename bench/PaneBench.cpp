/*
 * Times one frame of a scrolling pane list, once with 20 rows and once with 10,000, so that the
 * two results can be compared. The row template is mounted before the list is built, since the
 * list names it as `Row`, and the callback given to `Init` writes each row's text from its index.
 */
#include <benchmark/benchmark.h>

#include "Views/Common/VistaEndLessScrollView.h"
#include "engine/content/Resources.h"
#include "engine/window/App.h"

namespace {

using vellgard::Views::Common::VistaEndLessScrollView;

/// One frame of a pane list that is being scrolled up and down. The cost must not grow with the number of rows.
void ScrollPaneList(benchmark::State& state) {
  engine::resources::mount("bench", {{"Row.yaml", R"(
type: ItemVistaEndLessScroll
size: [600, 100]
children: {name: {type: PaneLabel, rect: [0, 0, 600, 96], style: card}}
)"}});
  auto& list = *engine::templates::build(engine::Data::parse(R"(
type: VistaEndLessScrollView
components: [{type: PaneCamera, automatic: true}]
itemListTemplate: Row
scrollExt: {rect: [20, 0, 600, 600], children: {rows: {position: [0, 250]}}}
)",
                                                             "list"))
                    .get<VistaEndLessScrollView>();
  list.Init(int(state.range(0)), [](auto&, auto& row, int index) {
    row.node().template getInTree<engine::PaneLabel>()->text = fmt::format("Row {}", index);
  });

  constexpr int framesEachWay = 20;
  int frame = 0;
  for ([[maybe_unused]] auto run : state) {
    // Frames 0 to 19 move by 50 and frames 20 to 39 by -50: 1000 units, or ten row heights, each
    // way.
    list.MoveRelative({0, frame++ / framesEachWay % 2 ? -50 : 50});
    engine::App::frame(0.05);
  }
  engine::scene::clear();
  engine::resources::unmount("bench");
}
BENCHMARK(ScrollPaneList)->Arg(20)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
