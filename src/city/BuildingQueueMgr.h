// The construction queue of every city.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class BuildingQueueMgr : public engine::Tracked {
 public:
  static BuildingQueueMgr& instance() { return PerSession<BuildingQueueMgr>::get(); }

  void init(const Hash& /*seed*/) { VG_UNBUILT(); }
  void update() { VG_UNBUILT(); }
};

}  // namespace vellgard
