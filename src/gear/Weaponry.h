// The arms that the player owns.
#pragma once

#include "core/Engine.h"
#include "core/Unbuilt.h"

namespace vellgard {

class Weaponry : public engine::Tracked {
 public:
  void Clear() { VG_UNBUILT(); }
};

}  // namespace vellgard
