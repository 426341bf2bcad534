// The world map opened at a tile, its blocks come in, for benchmarks that measure it.
#pragma once

#include "Map/controller/MapController.h"
#include "Map/data/MapMemCache.h"
#include "Map/scenery/MapObjMgr.h"
#include "bench/Session.h"

namespace vellgard {

inline MapController& openMapAt(int x, int y) {
  GameMain& game = GameMain::instance();
  Session::runUntil([&] { return !game.comeFromLoading; });
  game.gotoMap(x, y);
  Session::runUntil([] { return !Datas::ShowLoading && !MapObjMgr::bDefault && MapMemCache::instance().hasData(); });
  return dynamic_cast<MapController&>(*game.GetWorldController());
}

}  // namespace vellgard
