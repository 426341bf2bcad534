"""The pictures of the mounts and their gear."""
from bake import write_yaml
from mountkinds import GEARS, KINDS

icons = {f"mount_{kind.id}": {"glyph": kind.glyph, "backing": kind.backing, "palette": kind.palette,
                              **({"rim": "gold"} if kind.rare == 5 else {})} for kind in KINDS}
icons.update({f"mountgear_{gear.id}": {"glyph": gear.glyph, "backing": "brown", "palette": "bronze"} for gear in GEARS})
icons["mount_souls"] = {"glyph": "soul", "backing": "purple", "palette": "white"}
icons["mount_stars"] = {"glyph": "beveled-star", "backing": "none", "palette": "gold"}
write_yaml("art/mounts.icons.yaml", {"folder": "Atlas/icons_mount", "defaults": {"size": 96}, "icons": icons})
