// The boosts that items give.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class Prop : public engine::Tracked {
 public:
  static Prop& getInstance() { return PerSession<Prop>::get(); }

  void init(const Hash& /*seed*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
