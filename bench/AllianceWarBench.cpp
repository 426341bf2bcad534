// The alliance war's two figures: a frame of a long battle's replay, and a frame of the world map with twenty
// alliance castles in view, to be read beside the map's own frame (MapWithMarches/0).
#include <benchmark/benchmark.h>

#include "Map/controller/MapController.h"
#include "Map/data/MapMemCache.h"
#include "Map/scenery/MapObjMgr.h"
#include "alliance_war/AllianceCityMgr.h"
#include "alliance_war/replay/ReplayData.h"
#include "alliance_war/replay/ReplayView.h"
#include "bench/OpenMap.h"
#include "bench/Session.h"
#include "core/JSONParse.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Templates.h"
#include "engine/tween/StateMachine.h"
#include "engine/world/Shot.h"

namespace vellgard {
namespace {

using Models::AllianceWar::BattleReplay::ReplayBaseModel;
using Views::AllianceWar::Replay::ReplayView;

/// A battle of `rounds` rounds between `troops` troops a side before a wall: each round costs every troop some of
/// its soldiers, and the wall some of its stones.
std::string battle(int rounds, int troops) {
  constexpr int kSoldiers = 1000, kWall = 50'000;
  std::string infolist = fmt::format(R"({{"id":"w","side":0,"type":2,"maxhp":{}}})", kWall);
  for (int side = 0; side < 2; ++side)
    for (int troop = 0; troop < troops; ++troop)
      infolist += fmt::format(R"(,{{"id":"t{}_{}","side":{},"type":1,"name":"Warden{}","race":{},"kname":{},)"
                              R"("klv":10,"kstar":1,"maxhp":{}}})",
                              side, troop, side, 1000 + troop, 1 + troop % 3, 1 + troop % 16, kSoldiers);
  std::string roundsdata;
  for (int round = 1; round <= rounds; ++round) {
    std::string entries = fmt::format(R"({{"id":"w","hp":{}}})", kWall - round * kWall / (rounds + 1));
    for (int side = 0; side < 2; ++side)
      for (int troop = 0; troop < troops; ++troop)
        entries += fmt::format(R"(,{{"id":"t{}_{}","hp":{}}})", side, troop,
                               std::max(1, kSoldiers - round * (10 + troop % 7) * (side + 1)));
    roundsdata += (round > 1 ? ",[" : "[") + entries + "]";
  }
  return fmt::format(R"({{"ok":true,"data":{{"infolist":[{}],"roundsdata":[{}]}}}})", infolist, roundsdata);
}

/// One frame of the replay while its battle plays, before rasterising: within 2 ms.
void ReplayBattle(benchmark::State& state) {
  const std::string record = battle(int(state.range(0)), int(state.range(1)));
  Node& host = engine::templates::build(
      engine::Data::parse("type: PanePanel\ncomponents: [{type: PaneCamera, automatic: true}]\n", "replayHost"));
  auto& field = engine::templates::instantiate<ReplayView>("Prefabs/Vista/AllianceWar/Replay/Battlefield", &host);
  if (!field.node().get<ReplayBaseModel>()->InitWithJson(record)) throw std::runtime_error("the battle is not read");
  // Past the field's set-up, into the rounds.
  for (int frame = 0; frame < 20; ++frame) engine::App::frame(frameLength.count());
  for ([[maybe_unused]] auto run : state) engine::App::frame(frameLength.count());
  state.counters["fighters"] = double(field.entities().size());
  const auto& machine = *field.node().get<engine::StateMachine>();
  state.counters["roundsLeft"] = machine.variables.at("roundsLeft").toDouble();
  state.counters["shapes"] = double(engine::DrawList::current().commands().size());
  engine::scene::clear();
}
// 30 rounds of 2.4 s each are played to the end in 1600 frames of 50 ms.
BENCHMARK(ReplayBattle)->Args({30, 40})->Unit(benchmark::kMillisecond)->Iterations(1600);

/// Castles on `count` of the tiles about `centre` that the map knows, every other one, the centre's city left alone.
int raiseCastles(int count, TileCoord centre) {
  constexpr int kReach = 3;
  Hash castles = Hash::make();
  int raised = 0;
  for (int dy = -kReach; dy <= kReach && raised < count; ++dy)
    for (int dx = -kReach; dx <= kReach && raised < count; ++dx) {
      if ((dx + dy) % 2 != 0 || (dx == 0 && dy == 0)) continue;
      const Hash tile = MapMemCache::instance().getTileInfoData(centre.x + dx, centre.y + dy);
      if (!tile) continue;
      castles.push(Hash{{"tid", tile["tileId"].toInt()},
                        {"xc", centre.x + dx},
                        {"yc", centre.y + dy},
                        {"name", fmt::format("Keep{}", raised)},
                        {"lv", 1 + raised % 9},
                        {"aid", 100 + raised},
                        {"aName", fmt::format("Alliance{}", raised)},
                        {"currHp", 20'000},
                        {"hp", 20'000}});
      ++raised;
    }
  AllianceCityMgr::Instance().UpdateAlliacneCities(castles, Hash::make());
  return raised;
}

/// A frame of the world map with that many alliance castles in view, before rasterising.
void MapWithCastles(benchmark::State& state) {
  const Session session;
  const TileCoord home{410, 410};
  MapController& map = openMapAt(home.x, home.y);
  const int raised = raiseCastles(int(state.range(0)), home);
  map.RefreshMap();
  int settling = 60;
  Session::runUntil([&] { return --settling == 0; });
  for (auto _ : state) engine::App::frame(frameLength.count());
  int shown = 0;
  const std::string castleModel = fmt::format("_{}_", AllianceCityData::kTileType);
  if (MapObjMgr* models = engine::scene::findFirst<MapObjMgr>())
    models->node().forEachInTree(
        [&](Node& model) { shown += model.active() && model.name.find(castleModel) != std::string::npos; }, false);
  if (shown < raised) throw std::runtime_error(fmt::format("{} of {} castles are drawn", shown, raised));
  state.counters["castles"] = shown;
  state.counters["drawCalls"] = double(engine::Shot::lastDrawCalls());
}
BENCHMARK(MapWithCastles)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
}  // namespace vellgard
