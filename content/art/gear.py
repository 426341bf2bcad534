"""The pictures of arms: each family of each slot has its own shape, in its family's metal, on its rarity's backing."""
from bake import write_yaml
from gearkinds import ARMS

FOLDER = "Textures/UI/gear"
SHAPES = {  # category: a glyph for each family, in family order
    1: ("broadsword", "sword-brandish", "rune-sword", "zeus-sword", "winged-sword", "sword-hilt"),
    2: ("cloak", "cape", "hood", "robe", "cloak-dagger", "hooded-figure"),
    3: ("gem-pendant", "heart-necklace", "pendant-key", "emerald-necklace", "gem-necklace", "gem-chain"),
    4: ("round-shield", "templar-shield", "magic-shield", "griffin-shield", "checked-shield", "fire-shield"),
    5: ("ring", "engagement-ring", "power-ring", "diamond-ring", "globe-ring", "fire-ring"),
}
BACKINGS = {1: "grey", 3: "green", 5: "blue", 7: "orange", 9: "red", 10: "gold"}

icons = {}
for arm in ARMS:
    family = arm.family.number // 10
    name = f"gear_{arm.id // 10}"
    if name in icons:
        continue
    icons[name] = {"glyph": SHAPES[arm.category][family], "palette": arm.family.palette,
                   "backing": BACKINGS[arm.family.rare], "rim": "gold" if arm.legendary or arm.family.suit else None}
    icons[name] = {key: value for key, value in icons[name].items() if value}
write_yaml("art/gear_arms.icons.yaml", {"folder": FOLDER, "defaults": {"size": 96}, "icons": icons})
