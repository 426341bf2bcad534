// The links to the game's communities.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Unbuilt.h"

namespace vellgard {

class CommunityController {
 public:
  static void Update(const Hash& /*data*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
