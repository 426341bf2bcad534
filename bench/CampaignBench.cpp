// A frame of a campaign map, with its levels, drifting clouds and key counter, before rasterising.
#include <benchmark/benchmark.h>

#include "bench/OpenCampaign.h"
#include "pve/PVEMap.h"
#include "pve/screens/PVEMapScreen.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

/// The first chapter, as its ruler comes to it from the campaign menu: the map he plays, its clouds and its keys.
void CampaignMapFrame(benchmark::State& state) {
  const Session session;
  openFirstChapterMap();
  for (auto _ : state) engine::App::frame(frameLength.count());
  ChapterSub* view = nullptr;
  MenuMgr::Instance().Top()->forEachMember([&](const std::string&, engine::Described& part) {
    if (!view) view = dynamic_cast<ChapterSub*>(&part);
  });
  const auto map = view ? view->currentMap() : nullptr;
  state.counters["map"] = map ? double(map->Id) : 0;
  state.counters["levels"] = map ? double(map->Levels.size()) : 0;
}
BENCHMARK(CampaignMapFrame)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
}  // namespace vellgard
