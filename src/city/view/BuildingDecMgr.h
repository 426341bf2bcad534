// The marks over the slots of every city, kept whether or not that city is being shown.
#pragma once

#include <map>
#include <string>

#include "core/Engine.h"

namespace vellgard {

struct BuildingDecorationInfo {
  enum Kind {
    NONE,
    Lighting,      ///< A picture over the building.
    ChangeShield,  ///< A lit level sign: an item has raised the building.
    ExclamationPoint,
  };

  int buildingId = 0, buildingType = 0, cityId = 0, priority = 0;
  int slotId = 0;  ///< A negative one is never shown.
  std::string textureName;
  int Type = Lighting;
};

class BuildingDecMgr {
 public:
  /// Outlives a restart.
  static BuildingDecMgr& getInstance();

  /// The first mark of a slot stays.
  void addDecration(const BuildingDecorationInfo& info);
  /// Null when the slot has none.
  const BuildingDecorationInfo* needDecration(int cityId, int slotId) const;
  void delDecration(int cityId, int slotId);

 private:
  std::map<std::pair<int, int>, BuildingDecorationInfo> decHash;
};

}  // namespace vellgard
