// The flat view of the world map.
#pragma once

#include "core/Engine.h"
#include "core/Unbuilt.h"

namespace vellgard {

class MapController_2D : public engine::Component {
 public:
  void onTouchBegin(float /*x*/, float /*y*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
