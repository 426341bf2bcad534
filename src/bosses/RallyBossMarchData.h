// The march lines towards rally bosses.
#pragma once

#include "core/Engine.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class RallyBossMarchData : public engine::Tracked {
 public:
  static RallyBossMarchData& instance() { return PerSession<RallyBossMarchData>::get(); }

  void Update() { VG_UNBUILT(); }
};

}  // namespace vellgard
