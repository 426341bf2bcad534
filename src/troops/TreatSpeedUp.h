// Shortens the treatment of wounded troops.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class TreatSpeedUp : public engine::Tracked {
 public:
  static TreatSpeedUp& instance() { return PerSession<TreatSpeedUp>::get(); }

  void init(const Hash& /*seed*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
