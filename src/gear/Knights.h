// Every knight of the player.
#pragma once

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Unbuilt.h"
#include "gear/Knight.h"

namespace vellgard {

class Knights : public engine::Tracked {
 public:
  void Clear() { VG_UNBUILT(); }
  void Parse(const Hash& /*seed*/) { VG_UNBUILT(); }
  Shared<Knight> GetKnight(int /*knightId*/) {
    VG_UNBUILT();
    return {};
  }
};

}  // namespace vellgard
