// The knight's equip screen with an arm held over him and five hundred arms in its list, the blacksmith's jewel
// combining screen with every slot of it combining, and an arm's stone tab on a tall phone, whose bar keeps its height,
// and on a phone of the design's shape: one frame of the whole game each, before rasterising.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "GearStorage.h"
#include "Session.h"
#include "city/Building.h"
#include "core/Global.h"
#include "core/constants/City.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/runtime/Scene.h"
#include "gear/screens/ArmMenu.h"
#include "gear/screens/BlackSmithMenu.h"
#include "gear_views/GearData.h"
#include "gear_views/GearEquipment.h"
#include "gear_views/GearMenu.h"
#include "gear_views/GearScrollViewItem.h"
#include "gear_views/JewelCombine.h"
#include "gear_views/JewelCombineTab.h"
#include "ui/menus/MenuMgr.h"
#include "ui/widgets/ScrollList.h"

namespace vellgard {
namespace {

constexpr Vec2 kDesignSize{640, 960};

Vec2 toPixels(Vec2 designPoint) { return designPoint * engine::Screen::size() / kDesignSize; }

/// Frames at the game's own pace, as the answers and the menus' clocks come in real time.
void frames(double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  Session::runUntil([end] { return std::chrono::steady_clock::now() >= end; });
}

/// One frame while an arm of the list is held and moved over the knight: at most 1.5 ms.
void EquipDrag(benchmark::State& state) {
  const Session session;
  fillStorage(state.range());
  const std::vector<int> knights = GearData::Instance().GetKnightSequence();
  if (knights.empty()) return state.SkipWithError("no knights");
  MenuMgr::Instance().PushMenu("GearMenu", knights.size() > 1 ? knights[1] : knights[0], "trans_immediate");
  frames(1.5);  // Taps do nothing for the first second.
  auto* menu = dynamic_cast<GearMenu*>(MenuMgr::Instance().Top().get());
  auto* tab = menu ? dynamic_cast<GearEquipment*>(menu->tabControl->Items[0].get()) : nullptr;
  if (!tab || tab->weaponsView->Items().empty()) return state.SkipWithError("no equip tab with arms");
  // The first arm in the list that this knight may wear.
  Vec2 finger;
  for (const auto& row : tab->weaponsView->Items()) {
    auto* tile = dynamic_cast<GearScrollViewItem*>(row.get());
    if (!tile) continue;
    const Rect area = tile->GetAbsoluteRect();
    finger = {area.x + area.width / 2, area.y + area.height / 2};
    engine::Input::postFingerDown(0, toPixels(finger));
    frames(0.8);
    if (tab->DraggedItem()) break;
    engine::Input::postFingerUp(0, toPixels(finger));
    frames(2);  // Until the refusal has gone.
  }
  if (!tab->DraggedItem()) return state.SkipWithError("no arm of the list could be picked up");
  int step = 0;
  for (auto _ : state) {
    // Back and forth over the knight, never letting go.
    finger = {320 + 120 * float((step / 20) % 2 ? 1 : -1), 330 + 6 * float(step % 20)};
    ++step;
    engine::Input::postFingerMove(0, toPixels(finger));
    engine::App::frame(frameLength.count());
  }
  if (!tab->DraggedItem()) state.SkipWithError("the arm was dropped on the way");
  engine::Input::postFingerUp(0, toPixels(finger));
}
BENCHMARK(EquipDrag)->Arg(20)->Arg(500)->Unit(benchmark::kMicrosecond)->Iterations(400);

/// One frame of the combining tab while every slot of the board, the result's too, plays its combine: at most 1 ms.
void CombineEverySlot(benchmark::State& state) {
  const Session session;
  auto& building = Building::instance();
  const int slot = building.getPositionForType(Constant::Building::BLACKSMITH);
  MenuMgr::Instance().PushMenu("BlackSmithMenu",
                               Hash{{"index", JewelCombineTab::kTabIndex},
                                    {"info", building.buildingInfo(slot, Constant::Building::BLACKSMITH)}},
                               "trans_immediate");
  frames(1);
  const auto views = engine::scene::findAll<JewelCombineView>();
  const JewelCombineSlotController* board = views.empty() ? nullptr : views[0]->slotsController.get();
  if (!board || board->slotsByRequriedNumber.empty()) return state.SkipWithError("no combining board");
  // The largest group, as the most jewels that one combine takes fill it, and the slot of what they make.
  const auto largest =
      std::ranges::max_element(board->slotsByRequriedNumber, {}, [](const auto& group) { return group.slots.size(); });
  std::vector<JewelCombineSlot*> busy;
  for (const auto& slot : largest->slots)
    if (auto* each = slot ? slot->get<JewelCombineSlot>() : nullptr) busy.push_back(each);
  if (board->resultSlot) busy.push_back(board->resultSlot.get());
  for (auto* each : busy) {
    each->node().setActive(true);
    each->SetSlotState(JewelCombineSlot::SlotState::OnCombine);
  }
  state.counters["slots"] = double(busy.size());
  for (auto _ : state) engine::App::frame(frameLength.count());
}
BENCHMARK(CombineEverySlot)->Unit(benchmark::kMicrosecond)->Iterations(400);

/// One frame of an arm's stone tab at 1080 by 2340, where the tab's bar keeps its height and the card above takes what
/// it leaves (`tall` 1), and at the design's shape, where nothing moves (`tall` 0): sharing the height out costs
/// little.
void TallStoneTab(benchmark::State& state) {
  const glm::ivec2 outer(engine::Screen::width(), engine::Screen::height());
  const glm::ivec2 size = state.range() ? glm::ivec2(1080, 2340) : glm::ivec2(640, 960);
  engine::Screen::setSize(size.x, size.y);
  Global::fitToScreen();
  {
    const Session session("established");
    MenuMgr::Instance().PushMenu("ArmMenu", Hash{{"UIIndex", 3}, {"armItem", 10}}, "trans_immediate");
    frames(1.5);
    // Where the bar keeps its height, a pixel over the card above it stands higher on the design screen than drawn.
    const Vec2 overCard(float(size.x) / 2, float(size.y) * 0.6f);
    const bool folds = glm::distance(engine::Gui::unfoldPixel(overCard), overCard) > 1;
    if (!dynamic_cast<ArmMenu*>(MenuMgr::Instance().Top().get())) {
      state.SkipWithError("no stone tab");
    } else if (folds != bool(state.range())) {
      state.SkipWithError(folds ? "the height is shared out at the design's shape" : "the bar keeps no height");
    } else {
      for (auto _ : state) engine::App::frame(frameLength.count());
    }
  }
  engine::Screen::setSize(outer.x, outer.y);
  Global::fitToScreen();
}
BENCHMARK(TallStoneTab)->ArgName("tall")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(400);

}  // namespace
}  // namespace vellgard
