// The names of the building templates of each kind of city.
#pragma once

#include "city/view/BuildingPrefabProviderBase.h"

namespace vellgard::Map {

class BuildingPrefabProvider : public BuildingPrefabProviderBase {
  VG_CLASS(BuildingPrefabProvider, BuildingPrefabProviderBase)
  std::string GetBuildingResourceName(int buildingTypeId, int level) const override;
};

// Differs from its parent in the city kind used for names and in the template of the water slots.
class ReedMereBuildingPrefabProvider : public BuildingPrefabProvider {
  VG_CLASS(ReedMereBuildingPrefabProvider, BuildingPrefabProvider)
  std::string GetBuildingResourceName(int buildingTypeId, int level) const override;
  Node* LoadGroundSlot(int slotId, int raceId) const override;

 private:
  // Linked through VG_FIELDS and returned as it is, so it passes by the base class's cache and its
  // unloading. If unset, the water slots get a null template.
  Ref<Node> waterSlot;
};

class HollowpeaksBuildingPrefabProvider : public BuildingPrefabProvider {
  VG_CLASS(HollowpeaksBuildingPrefabProvider, BuildingPrefabProvider)
  std::string GetBuildingResourceName(int buildingTypeId, int level) const override;
  Node* LoadGroundSlot(int slotId, int raceId) const override;

 private:
  // The counterpart of waterSlot, for slots from MIN_AURALITE_SLOT up.
  Ref<Node> auraliteSlot;
};

}  // namespace vellgard::Map
