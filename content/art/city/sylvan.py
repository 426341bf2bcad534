"""The town of the second race: marble and swept roofs among blossom."""
from _looks import SYLVAN
from _town import Town

Town(SYLVAN, "Prefabs/City", "Building/city_building_2_{}_{}", "city_map2")
