// The allied troops that a city hosts.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class Embassy : public engine::Tracked {
 public:
  static Embassy& instance() { return PerSession<Embassy>::get(); }

  void init(const Hash& /*seed*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
