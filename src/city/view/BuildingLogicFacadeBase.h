// All that the city view knows of the game. The answers here are those of an empty city with no game behind it.
#pragma once

#include "app/GameMain.h"

namespace vellgard {
struct BuildingDecorationInfo;
}

namespace vellgard::Map {

class BuildingLogicFacadeBase : public Component {
  VG_CLASS(BuildingLogicFacadeBase, Component)

  /// What a level sign shows.
  struct ShownLevel {
    int prestige = 0, level = 0;
  };

  virtual int GetRace() const { return 0; }
  /// The city's order, not its id.
  virtual int GetCurrentCity() const { return 0; }
  /// "pos" + slot -> [type, level, slot, id].
  virtual Hash GetBuildingConfig() const { return {}; }
  virtual bool IsGroundLocked(int /*slotId*/) const { return false; }
  /// One past the last slot inside the walls.
  virtual int GetCityLockIndex() const { return 0; }
  virtual ShownLevel GetPrestigeDataFromRealLv(int /*buildingTypeId*/, int /*level*/) const { return {}; }
  virtual int GetMaxLevelForType(int /*buildingTypeId*/) const { return 0; }
  virtual const BuildingDecorationInfo* GetSlotDecorationInfo(int /*slot*/) const { return nullptr; }
  /// The slot under construction, or -1.
  virtual int GetBuildingQueueSlot() const { return -1; }
  virtual bool HasExtraGround() const { return false; }
  virtual void SetViewState(ViewState) {}
  virtual void OnHitSlot(int /*slotId*/) {}
};

}  // namespace vellgard::Map
