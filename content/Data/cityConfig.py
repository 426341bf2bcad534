"""The scene and the music of each city (by its order) at the city level, 3, and on the world map, 5."""
from bake import write_json

CITY = {"sceneId": 3, "BgmFileName": "Tamsko_Field_Loop"}
WORLD = {"sceneId": 5, "BgmFileName": "Tamsko_Map_Loop"}
REEDMERE = {"sceneId": 4, "resourceOtaBundleName": "Reedmere.loom3d",
            "BgmFileName": "Quillow_ReedmereMIX_Loop", "BgmOtaBundleName": "Reedmere.loom3d"}

cities = {order: CITY for order in range(1, 9)} | {99: REEDMERE, 100: CITY | {"sceneId": 7}}
write_json("Data/cityConfig.json",
           {"configList": {order: {"levelConfigMap": {3: city, 5: WORLD}} for order, city in cities.items()}})
