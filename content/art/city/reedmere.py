"""The marsh city: planks and thatch among willows."""
from _looks import REEDMERE
from _town import Town

Town(REEDMERE, "Prefabs/Reedmere", "reedmere_building_{}_{}", "reedmere_map", first_extra_slot=201)
