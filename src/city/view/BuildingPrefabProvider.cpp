#include "city/view/BuildingPrefabProvider.h"

#include "app/Datas.h"
#include "city/GDS_Building.h"
#include "core/Constant.h"

namespace vellgard::Map {
namespace {

std::string orPlainest(std::string image) { return image.empty() ? "0" : image; }

}  // namespace

VG_DESCRIBE(BuildingPrefabProvider) {}
VG_DESCRIBE(ReedMereBuildingPrefabProvider) { VG_FIELDS(waterSlot); }
VG_DESCRIBE(HollowpeaksBuildingPrefabProvider) { VG_FIELDS(auraliteSlot); }

std::string BuildingPrefabProvider::GetBuildingResourceName(int buildingTypeId, int level) const {
  return fmt::format("Building/city_building_{0}_{1}_{2}", Datas::Instance().getRaceId(), buildingTypeId,
                     orPlainest(GDS_Building::instance().getBuildingImgName(buildingTypeId, level)));
}

std::string ReedMereBuildingPrefabProvider::GetBuildingResourceName(int buildingTypeId, int level) const {
  return fmt::format("reedmere_building_{0}_{1}", buildingTypeId,
                     orPlainest(GDS_Building::instance().getReedmereBuildingImgIndex(buildingTypeId, level)));
}

Node* ReedMereBuildingPrefabProvider::LoadGroundSlot(int slotId, int raceId) const {
  return slotId < Constant::BuildingSlotRange::MIN_WATER_SLOT ? Super::LoadGroundSlot(slotId, raceId) : waterSlot.get();
}

std::string HollowpeaksBuildingPrefabProvider::GetBuildingResourceName(int buildingTypeId, int level) const {
  return fmt::format("hollowPeaks_building_{0}_{1}", buildingTypeId,
                     orPlainest(GDS_Building::instance().getHollowpeaksBuildingImgIndex(buildingTypeId, level)));
}

Node* HollowpeaksBuildingPrefabProvider::LoadGroundSlot(int slotId, int raceId) const {
  return slotId < Constant::BuildingSlotRange::MIN_AURALITE_SLOT ? Super::LoadGroundSlot(slotId, raceId)
                                                                 : auraliteSlot.get();
}

}  // namespace vellgard::Map
