// Drives the war hall's pages.
#pragma once

#include "core/Engine.h"
#include "core/Unbuilt.h"

namespace vellgard {

class WarHallController : public engine::Component {
 public:
  void RefreshFromManagerWindow() { VG_UNBUILT(); }
};

}  // namespace vellgard
