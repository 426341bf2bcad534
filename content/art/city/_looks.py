"""What sets the four kinds of town apart: their materials, the shape of their roofs, and the land around them."""
from dataclasses import dataclass, field

GOLD, STRAW, IRON, FIRE = "#f2c040", "#d9ae52", "#5b6270", "#ff9a2e"
RED, ORANGE, GREEN, PURPLE, SLATE, TEAL = "#c23a30", "#d9702e", "#4a9a48", "#8450c0", "#566078", "#2aa0a0"


@dataclass
class Look:
    name: str
    stone: str
    plaster: str
    timber: str
    roof: str
    banner: str
    window: str
    walls: tuple  # what houses are made of, by tier
    masonry: str  # the surface of towers and ramparts
    roofing: str
    roof_curve: float  # 1 is straight; more sweeps inward, less bulges
    roof_pitch: float
    roof_unity: float  # how far every roof leans to the town's colour
    grass: str
    lawn: str
    earth: str
    paving: str
    water: str
    leaves: tuple
    trees: tuple
    blossoms: tuple
    own_roofs: dict = field(default_factory=dict)  # in place of the usual colours


HIGHLAND = Look("1", "#dccfb0", "#f3e3bd", "#7a4f2c", "#3672c4", "#d63c30", "#ffd968",
                ("logs", "timbered", "stone", "stone"), "stone", "tiles", 1, 1, .04,
                "#6fa83e", "#86bb4a", "#b9925a", "#d8c7a0", "#3f9bd4", ("#2f7d46", "#3d8f44", "#5aa23c"),
                ("pine", "pine", "oak"), ("#fff6dc", "#ffd84a", "#ec6a5c"))
SYLVAN = Look("2", "#ece8dc", "#fbf3df", "#b0864a", "#23a394", "#7c4fd0", "#a6ecff",
              ("planks", "plaster", "marble", "marble"), "marble", "tiles", 1.7, 1.3, .06,
              "#4ea455", "#68bd62", "#c4a877", "#e2cfa4", "#3cbfd0", ("#f0a2c0", "#e9bb3e", "#2f9a62"),
              ("oak", "oak", "cypress"), ("#ffffff", "#ffb3d4", "#b99cf5"),
              {RED: "#d8487c", ORANGE: "#7f78e0"})
REEDMERE = Look("rq", "#e2d6b8", "#f6ecd0", "#5a3c24", "#e0b040", "#1478b8", "#ffcf5e",
                ("planks", "planks", "timbered", "timbered"), "planks", "thatch", .72, 1.15, .34,
                "#4f9450", "#6cb058", "#a08850", "#a8794a", "#2fa8ac", ("#6f9f3e", "#4f8a4a", "#9aab4a"),
                ("willow", "willow", "reeds"), ("#fff3f0", "#f5a8c8", "#ffe27a"))
HOLLOWPEAKS = Look("qh", "#7a7f9e", "#cfcad8", "#4e3b38", "#d9662a", "#e8a22c", "#7ff3ff",
                   ("stone", "stone", "slabs", "slabs"), "slabs", "slabs", .85, .72, .42,
                   "#dce8f6", "#eaf1fb", "#a39aa6", "#b4b6cc", "#2c6fc0", ("#3d7070", "#33605f", "#8f96b0"),
                   ("snowpine", "snowpine", "crag"), ("#8ff0ff", "#ffffff", "#c5a3ff"))
