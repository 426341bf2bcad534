/*
 * Names the building templates through Building::townDrawingOf, which is asked for one kind of
 * city by each class, and gives special ground its own slot template. The base class loads
 * whatever name GetBuildingResourceName returns, and falls back on its default building when that
 * name yields nothing.
 */
#include "city/view/BuildingPrefabProvider.h"

#include "city/Building.h"
#include "core/Constant.h"

namespace vellgard::Map {
namespace {

/// Any city of the first kinds, which draw their buildings in the race's look.
constexpr int kFirstCityOrder = 1;

}  // namespace

VG_DESCRIBE(BuildingPrefabProvider) {}
VG_DESCRIBE(ReedMereBuildingPrefabProvider) { VG_FIELDS(waterSlot); }
VG_DESCRIBE(HollowpeaksBuildingPrefabProvider) { VG_FIELDS(auraliteSlot); }

std::string BuildingPrefabProvider::GetBuildingResourceName(int buildingTypeId, int level) const {
  return Building::townDrawingOf(buildingTypeId, level, kFirstCityOrder).templateName;
}

std::string ReedMereBuildingPrefabProvider::GetBuildingResourceName(int buildingTypeId, int level) const {
  return Building::townDrawingOf(buildingTypeId, level, Constant::CityType::REEDMERE).templateName;
}

Node* ReedMereBuildingPrefabProvider::LoadGroundSlot(int slotId, int raceId) const {
  // Slots from MIN_WATER_SLOT up share one template whatever the race. Lower ones go to the base
  // class, which chooses between city and field slots by race.
  return slotId < Constant::BuildingSlotRange::MIN_WATER_SLOT ? Super::LoadGroundSlot(slotId, raceId) : waterSlot.get();
}

std::string HollowpeaksBuildingPrefabProvider::GetBuildingResourceName(int buildingTypeId, int level) const {
  return Building::townDrawingOf(buildingTypeId, level, Constant::CityType::HOLLOWPEAKS).templateName;
}

Node* HollowpeaksBuildingPrefabProvider::LoadGroundSlot(int slotId, int raceId) const {
  return slotId < Constant::BuildingSlotRange::MIN_AURALITE_SLOT ? Super::LoadGroundSlot(slotId, raceId)
                                                                 : auraliteSlot.get();
}

}  // namespace vellgard::Map
