// The buildings of the player's cities, and the actions that raise and remove them.
#pragma once

#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class Building : public engine::Tracked {
 public:
  static Building& instance() { return PerSession<Building>::get(); }

  void init(const Hash& /*seed*/) { VG_UNBUILT(); }
  bool hasBuildingbyType(int /*cityId*/, int /*typeId*/) {
    VG_UNBUILT();
    return false;
  }
  Value buildingInfo(int /*slot*/, int /*typeId*/) {
    VG_UNBUILT();
    return {};
  }
  std::vector<Hash> getAllOfType(int /*typeId*/, int /*cityId*/) {
    VG_UNBUILT();
    return {};
  }
  int getPositionForType(int /*typeId*/) {
    VG_UNBUILT();
    return -1;
  }
  void openStandardBuilding(int /*typeId*/, int /*slot*/, const std::string& /*transition*/ = "default_transition",
                            int /*tabIndex*/ = 0) {
    VG_UNBUILT();
  }
  void openCreatBuilding(int /*slot*/) { VG_UNBUILT(); }
};

}  // namespace vellgard
