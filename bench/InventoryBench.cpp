// The item screen with 2,000 kinds of item in one list.
#include <benchmark/benchmark.h>

#include "Session.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "items/MyItems.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {
namespace {

void fillBag() {
  constexpr int kFirstId = 100'000, kKinds = 2'000;
  for (int id = kFirstId; id < kFirstId + kKinds; ++id) {
    const std::string key = "i" + std::to_string(id);
    Datas::Instance().itemlist().set(key, Hash{{"category", Constant::ItemCategory::Chest}, {"price", 1}});
    GameMain::getSeed()["items"].set(key, 3);
  }
  MyItems::instance().InitItemList();
}

void openInventory() {
  MenuMgr::Instance().PushMenu("InventoryMenu", Hash{{"selectedTab", 2}, {"selectedList", 4}}, "trans_immediate");
  engine::App::frame(frameLength.count());
}

/// From the push to the end of the first frame, with the templates not yet read. It has to fit in 50 ms.
void OpenFullInventory(benchmark::State& state) {
  const Session session;
  fillBag();
  for (auto _ : state) openInventory();
}
BENCHMARK(OpenFullInventory)->Unit(benchmark::kMillisecond)->Iterations(1);

/// One frame of a drag; at most 1 ms.
void ScrollFullInventory(benchmark::State& state) {
  constexpr float kStep = 30;
  const Session session;
  fillBag();
  openInventory();
  engine::App::frame(frameLength.count());
  Vec2 finger{float(engine::Screen::width()) / 8, float(engine::Screen::height()) / 2};
  engine::Input::postFingerDown(0, finger);
  for (auto _ : state) {
    finger.y -= kStep;
    engine::Input::postFingerMove(0, finger);
    engine::App::frame(frameLength.count());
  }
  engine::Input::postFingerUp(0, finger);
  const auto list = MenuMgr::Instance().Top()->node().find("chestList")->get<ScrollList>();
  state.counters["rowsPassed"] = list->m_startIndex;
}
BENCHMARK(ScrollFullInventory)->Unit(benchmark::kMicrosecond)->Iterations(500);

}  // namespace
}  // namespace vellgard
