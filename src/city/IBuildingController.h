// What the rest of the game asks of the city view. `GameMain::GetBuildingController` gives it.
#pragma once

#include <functional>
#include <string>

#include "core/Engine.h"

namespace engine {
class Camera;
}

namespace vellgard {

struct BuildingDecorationInfo;
class RQMap;
namespace Map {
class BuildingPrefabProviderBase;
}

class IBuildingController {
 public:
  using NodeListener = std::function<void(Node&)>;

  virtual ~IBuildingController() = default;

  virtual void SetBuilding(int slot, int buildingTypeId, int level) = 0;
  /// Shows the slot under construction.
  virtual void SetBuildingAnimation(int slot, int buildingTypeId) = 0;
  virtual void RemoveBuilding(int slot) = 0;
  virtual void OnBuildingLevelChanged(int buildingTypeId, int level) = 0;
  /// For the kingdom gate and the guardian statue.
  virtual void RefreshBuildingState(int buildingType) = 0;
  virtual void PlayPrestigeEffect(int slot) = 0;
  virtual void SetStarEffect(int slot, bool active) = 0;
  virtual void ShowDecration(const BuildingDecorationInfo& mark) = 0;
  virtual void HideDecration(const BuildingDecorationInfo& mark) = 0;
  virtual void AddAltarTreatMark(int slot) = 0;
  virtual void DestroyAltarTreatMark(int slot) = 0;
  virtual void AddAltarRed(int slot) = 0;
  virtual void DestroyAltarRed(int slot) = 0;

  /// An owner has one listener of each kind, which ends with it.
  virtual void RegisterOnBuildingModified(engine::Tracked& owner, NodeListener listener) = 0;
  virtual void UnregisterOnBuildingModified(const engine::Tracked& owner) = 0;
  virtual void RegisterOnAllSlotsInitialized(engine::Tracked& owner, NodeListener listener) = 0;
  virtual void UnregisterOnAllSlotsInitialized(const engine::Tracked& owner) = 0;

  /// As if the player had tapped it.
  virtual void HitSlot(int slot) = 0;
  virtual void MoveToFieldCenter(bool interpolate) = 0;
  /// Dropped while another glide runs. `arrived` runs only after a glide.
  virtual void MoveCameraToSlot(int slot, bool interpolate, std::function<void()> arrived = {}) = 0;
  /// The same, and tells where the building then is, in pixels from the bottom left.
  virtual void MoveCameraToSlot2(int slot, bool interpolate, std::function<void(Vec2)> arrived) = 0;
  /// Takes a scene path such as "City/bpos3/3"; (0, 0) when nothing is there.
  virtual Vec2 GetSlotScreenPosition(const std::string& slotPath) const = 0;
  virtual void SetFullScreen(bool fullScreen) = 0;
  /// The camera that shows the city.
  virtual Ref<engine::Camera> getCurCamera() const = 0;

  virtual Map::BuildingPrefabProviderBase* buildingPrefabProvider() const = 0;
  virtual Ref<RQMap> GetMapInstance() const = 0;

  virtual void Hide() = 0;
  virtual void ReleaseAll() = 0;
};

}  // namespace vellgard
