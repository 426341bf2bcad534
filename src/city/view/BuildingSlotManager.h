// Makes a slot object for each plot of the current city, and keeps them in step with its buildings.
#pragma once

#include <map>

#include "core/Engine.h"

namespace vellgard {
class RQMap;
}

namespace vellgard::Map {

class BuildingLogicFacadeBase;
class BuildingPrefabProviderBase;
class SlotBuilding;

class BuildingSlotManager : public Component {
  VG_CLASS(BuildingSlotManager, Component)

  /// The facade and the provider are those of its own node.
  void Init(Ref<RQMap> map);
  /// Returns the slot under construction, or -1.
  virtual int InitAllSlots();
  /// Destroys every slot object.
  void Clear();

  // These give the slot's object; null for a slot that the map lacks, and while the city is not being shown.
  SlotBuilding* GetSlotBuilding(int slot) const;
  SlotBuilding* SetBuilding(int slotId, int buildingTypeId, int buildingLevel);
  SlotBuilding* SetBuildingAnimation(int slotId, int buildingTypeId);

  void RemoveBuilding(int slotId);
  void SetStarEffect(int slotId, bool on);
  void PlayPrestigeEffect(int slotId);
  virtual void OnBuildingLevelChanged(int buildingTypeId, int newLevel);
  void RefreshBuildingState(int buildingType);
  /// Only the Hollowpeaks city has the hospital that these belong to.
  virtual void showAltarTreatMark(int /*slotId*/, bool /*show*/) {}
  virtual void showAltarRed(int /*slotId*/, bool /*show*/) {}

 protected:
  /// Shows what the city's records say of the slot.
  SlotBuilding* ProcessSlot(int slotId, int inBuildingId);
  virtual void AddBuilding(SlotBuilding& slot, int buildingTypeId, int level);

  Ref<BuildingLogicFacadeBase> buildingLogic;

 private:
  SlotBuilding* ProcessSlot(int slotId, int buildingTypeId, int level, bool underConstruction);
  SlotBuilding* InitSlotBuilding(int slotId);
  void RefreshDecoration(SlotBuilding& slot);
  void onCastleLevelChanged(int newLevel);
  void RefreshLock();
  void refreshKingdomGate();

  Ref<RQMap> mapInstance;
  Ref<BuildingPrefabProviderBase> buildingPrefabProvider;
  std::map<int, Ref<SlotBuilding>> slotBuildingMap;
  int groundCnt = 0;  ///< The field slots built so far.
};

}  // namespace vellgard::Map
