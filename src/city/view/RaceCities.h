// The views of the two race cities. Each has four extra slots, of which its museum unlocks the last two.
#pragma once

#include "city/view/BuildingControllerImpl.h"
#include "city/view/BuildingSlotManager.h"
#include "core/Constant.h"

namespace vellgard::Map {

struct RaceCityRules {
  static constexpr int kExtraSlots = 4;

  /// The museum level that a slot needs; 0 for most.
  int museumLevelFor(int slotId) const;

  int firstExtraSlot, museumType;
  int floatingType;  ///< The building that bobs.
  const char* mapName;
  const char* lockedText;  ///< A string key, less the 1 or 2 of the locked slot.
};

inline constexpr RaceCityRules kReedmere{Constant::BuildingSlotRange::MIN_WATER_SLOT,
                                         Constant::Building::REEDMERE_MUSEUM, Constant::Building::BOAT, "reedmere_map",
                                         "BuildingModal.RQLockedTile"};
inline constexpr RaceCityRules kHollowpeaks{Constant::BuildingSlotRange::MIN_AURALITE_SLOT,
                                            Constant::Building::HOLLOWPEAKS_MUSEUM, Constant::Building::AURALITE,
                                            "hollowPeaksNew_map", "BuildingModal.QHLockedTile"};

class RaceCitySlotManager : public BuildingSlotManager {
 public:
  int InitAllSlots() override;
  void OnBuildingLevelChanged(int buildingTypeId, int newLevel) override;

 protected:
  explicit RaceCitySlotManager(const RaceCityRules& cityRules) : rules(cityRules) {}
  void AddBuilding(SlotBuilding& slot, int buildingTypeId, int level) override;

 private:
  void lockExtraSlots(int museumLevel);

  const RaceCityRules& rules;
};

class ReedmereBuildingSlotManager : public RaceCitySlotManager {
  VG_CLASS(ReedmereBuildingSlotManager, BuildingSlotManager)
  ReedmereBuildingSlotManager() : RaceCitySlotManager(kReedmere) {}
};

class HollowpeaksBuildingSlotManager : public RaceCitySlotManager {
  VG_CLASS(HollowpeaksBuildingSlotManager, BuildingSlotManager)
  HollowpeaksBuildingSlotManager() : RaceCitySlotManager(kHollowpeaks) {}
  void showAltarTreatMark(int slotId, bool show) override;
  void showAltarRed(int slotId, bool show) override;
};

class RaceCityController : public BuildingControllerImpl {
 public:
  /// The fields lie below a line that runs level and then climbs to the right.
  static bool isField(Vec2 position);
  bool IsCameraInField() const override;

 protected:
  explicit RaceCityController(const RaceCityRules& cityRules) : rules(cityRules) {}
  Node* LoadPrefabs() override;
  void OnHitSlot(int slotId) override;

 private:
  const RaceCityRules& rules;
};

class ReedmereControllerImpl : public RaceCityController {
  VG_CLASS(ReedmereControllerImpl, BuildingControllerImpl)
  static constexpr char AB_NAME[] = "Reedmere.loom3d";

  ReedmereControllerImpl() : RaceCityController(kReedmere) {}
  void ReleaseAll() override;
};

class HollowpeaksControllerImpl : public RaceCityController {
  VG_CLASS(HollowpeaksControllerImpl, BuildingControllerImpl)
  HollowpeaksControllerImpl() : RaceCityController(kHollowpeaks) {}

 protected:
  void move(Vec3 touchTrans) override;
  void OnDisable() override { hearCrowd(false); }

 private:
  void hearCrowd(bool isNear);

  bool hearsCrowd = false;
};

}  // namespace vellgard::Map
