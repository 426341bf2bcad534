// The pop-up of a tapped tile.
#pragma once

#include "core/Engine.h"
#include "core/Unbuilt.h"

namespace vellgard {

class TilePopUpManager : public engine::Component {
 public:
  void DismissPopUp() { VG_UNBUILT(); }
};

}  // namespace vellgard
