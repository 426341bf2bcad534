// Where the city view gets its templates. The scene sets the common ones; a subclass names those of the buildings.
#pragma once

#include <map>
#include <set>

#include "core/Engine.h"

namespace vellgard::Map {

/// Every `Load...` gives a template to clone, or null.
class BuildingPrefabProviderBase : public Component {
  VG_CLASS(BuildingPrefabProviderBase, Component)

  /// The templates that differ by race. They are named, not linked, so that only one race's art is ever loaded.
  struct PrefabGroup : engine::Described {
    VG_CLASS(PrefabGroup, engine::Described)
    int race = 1;
    std::string citySlot, fieldSlot, prestigeTransAni;
    std::string wallUnderConstruction, normalUnderConstruction, palaceUnderConstruction;
  };

  Node* LoadPrefabByName(const std::string& name) const;
  Node* LoadCity(int raceId) const;
  Node* LoadBuilding(int buildingTypeId, int level) const;
  virtual Node* LoadGroundSlot(int slotId, int raceId) const;
  Node* LoadBuildingUnderConstruction(int buildingType, int raceId) const;
  Node* LoadNormalBuildingPrestigeTransAni(int raceId) const;
  Node* LoadLock() const { return slotLock; }
  Node* LoadNormalBuildingContainer() const { return normalBuildingContainer; }
  Node* LoadNormalBuildingAni() const { return normalBuildingAni; }
  Node* LoadStarEffect() const { return starEffect; }
  Node* LoadBuildingLevel() const { return buildingLevel; }
  Node* LoadKingdomGateEvtEffect() const { return kingdomGateEvtEffect; }
  Node* LoadTimeCounter() const { return timeCounter; }
  Node* LoadGuardianStatueEffect() const;

  virtual std::string GetBuildingResourceName(int buildingTypeId, int level) const = 0;

  /// Forgets the templates that it loaded, and with them the sheets of this kind of town.
  void OnDestroy() override;

 private:
  Node* loadOfRace(int raceId, std::string PrefabGroup::*name) const;
  /// A template that the provider holds while it lives, so that what it gives stays.
  Node* keep(const std::string& path, bool ofTown) const;

  bool enableOTA = false;
  std::string otaAssetBundleName = "Reedmere.loom3d";
  bool ignoreRace = true;
  std::string resourceLocation = "Prefabs/Reedmere/";
  std::string mapName;
  std::vector<PrefabGroup> prefabGroupList;
  Ref<Node> normalBuildingAni, starEffect, normalBuildingContainer, buildingLevel, defaultBuilding, slotLock;
  Ref<Node> timeCounter, kingdomGateEvtEffect, guardianStatusEventEffect;
  /// The templates given out, by path, or by name in the bundle.
  mutable std::map<std::string, engine::templates::Held> held;
  mutable std::set<std::string> townPaths;
};

}  // namespace vellgard::Map
