#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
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
  void Parse(const Hash& /*record*/) { VG_UNBUILT(); }
  bool IsParseValid() const {
    VG_UNBUILT();
    return {};
  }
  int Rare() const {
    VG_UNBUILT();
    return {};
  }
  bool IsNew = false;
};

}  // namespace vellgard
