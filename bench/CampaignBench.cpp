// A frame of a campaign map, with its levels, drifting clouds and key counter, before rasterising.
#include <benchmark/benchmark.h>

#include "bench/Session.h"
#include "pve/PVEChapter.h"
#include "pve/PVEManager.h"
#include "pve/PVEMap.h"
#include "pve/screens/PVEMapScreen.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

std::string frontName() {
  const auto menu = MenuMgr::Instance().Top();
  return menu ? menu->menuName : std::string();
}

/// The first chapter, as its ruler comes to it from the campaign menu: the map he plays, its clouds and its keys.
void CampaignMapFrame(benchmark::State& state) {
  const Session session;
  auto& menus = MenuMgr::Instance();
  menus.PushMenu("CampaignMenu", Value(0), "trans_immediate");  // the campaign's own tab
  Session::runUntil([&] { return frontName() == "CampaignMenu" && !PVEManager::instance().NeedSync(); });
  constexpr int kFirstChapter = 1;
  const auto chapter = PVEManager::instance().GetPveChapter(kFirstChapter, CampaignType::Normal);
  if (!chapter) throw std::runtime_error("the campaign has no first chapter");
  menus.GetMenu("CampaignMenu")->SendMenuMessage("pushChapterMenu", chapter);
  Session::runUntil([&] { return frontName() == "PVEMapMenu" || frontName() == "StoryMenu"; });
  int settling = 40;
  Session::runUntil([&] {
    if (frontName() == "StoryMenu") menus.PopMenu();
    return frontName() == "PVEMapMenu" && --settling == 0;
  });
  for (auto _ : state) engine::App::frame(frameLength.count());
  ChapterSub* view = nullptr;
  menus.Top()->forEachMember([&](const std::string&, engine::Described& part) {
    if (!view) view = dynamic_cast<ChapterSub*>(&part);
  });
  const auto map = view ? view->currentMap() : nullptr;
  state.counters["map"] = map ? double(map->Id) : 0;
  state.counters["levels"] = map ? double(map->Levels.size()) : 0;
}
BENCHMARK(CampaignMapFrame)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
}  // namespace vellgard
