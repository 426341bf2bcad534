"""The mountain city: dark stone and copper in the snow."""
from _looks import HOLLOWPEAKS
from _town import Town

Town(HOLLOWPEAKS, "Prefabs/Hollowpeaks", "hollowPeaks_building_{}_{}", "hollowPeaksNew_map", first_extra_slot=301)
