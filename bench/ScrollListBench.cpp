// A frame of scrolling should cost the same however long the list is.
#include <benchmark/benchmark.h>

#include "ScrollingList.h"
#include "engine/window/App.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {
namespace {

void scrollListFrame(benchmark::State& state) {
  auto& list = Node::create("list").add<ScrollList>();
  list.rect = {20, 100, 600, 800};
  const engine::templates::Held row = engine::templates::hold("Prefabs/gallery/Row");
  list.Init(row->get<ListItem>());
  const auto data = makeShared<DataList>();
  for (int row = 0; row < state.range(); ++row) data->emplace_back(row);
  list.SetData(data);
  Node::create("owner").add<ScrollingList>().list = list;
  for ([[maybe_unused]] auto frame : state) engine::App::frame(0.05);
  engine::scene::clear();
}
BENCHMARK(scrollListFrame)->Arg(20)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vellgard
