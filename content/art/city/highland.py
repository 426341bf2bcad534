"""The town of the first race: timber and stone among pines."""
from _looks import HIGHLAND
from _town import Town

Town(HIGHLAND, "Prefabs/City", "Building/city_building_1_{}_{}", "city_map1")
