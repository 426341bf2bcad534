// What rows of tabs cost a frame when one caption of each must shrink, and the others of its row with it.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/gui/Gui.h"
#include "engine/gui/TextRows.h"
#include "engine/gui/Theme.h"
#include "engine/panes/PaneControls.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"
#include "engine/window/App.h"

namespace engine {
namespace {

constexpr int kRows = 10;
constexpr double kFrame = 0.05;

/// Paints its rows of tabs, each tab under its row's node, in every frame.
struct TabRows : Component {
  explicit TabRows(int tabs) {
    for (int row = 0; row < kRows; ++row) {
      Node& holder = Node::create(fmt::format("row{}", row));
      for (int i = 0; i < tabs; ++i) {
        PaneButton& tab = Node::create(fmt::format("tab{}", i), &holder).add<PaneButton>();
        tab.style = Theme::style("tab");
        // The tabs of a row share 600 units whatever their number, so 4 tabs are 150 wide and 8
        // are 75.
        tab.size = {600.f / static_cast<float>(tabs), 60};
        tab.text = i == 0 ? "A caption much too long for its tab" : fmt::format("Tab {}", i);
        // Rows are 64 apart and 60 high, which leaves a gap of 4. With 4 tabs, tab 2 of row 3 lies
        // at x 300, y 192.
        placed.push_back({&tab, {tab.size.x * static_cast<float>(i), row * 64.f, tab.size.x, tab.size.y}});
      }
    }
  }

  void OnGuiPass() override {
    // Passes other than the repaint must not reach the count, or `tabsPainted` would exceed the
    // tabs really painted.
    if (!Gui::isRepaint()) return;
    for (const auto& [tab, rect] : placed) tab->paint(rect);
    painted += static_cast<double>(placed.size());
  }

  // The scene owns the buttons; these pointers hold only until it is cleared.
  std::vector<std::pair<PaneButton*, Rect>> placed;
  double painted = 0;
};

void tabRowsUnchanged(benchmark::State& state) {
  TabRows& rows = Node::create("rows").add<TabRows>(static_cast<int>(state.range()));
  // The first frame lays out the captions untimed. Both counts start after it, so they cover the
  // measured frames alone.
  App::frame(kFrame);
  rows.painted = 0;
  const auto laidBefore = TextRows::layoutsMade();
  for (auto _ : state) App::frame(kFrame);
  // Layouts made per measured frame; 0 means that every caption kept its earlier layout.
  state.counters["captionsLaidOut"] =
      benchmark::Counter(static_cast<double>(TextRows::layoutsMade() - laidBefore), benchmark::Counter::kAvgIterations);
  state.counters["tabsPainted"] = benchmark::Counter(rows.painted, benchmark::Counter::kAvgIterations);
  // Not an average: this counts the text shapes in the draw list after the last frame, so it must
  // come before the scene is cleared.
  state.counters["texts"] =
      static_cast<double>(std::ranges::count_if(DrawList::current().commands(), [](const auto& command) {
        return std::holds_alternative<DrawList::TextShape>(command.shape);
      }));
  scene::clear();
}
BENCHMARK(tabRowsUnchanged)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
