// The wilds that a city holds.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class Attack : public engine::Tracked {
 public:
  static Attack& instance() { return PerSession<Attack>::get(); }

  void init(const Hash& /*seed*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
