// The list behind the city selector.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Unbuilt.h"

namespace vellgard {

class MyCitiesController {
 public:
  static void Init(const Hash& /*seed*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
