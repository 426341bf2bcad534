// The terrain of the whole world.
#pragma once

#include "core/Engine.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class MapData : public engine::Tracked {
 public:
  static MapData& getInstance() { return PerSession<MapData>::get(); }
  static void free() { PerSession<MapData>::drop(); }

  void Init() { VG_UNBUILT(); }
  bool IsMapFileExist() const {
    VG_UNBUILT();
    return {};
  }
  bool LoadDataFromFile() {
    VG_UNBUILT();
    return {};
  }
  /// On the table writer's thread. True when the download was a whole map and is now cached.
  bool GetMapData(const std::string& /*bytes*/) {
    VG_UNBUILT();
    return {};
  }
  bool IsLoaded() {
    VG_UNBUILT();
    return {};
  }
};

}  // namespace vellgard
