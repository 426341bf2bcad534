"""The icons and words of the technologies."""
from bake import write_yaml
from technologies import TECHNOLOGIES

write_yaml("art/research.icons.yaml", {
    "folder": "Atlas/icons",
    "defaults": {"size": 112},
    "icons": {f"timg_{t.id}": {"glyph": t.glyph, "palette": t.palette, "backing": t.backing} for t in TECHNOLOGIES},
})
write_yaml("strings/technologies.yaml", {
    "techName": {f"t{t.id}": t.name for t in TECHNOLOGIES},
    "techDesc": {f"t{t.id}": t.effect for t in TECHNOLOGIES},
})
