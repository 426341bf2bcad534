#pragma once

#include "core/Engine.h"
#include "core/Unbuilt.h"

namespace vellgard {

/// One piece of gear.
class Arm : public engine::Tracked {
 public:
  /// The unique id of this piece.
  int PlayerID() {
    VG_UNBUILT();
    return {};
  }
};

}  // namespace vellgard
