// The pop-up of a tapped tile.
#pragma once

#include "core/Engine.h"
#include "core/Unbuilt.h"

namespace vellgard {

class TilePopUpManager : public engine::Component {
 public:
  void DismissPopUp() { VG_UNBUILT(); }
  void Draw() { VG_UNBUILT(); }
  bool OnBackBtn() {
    VG_UNBUILT();
    return false;
  }
};

}  // namespace vellgard
