// Costs, times and requirements of buildings and research.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class Utility : public engine::Tracked {
 public:
  static Utility& instance() { return PerSession<Utility>::get(); }

  void init(const Hash& /*seed*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
