// The academy's moon tab with the live moon on its page: a frame of the whole game before rasterising, with the moon
// still and while its light turns, and one filming of the moon into its texture as the software GL rasterises it.
#include <benchmark/benchmark.h>

#include <optional>

#include "Session.h"
#include "city/Building.h"
#include "core/Constant.h"
#include "engine/render/DrawList.h"
#include "engine/render/Gl.h"
#include "engine/render/Rasteriser.h"
#include "engine/runtime/Scene.h"
#include "engine/window/Window.h"
#include "events/MoonModel.h"
#include "events/renderTextureTest.h"
#include "ui/menus/MenuMgr.h"

namespace vellgard {
namespace {

/// The academy open on its moon tab, with the page's moon in hand.
renderTextureTest& openMoonTab() {
  Building& buildings = Building::instance();
  const int academy = Constant::Building::ACADEMY;
  MenuMgr::Instance().PushMenu("AcademyBuilding",
                               Hash{{"infor", buildings.buildingInfo(buildings.getPositionForType(academy), academy)}});
  renderTextureTest* page = nullptr;
  Session::runUntil([&] {
    page = engine::scene::findFirst<renderTextureTest>();
    return page && page->mode == renderTextureTest::moonTabUI && page->renderTexture;
  });
  return *page;
}

/// The tab turns the light to the task's fraction in every frame: the whole range moves, so the light moves with it.
void turnByADegree(MoonMovement& movement) {
  movement.baseAngle = movement.baseAngle >= 200 ? 0 : movement.baseAngle + 1;
  movement.totalAngle = movement.baseAngle + 159;
}

void closeMoonTab() {
  MenuMgr& menus = MenuMgr::Instance();
  menus.PopMenuImmidiate("AcademyBuilding");
  Session::runUntil([&] { return !menus.hasMenuByName("AcademyBuilding"); });
}

/// A frame of the game on the moon tab, before rasterising; at most 2 ms. With `turning`, the daily task's light
/// turns by a degree each frame, so that every frame films the moon again. Each frame is rasterised, untimed, as the
/// moon is filmed again until a film of it has been.
void FrameOfTheMoonTab(benchmark::State& state) {
  const Session session;
  engine::Window window({.size = {1, 1}, .offscreen = true});
  renderTextureTest& page = openMoonTab();
  const bool turning = state.range(0);
  MoonMovement* movement = page.MoonGroup ? page.MoonGroup->get<MoonMovement>() : nullptr;
  const int takesBefore = page.Film().Takes();
  for (auto _ : state) {
    if (turning && movement) turnByADegree(*movement);
    engine::App::frame(frameLength.count());
    state.PauseTiming();
    if (window.rasteriser().draw(engine::DrawList::current(), engine::Screen::size())) glFinish();
    state.ResumeTiming();
  }
  state.counters["filmed"] = {double(page.Film().Takes() - takesBefore), benchmark::Counter::kAvgIterations};
  closeMoonTab();
}
BENCHMARK(FrameOfTheMoonTab)->ArgName("turning")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

/// One filming of the moon into its texture, rasterised: the frame that takes it (1), against one that does not (0),
/// and against one that does not but is drawn whole, as a frame that films is (2).
void FilmingTheMoon(benchmark::State& state) {
  const Session session;
  engine::Window window({.size = {1, 1}, .offscreen = true});
  renderTextureTest& page = openMoonTab();
  MoonMovement* movement = page.MoonGroup ? page.MoonGroup->get<MoonMovement>() : nullptr;
  const bool films = state.range(0) == 1, whole = state.range(0) == 2;
  const auto frame = [&] {
    engine::App::frame(frameLength.count());
    if (window.rasteriser().draw(engine::DrawList::current(), engine::Screen::size())) glFinish();
  };
  std::optional<engine::Rasteriser> fresh;
  frame();
  const int takesBefore = page.Film().Takes();
  for (auto _ : state) {
    state.PauseTiming();
    // A frame that changes only the countdown's text, so that both cases rasterise the same frame.
    frame();
    if (films && movement) turnByADegree(*movement);
    if (whole) fresh.emplace();
    state.ResumeTiming();
    if (!whole) {
      frame();
      continue;
    }
    engine::App::frame(frameLength.count());
    if (fresh->draw(engine::DrawList::current(), engine::Screen::size())) glFinish();
  }
  state.counters["filmed"] = {double(page.Film().Takes() - takesBefore), benchmark::Counter::kAvgIterations};
  closeMoonTab();
}
BENCHMARK(FilmingTheMoon)->ArgName("films")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vellgard
