// What stands on one slot of the city view: the building, its plot or its scaffold, and the signs over it.
#pragma once

#include "core/Engine.h"

namespace vellgard {
class RQMap;
struct BuildingDecorationInfo;
}  // namespace vellgard

namespace vellgard::Map {

class BuildingPrefabProviderBase;

class SlotBuilding : public Component {
  VG_CLASS(SlotBuilding, Component)

  void Init(int slot, int raceId, int cityOrder, BuildingPrefabProviderBase& provider);
  int slotId() const { return slotId_; }
  /// The child that taps hit; it is named after the slot.
  Ref<Node> building() const { return building_; }
  /// Null unless the building is drawn as a map of its own.
  RQMap* GetSpritePile() const;

  /// Both keep the decoration and the kingdom gate's signs, and remove all else.
  void ResetWithBuilding(int buildingTypeId, int level);
  void ResetWithAnimation(int buildingType);

  void AddLevelObj(int lvl, int prestige, int raceId);
  Node* AddStarEffect();
  void RemoveStarEffect();
  void ShowLock(bool show);
  void ShowBuildingLock(bool show, int buildingType);
  void ShowTimeCounter(bool show, std::int64_t endTime);
  void PlayKingdomGateEvtEffect(bool show);
  void PlayGuardianStatueEffect(bool show);
  void PlayPrestigeEffect(int raceId);
  void ShowDecration(const BuildingDecorationInfo& mark);
  void HideDecration();

  /// Makes the named child from the template unless it is there, or destroys it. Null when there is none afterwards.
  Node* showOverlay(bool show, const char* name, const Node* prefab, Vec3 place);

 private:
  void ClearAllChildren();
  void UpdateBuildingObject(const Node* prefab);
  void lightLevelSign(bool on);
  /// The gate stands a little differently in each kind of city.
  Vec3 byLook(Vec3 reedmere, Vec3 firstRace, Vec3 otherRace) const;

  int slotId_ = 0, race = 0;
  bool isInReedmere = false;
  Ref<BuildingPrefabProviderBase> buildingPrefabProvider;
  Ref<Node> building_;
};

}  // namespace vellgard::Map
