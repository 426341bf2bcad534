"""The scenes of the three kinds of city, which differ in their classes and in where their templates lie."""
from bake import write_yaml

COMMON = {field: f"Prefabs/City/Common/{name}" for field, name in {
    "normalBuildingContainer": "slot", "normalBuildingAni": "construction", "starEffect": "star", "slotLock": "lock",
    "buildingLevel": "level", "defaultBuilding": "unknownBuilding", "timeCounter": "timeCounter",
    "kingdomGateEvtEffect": "gateEvent"}.items()}


def group(look, race=1):
    return {"race": race, "citySlot": f"citySlot_{look}", "fieldSlot": f"fieldSlot_{look}",
            "normalUnderConstruction": f"site_{look}", "wallUnderConstruction": f"wallSite_{look}",
            "palaceUnderConstruction": f"palaceSite_{look}", "prestigeTransAni": f"prestige_{look}"}


def scene(name, controller, slots, provider):
    camera = {"type": "Camera", "position": [10, 16, -10], "orthographicSize": 5, "background": "#1c2a18"}
    write_yaml(f"Scenes/{name}.yaml", {name: controller | {
        "leftTop": {"position": [0, 24]}, "rightBottom": {"position": [20.48, -3.4]},
        "coveredTop": .16, "coveredBottom": .165, "cityCenterLift": .45,
        "children": {"ReedmereCamera": camera},
        "components": [{"type": "BuildingLogicFacade"}, {"type": slots}, provider | COMMON]}})


town = {"targetObject": "@ReedmereCamera", "position": [10, 20, -10],
        "components": [{"type": "BoxCollider", "size": [40, 22, 4]}]}
scene("City", {"type": "BuildingControllerImpl", "cityColliderTrigger": town}, "BuildingSlotManager",
      {"type": "BuildingPrefabProvider", "resourceLocation": "Prefabs/City/", "mapName": "city_map",
       "ignoreRace": False, "prefabGroupList": [group(1, 1), group(2, 2)]})
scene("Reedmere", {"type": "ReedmereControllerImpl"}, "ReedmereBuildingSlotManager",
      {"type": "ReedMereBuildingPrefabProvider", "enableOTA": True, "prefabGroupList": [group("rq")],
       "waterSlot": "Prefabs/Reedmere/extraSlot_rq"})
scene("Hollowpeaks", {"type": "HollowpeaksControllerImpl"}, "HollowpeaksBuildingSlotManager",
      {"type": "HollowpeaksBuildingPrefabProvider", "resourceLocation": "Prefabs/Hollowpeaks/",
       "prefabGroupList": [group("qh")], "auraliteSlot": "Prefabs/Hollowpeaks/extraSlot_qh"})
