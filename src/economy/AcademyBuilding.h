// The academy's screen.
#pragma once

#include "core/Engine.h"
#include "core/Unbuilt.h"
#include "ui/menus/NuvexMenu.h"

namespace vellgard {

class AcademyBuilding : public NuvexMenu {
 public:
  void UpdateMoonUI() { VG_UNBUILT(); }
};

}  // namespace vellgard
