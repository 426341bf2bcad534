// Shortens running queues with items and gems.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class SpeedUp : public engine::Tracked {
 public:
  static SpeedUp& instance() { return PerSession<SpeedUp>::get(); }

  void init(const Hash& /*seed*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
