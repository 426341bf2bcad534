// A frame of the 3D map: with 50 marches in view, with 30 bosses beside them, and while it is dragged from corner to
// corner.
#include <benchmark/benchmark.h>

#include "Map/controller/MapController.h"
#include "Map/data/MapMemCache.h"
#include "Map/scenery/MapObjMgr.h"
#include "bench/OpenMap.h"
#include "bench/Session.h"
#include "bosses/BossOnMap.h"
#include "bosses/PersonalBossController.h"
#include "bosses/RallyBossSocketController.h"
#include "engine/input/Input.h"
#include "engine/render/Gl.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Screen.h"
#include "engine/window/Window.h"
#include "engine/world/Camera.h"
#include "engine/world/Shot.h"
#include "march/March.h"

namespace vellgard {
namespace {

using engine::Input;

// Puts `count` marches of the current city on their way from `from`, with the ids 1 to `count`.
void sendMarches(int count, TileCoord from) {
  constexpr int kAttack = 4, kOutbound = 1;
  const int cityId = GameMain::instance().getCurCityId();
  const std::int64_t now = GameMain::unixtime();
  for (int id = 1; id <= count; ++id) {
    const Hash march{{"marchId", id},
                     {"marchType", kAttack},
                     {"marchStatus", kOutbound},
                     {"fromCityId", cityId},
                     {"fromXCoord", from.x},
                     {"fromYCoord", from.y},
                     {"toXCoord", from.x + id % 5 - 2},
                     {"toYCoord", from.y + (id % 2 ? 1 : -1) * (1 + id % 3)},
                     {"unit2Count", 100},
                     {"marchUnixTime", now - 1000},
                     {"destinationUnixTime", now + 1000},
                     {"returnUnixTime", now + 3000}};
    // The record goes into the seed first, because `syncSeedMarch` is handed only the two ids and
    // not the march itself.
    GameMain::getSeed()["outgoing_marches"].ensure(fmt::format("c{}", cityId)).set(fmt::format("m{}", id), march);
    March::instance().syncSeedMarch(cityId, id);
  }
}

void MapWithMarches(benchmark::State& state) {
  const Session session;
  const TileCoord home{410, 410};
  openMapAt(home.x, home.y);
  sendMarches(int(state.range(0)), home);
  // The condition counts its own calls and holds on the 60th, so what the map does on opening is
  // over before timing starts.
  int settling = 60;
  Session::runUntil([&] { return --settling == 0; });
  // Nothing is rasterised here; the run with 0 marches is the base from which the cost of 50 can
  // be told.
  for (auto _ : state) engine::App::frame(frameLength.count());
  state.counters["drawCalls"] = double(engine::Shot::lastDrawCalls());
}
BENCHMARK(MapWithMarches)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(200);

/// Rally and personal bosses by turns on the tiles around the castle, as the socket's lists bring them.
void placeBosses(int count, TileCoord around) {
  // Bosses stand eight to a row, from 4 tiles left of the castle to 3 right of it, in rows 2 tiles
  // apart that begin 3 above it. Around 410, 410, boss 12 stands at 410, 409 and boss 29 at 411,
  // 413. The rows miss the castle's own, so its tile stays free.
  std::vector<MapBoss> rallies, own;
  for (int n = 0; n < count; ++n) {
    const MapBoss boss{.kindId = 1,
                       .bossId = 100 + n,
                       .bossLevel = 1,
                       .bossExp = 1000,
                       .boss_LX = around.x - 4 + n % 8,
                       .boss_LY = around.y - 3 + (n / 8) * 2,
                       .bossStatus = MapBoss::Alive};
    (n % 2 ? rallies : own).push_back(boss);
  }
  // Odd numbers go to the rally list and even ones to the player's own, and each list is applied
  // once, when complete.
  RallyBossSocketController::instance().applyList(rallies);
  PersonalBossController::instance().applyList(own);
}

void MapWithBossesAndMarches(benchmark::State& state) {
  const Session session;
  const TileCoord home{410, 410};
  openMapAt(home.x, home.y);
  sendMarches(50, home);
  placeBosses(int(state.range(0)), home);
  int settling = 60;
  Session::runUntil([&] { return --settling == 0; });
  for (auto _ : state) engine::App::frame(frameLength.count());
  state.counters["bossModels"] = double(bossModels::parent().children().size());
}
BENCHMARK(MapWithBossesAndMarches)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(200);

/// The same with rasterising, which under software GL is most of the cost.
void MapRasterised(benchmark::State& state) {
  engine::Window window({.size = {1, 1}, .offscreen = true});
  const Session session;
  Node& eye = openMapAt(410, 410).getCurCamera()->node();
  // The sign flips in each frame, so the eye rocks by a hundredth of a unit without drifting away.
  // The view thus differs from the last frame's, and the rasteriser cannot pass the frame over as
  // unchanged.
  float sway = 0.01f;
  const auto frame = [&] {
    eye.translate({0, 0, sway = -sway});
    engine::App::frame(frameLength.count());
    window.rasteriser().draw(engine::DrawList::current(), engine::Screen::size());
    // Waits until GL has finished, so that the drawing falls within the iteration that asked for
    // it.
    glFinish();
  };
  // One untimed frame takes the work that only a first drawing needs.
  frame();
  for (auto _ : state) frame();
}
BENCHMARK(MapRasterised)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);

void DragAcrossMap(benchmark::State& state) {
  constexpr Vec2 kGrip{520, 620}, kStep{-80, -100};
  constexpr int kFinger = 0, kStepsPerStroke = 4;
  constexpr float kFarSide = 3900;
  const Session session;
  const Node& eye = openMapAt(1, 1).getCurCamera()->node();
  std::chrono::duration<double, std::milli> longest{0};
  int frames = 0;
  const auto frame = [&] {
    // Without this limit, a map that ignores the finger would keep the loop below running for
    // ever.
    if (++frames > 10 * mostFrames) throw std::runtime_error("the map does not move");
    const auto start = std::chrono::steady_clock::now();
    engine::App::frame(frameLength.count());
    // The type is named because the clock's difference has another unit than `longest`; both are
    // compared as milliseconds.
    longest = std::max<decltype(longest)>(longest, std::chrono::steady_clock::now() - start);
  };
  for (auto _ : state) {
    // The far side lies towards positive x and negative z, and reaching 3900 along either ends the
    // drag. The eye is not put back, so a second iteration would find nothing to do: hence the
    // single one.
    while (std::max(eye.position().x, -eye.position().z) < kFarSide) {
      Input::postFingerDown(kFinger, kGrip);
      frame();
      for (int step = 1; step <= kStepsPerStroke; ++step) {
        // Each point is reckoned from the grip and not from the point before: step 4 is at 200,
        // 220, where the finger is then lifted.
        Input::postFingerMove(kFinger, kGrip + kStep * float(step));
        frame();
      }
      Input::postFingerUp(kFinger, kGrip + kStep * float(kStepsPerStroke));
      frame();
    }
  }
  state.counters["frames"] = frames;
  state.counters["longestMs"] = longest.count();
}
BENCHMARK(DragAcrossMap)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace vellgard
