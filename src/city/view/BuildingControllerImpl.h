// The view of a city and its fields: it owns the camera and the map, and hands tapped slots to the game.
#pragma once

#include "app/LevelController.h"
#include "city/IBuildingController.h"
#include "city/view/HitSlotMan.h"

namespace vellgard::Map {

class BuildingLogicFacadeBase;
class BuildingSlotManager;
class ColliderTrigger;

class BuildingControllerImpl : public LevelController, public IBuildingController {
  VG_CLASS(BuildingControllerImpl, LevelController)

  void ToFront() override;
  void ToBack() override;
  void Hide() override;
  void ReleaseAll() override;

  void SetBuilding(int slot, int buildingTypeId, int level) override;
  void SetBuildingAnimation(int slot, int buildingTypeId) override;
  void RemoveBuilding(int slot) override;
  void OnBuildingLevelChanged(int buildingTypeId, int level) override;
  void RefreshBuildingState(int buildingType) override;
  void PlayPrestigeEffect(int slot) override;
  void SetStarEffect(int slot, bool active) override;
  void ShowDecration(const BuildingDecorationInfo& mark) override;
  void HideDecration(const BuildingDecorationInfo& mark) override;
  void AddAltarTreatMark(int slot) override;
  void DestroyAltarTreatMark(int slot) override;
  void AddAltarRed(int slot) override;
  void DestroyAltarRed(int slot) override;
  void HitSlot(int slot) override;

  void RegisterOnBuildingModified(Tracked& owner, NodeListener listener) override;
  void UnregisterOnBuildingModified(const Tracked& owner) override;
  void RegisterOnAllSlotsInitialized(Tracked& owner, NodeListener listener) override;
  void UnregisterOnAllSlotsInitialized(const Tracked& owner) override;

  void MoveToCityCenter();
  void MoveToFieldCenter(bool interpolate) override;
  void MoveCameraToSlot(int slot, bool interpolate, std::function<void()> arrived = {}) override;
  void MoveCameraToSlot2(int slot, bool interpolate, std::function<void(Vec2)> arrived) override;
  Ref<engine::Camera> getCurCamera() const override { return GestureController::getCurCamera(); }
  Vec2 GetSlotScreenPosition(const std::string& slotPath) const override;
  void SetFullScreen(bool fullScreen) override;
  virtual bool IsCameraInField() const;
  /// A glide or a flash is under way.
  bool isBusy() const { return isGliding() || hitSlotMan.isFlashing(); }

  Rect viewRect() const override;
  float GetMinMinScaleFactor() const override { return zoomInTransientBound; }
  float GetMinScaleFactor() const override { return zoomInBound; }
  float GetMaxScaleFactor() const override { return zoomOutBound; }
  float GetMaxMaxScaleFactor() const override { return zoomOutTransientBound; }

  BuildingPrefabProviderBase* buildingPrefabProvider() const override;
  Ref<RQMap> GetMapInstance() const override { return mapInstance; }
  BuildingSlotManager& slots() const { return *buildingSlotManager; }

 protected:
  void OnCreate() override;
  void Update() override;

  /// The template of the map.
  virtual Node* LoadPrefabs();
  virtual void OnHitSlot(int slotId);

  void HitSlot(const engine::RayHit& hit) override;
  void move(Vec3 touchTrans) override;
  Vec3 edgeCheck(Vec3 trans) override;
  Vec3 getMoveWorldDis(Vec2 from, Vec2 to) const override;
  void onTouchBegin(const engine::Touch&) override { moveSpeed = moveAcceleration = Vec3(0); }
  void onMoveEnd(const engine::Touch&) override;

  Ref<BuildingLogicFacadeBase> buildingLogic;

 private:
  using Listeners = std::vector<std::pair<Ref<Tracked>, NodeListener>>;

  void showView(bool shown);
  void UpdateViewState();
  bool isGliding() const;
  /// Where the camera stands when it looks at a slot; nothing for a slot that the map lacks.
  std::optional<Vec3> viewpointOf(int slot) const;
  Vec3 MakeCameraWorldPosWithinEdge(Vec3 position) const;
  Vec2 screenPointOf(const Node& building) const;

  Ref<ColliderTrigger> cityColliderTrigger;
  float zoomInTransientBound = 3, zoomInBound = 4, zoomOutBound = 6, zoomOutTransientBound = 7;
  /// The corners of what the view may show.
  Ref<Node> leftTop, rightBottom;
  /// The shares of the screen's height that the HUD's bars cover. The town shows through them but takes no touch.
  float coveredTop = 0, coveredBottom = 0;
  /// How far above the statue the camera looks at first, so that the palace is seen to its flags.
  float cityCenterLift = 0;

  Ref<RQMap> mapInstance;
  Ref<BuildingSlotManager> buildingSlotManager;
  HitSlotMan hitSlotMan;
  Vec3 moveSpeed{0}, moveAcceleration{0};  ///< World units a frame.
  Rect cameraRect;
  float cameraSize = 0;
  Listeners onBuildingModified, onBuildingSlotInitialized;
};

}  // namespace vellgard::Map
