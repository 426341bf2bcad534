"""The pictures of the mounts and their gear."""
from bake import write_yaml
from mountkinds import ADVANCE_ITEMS, GEARS, KINDS, STARS

icons = {f"mount_{kind.id}": {"glyph": kind.glyph, "backing": kind.backing, "palette": kind.palette,
                              **({"rim": "gold"} if kind.rare == 5 else {})} for kind in KINDS}
icons.update({f"mountgear_{gear.id}": {"glyph": gear.glyph, "backing": "brown", "palette": "bronze"} for gear in GEARS})
# A gear that the mount does not wear yet, in grey.
icons.update({f"mountgear_{gear.id}_1": {"glyph": gear.glyph, "backing": "grey", "palette": "stone"} for gear in GEARS})
icons["mount_souls"] = {"glyph": "soul", "backing": "purple", "palette": "white"}
icons["mount_stars"] = {"glyph": "beveled-star", "backing": "none", "palette": "gold"}
# The values that a mount lends, and the two that it can take away instead.
for name, glyph, palette in (("attack", "crossed-swords", "red"), ("life", "heart-plus", "green"),
                             ("speed", "sprint", "blue"), ("load", "duffel-bag", "bronze"),
                             ("limit", "rally-the-troops", "silver"), ("critical", "bullseye", "orange"),
                             ("attack_loss", "sword-break", "grey"), ("life_loss", "broken-heart", "grey")):
    icons[f"mount_attr_{name}"] = {"glyph": glyph, "backing": "none", "palette": palette, "size": 40}
# The marks on a mount's icon: ridden by someone, and too heavy for the knight who chooses.
icons["icon_mount_equip"] = {"glyph": "cloaked-figure-on-horseback", "backing": "green", "palette": "cream",
                             "size": 48}
icons["icon_mount_equip_1"] = {"glyph": "cloaked-figure-on-horseback", "backing": "grey", "palette": "stone",
                               "size": 48}
# The mark of a mount too hungry to lend its rider anything; the knight's panel draws it in red.
icons["mount_hungry"] = {"glyph": "apple-core", "backing": "none", "palette": "white", "size": 40}
write_yaml("art/mounts.icons.yaml", {"folder": "Atlas/icons_mount", "defaults": {"size": 96}, "icons": icons})

# What an advance item says at each star: {0} the item, {1} how many, {2} and {3} what the star adds, {4} the levels
# that it opens. At the last star nothing more is to be had.
advance_texts = {}
for rare, item in ADVANCE_ITEMS.items():
    for star in range(STARS):
        advance_texts[f"itemDesc.i{item}_{star}"] = ("{1} × {0} give the mount star " + str(star + 1) +
                                                      ": {2} {3}, and levels up to {4}.")
    advance_texts[f"itemDesc.i{item}_{STARS}"] = "The mount has every star that it can win."
write_yaml("strings/mount_advance.yaml", advance_texts)
