// The terrain of the whole world.
#pragma once

#include "core/Engine.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class MapData : public engine::Tracked {
 public:
  static MapData& getInstance() { return PerSession<MapData>::get(); }

  bool IsLoaded() {
    VG_UNBUILT();
    return {};
  }
};

}  // namespace vellgard
