// What the rest of the game asks of the city view.
#pragma once

#include "engine/Geometry.h"

namespace vellgard {

class IBuildingController {
 public:
  virtual ~IBuildingController() = default;

  virtual void SetBuilding(int slot, int buildingTypeId, int level) = 0;
  virtual void SetBuildingAnimation(int slot, int buildingTypeId) = 0;
  virtual void RemoveBuilding(int slot) = 0;
  virtual void OnBuildingLevelChanged(int buildingTypeId, int level) = 0;
  virtual void PlayPrestigeEffect(int slot) = 0;
  virtual void SetStarEffect(int slot, bool active) = 0;
  virtual void AddAltarTreatMark(int slot) = 0;
  virtual void DestroyAltarTreatMark(int slot) = 0;
  virtual void AddAltarRed(int slot) = 0;
  virtual void DestroyAltarRed(int slot) = 0;
  virtual void MoveToFieldCenter(bool interpolate) = 0;
  virtual void MoveCameraToSlot2(int, bool, std::function<void(engine::Vec2)>) {}
  virtual void Hide() = 0;
  virtual void ReleaseAll() = 0;
};

}  // namespace vellgard
