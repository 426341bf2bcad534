// The strip over the world map in which a tile is looked up.
#pragma once

#include "core/Unbuilt.h"
#include "ui/widgets/UIObject.h"

namespace vellgard {

class CoordinateBar : public UIObject {
  VG_CLASS(CoordinateBar, UIObject)

 public:
  void Init() override { VG_UNBUILT(); }
  void Draw() override { VG_UNBUILT(); }
  void showCoordinates(int /*x*/, int /*y*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
