// The blacksmith with a thousand arms in storage: its frame, a sort of all five lists, and scrolling, which costs no
// more than with twenty arms.
#include <benchmark/benchmark.h>

#include "GearStorage.h"
#include "Session.h"
#include "city/Building.h"
#include "core/JSONParse.h"
#include "core/constants/City.h"
#include "engine/input/Input.h"
#include "gear/GearNet.h"
#include "gear/screens/BlackSmithEquipTab.h"
#include "gear/screens/BlackSmithMenu.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

BlackSmithMenu& openBlacksmith() {
  auto& building = Building::instance();
  const int slot = building.getPositionForType(Constant::Building::BLACKSMITH);
  MenuMgr::Instance().PushMenu(
      "BlackSmithMenu", Hash{{"index", 1}, {"info", building.buildingInfo(slot, Constant::Building::BLACKSMITH)}},
      "trans_immediate");
  engine::App::frame(frameLength.count());
  return dynamic_cast<BlackSmithMenu&>(*MenuMgr::Instance().Top());
}

/// One frame with the arms tab open, the lists built: at most 1 ms.
void BlacksmithFrame(benchmark::State& state) {
  const Session session;
  fillStorage(state.range());
  openBlacksmith();
  engine::App::frame(frameLength.count());
  for (auto _ : state) engine::App::frame(frameLength.count());
}
BENCHMARK(BlacksmithFrame)->Arg(20)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// Another order for all five lists at once: at most 2 ms.
void SortAllLists(benchmark::State& state) {
  const Session session;
  fillStorage(state.range());
  BlackSmithEquipTab& tab = *openBlacksmith().EquipTab();
  for (auto _ : state) tab.ChangeEquipmentSortState();
}
BENCHMARK(SortAllLists)->Arg(20)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// One frame of a drag through the weapons: with a thousand or ten thousand arms at most 1.2 times the cost with
/// twenty.
void ScrollStorage(benchmark::State& state) {
  constexpr float kStep = 24;
  const Session session;
  fillStorage(state.range());
  openBlacksmith();
  engine::App::frame(frameLength.count());
  Vec2 finger{float(engine::Screen::width()) / 2, float(engine::Screen::height()) * 0.55f};
  engine::Input::postFingerDown(0, finger);
  float moved = 0;
  for (auto _ : state) {
    // Back and forth within the list, so that twenty arms scroll as far as a thousand do.
    const float step = (int(moved / 240) % 2 == 0) ? -kStep : kStep;
    moved += kStep;
    finger.y += step;
    engine::Input::postFingerMove(0, finger);
    engine::App::frame(frameLength.count());
  }
  engine::Input::postFingerUp(0, finger);
}
BENCHMARK(ScrollStorage)->Arg(20)->Arg(1000)->Arg(10'000)->Unit(benchmark::kMicrosecond)->Iterations(500);

}  // namespace
}  // namespace vellgard
