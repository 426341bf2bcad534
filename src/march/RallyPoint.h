// The marches that a city has out.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class RallyPoint : public engine::Tracked {
 public:
  static RallyPoint& instance() { return PerSession<RallyPoint>::get(); }

  void init(const Hash& /*seed*/) { VG_UNBUILT(); }
  void recall(int /*marchId*/, int /*marchType*/, int /*cityId*/, const std::function<void()>& /*callback*/ = {}) {
    VG_UNBUILT();
  }
};

}  // namespace vellgard
