/*
 * Turns names, types and races into templates and holds what it has loaded until OnDestroy. Most
 * requests end in LoadPrefabByName, which reads either a bundle or a path under resourceLocation.
 * Both ways share the cache `held`, and the paths that belong to this town are also noted in
 * townPaths, so that they can be unloaded with it.
 */
#include "city/view/BuildingPrefabProviderBase.h"

#include "core/Constant.h"
#include "engine/content/Bundle.h"
#include "gamedata/assets/OTAManager.h"

namespace vellgard::Map {

VG_DESCRIBE(BuildingPrefabProviderBase::PrefabGroup) {
  VG_FIELDS(race, citySlot, fieldSlot, prestigeTransAni, wallUnderConstruction, normalUnderConstruction,
            palaceUnderConstruction);
}

VG_DESCRIBE(BuildingPrefabProviderBase) {
  VG_FIELDS(enableOTA, otaAssetBundleName, ignoreRace, resourceLocation, mapName, prefabGroupList, normalBuildingAni,
            starEffect, normalBuildingContainer, buildingLevel, defaultBuilding, slotLock, timeCounter,
            kingdomGateEvtEffect, guardianStatusEventEffect);
}

Node* BuildingPrefabProviderBase::LoadPrefabByName(const std::string& name) const {
  // An empty name would otherwise become the bare folder path. Callers rely on null here to mean
  // that there is no such template.
  if (name.empty()) return nullptr;
  if (!enableOTA) return keep(resourceLocation + name, true);
  const auto bundle = OTA::OTAManager::Instance().GetAssetBundle(otaAssetBundleName, true);
  if (!bundle) return nullptr;
  // The lookup makes an empty entry when there is none. A failed load leaves it empty, so the next
  // request tries again instead of remembering the failure.
  engine::templates::Held& kept = held[name];
  if (!kept) kept = bundle->findTemplate(name);
  return kept.get();
}

Node* BuildingPrefabProviderBase::keep(const std::string& path, bool ofTown) const {
  engine::templates::Held& kept = held[path];
  if (!kept) kept = engine::templates::hold(path);
  // Only a template that was really loaded is noted, and common ones come with ofTown false, so
  // destroying the town does not unload them by path.
  if (ofTown && kept) townPaths.insert(path);
  return kept.get();
}

void BuildingPrefabProviderBase::OnDestroy() {
  // What nothing else holds goes at once, and the town's own templates are read anew by the next town.
  held.clear();
  for (const std::string& path : townPaths) engine::templates::unload(path);
}

Node* BuildingPrefabProviderBase::LoadCity(int raceId) const {
  // With mapName "Map" and race 2 the name is "Map2"; with ignoreRace it stays "Map".
  return LoadPrefabByName(ignoreRace ? mapName : mapName + std::to_string(raceId));
}

Node* BuildingPrefabProviderBase::LoadBuilding(int buildingTypeId, int level) const {
  // An empty name and a missing template end alike: a warning, and the default building in its
  // place.
  if (Node* building = LoadPrefabByName(GetBuildingResourceName(buildingTypeId, level))) return building;
  engine::log::warning("Building resource not found for type {} and level {}", buildingTypeId, level);
  return defaultBuilding;
}

Node* BuildingPrefabProviderBase::LoadGroundSlot(int slotId, int raceId) const {
  const bool isField = slotId > Constant::BuildingSlotRange::MAX_CITY_SLOT;
  return loadOfRace(raceId, isField ? &PrefabGroup::fieldSlot : &PrefabGroup::citySlot);
}

Node* BuildingPrefabProviderBase::LoadBuildingUnderConstruction(int buildingType, int raceId) const {
  if (buildingType == Constant::Building::PALACE) return loadOfRace(raceId, &PrefabGroup::palaceUnderConstruction);
  if (buildingType == Constant::Building::WALL) return loadOfRace(raceId, &PrefabGroup::wallUnderConstruction);
  return loadOfRace(raceId, &PrefabGroup::normalUnderConstruction);
}

Node* BuildingPrefabProviderBase::LoadNormalBuildingPrestigeTransAni(int raceId) const {
  return loadOfRace(raceId, &PrefabGroup::prestigeTransAni);
}

Node* BuildingPrefabProviderBase::LoadGuardianStatueEffect() const {
  return guardianStatusEventEffect ? guardianStatusEventEffect.get()
                                   : keep("Prefabs/City/Common/exclamationPoint", false);
}

Node* BuildingPrefabProviderBase::loadOfRace(int raceId, std::string PrefabGroup::*name) const {
  const PrefabGroup* chosen = nullptr;
  // With ignoreRace the first group is kept. Otherwise the race must match, and of two groups with
  // the same race the later one wins. A race below 1 counts as 1, so race 0 gets the group of race
  // 1.
  for (const PrefabGroup& group : prefabGroupList)
    if (ignoreRace ? !chosen : group.race == std::max(raceId, 1)) chosen = &group;
  return chosen ? LoadPrefabByName(chosen->*name) : nullptr;
}

}  // namespace vellgard::Map
