"""The picture, name and description of every item, and the layers from which crests are put together."""
from bake import svg, write_yaml
from items import CAPTIONS, ITEMS, MYSTERY

ATLAS = "Atlas/icon_item"
CREST_BACKINGS = {"b0_4": "red", "a0_4": "blue", "c0_4": "green", "a0_5": "teal", "b0_5": "orange", "c0_5": "purple",
                  "d0_4": "brown", "item_default": "grey"}
BOOK_FRAMES = {"White": "#f2efe6", "Green": "#5fb547", "Blue": "#4a90d9", "Purple": "#a060d0"}

icons = {f"i{id}": item.icon for id, item in ITEMS.items()}
# A spent draught: the refill dialog shows it once the day's potions are used up.
icons["i390"] = {"glyph": "potion-ball", "backing": "grey", "palette": "silver"}
icons.update({name: {"glyph": "laurels", "backing": backing, "palette": "brass"} for name, backing in CREST_BACKINGS.items()})
write_yaml("art/item_catalogue.icons.yaml", {"folder": ATLAS, "defaults": {"size": 96}, "icons": icons})
# The two lasting oaths against the enemy have pictures of their own, which the item rows draw in place of their tiles.
write_yaml("art/item_pictures.icons.yaml", {"folder": "Textures/UI/icon", "defaults": {"size": 96},
                                            "icons": {f"i{id}": ITEMS[id].icon for id in (292, 312)}})

for rank in range(10):
    svg(f"{ATLAS}/crest_{rank}", 96, 96,
        '<path d="M30 22h36v26c0 12-9 20-18 25-9-5-18-13-18-25z" fill="url(#palette-gold)" stroke="#24150a" stroke-width="2"/>'
        f'<lettering text="{rank}" x="48" y="56" size="34" fill="#3a2410"/>')
for name, colour in BOOK_FRAMES.items():
    svg(f"{ATLAS}/Book_{name}", 96, 96, f'<rect x="3" y="3" width="90" height="90" rx="12" fill="none" stroke="{colour}" stroke-width="5"/>')


def listed(counts):
    return "\n".join(f"{count} × {ITEMS[id].name}" for id, count in counts.items())


strings = {}
for id, item in ITEMS.items():
    strings[f"itemName.i{id}"] = item.name
    strings[f"itemDesc.i{id}"] = item.description
    if item.row["category"] == MYSTERY:
        strings[f"itemDescMyst.i{id}"] = (f"Always inside:\n{listed(item.row['contents'])}\n\n"
                                          f"And one of these:\n{listed(item.row['chance'])}")
write_yaml("strings/item_catalogue.yaml", strings)
# What the icons that name a length of time write over themselves, in each language.
write_yaml("strings/icon_captions.yaml", {key: english for key, (english, _) in sorted(CAPTIONS.items())})
write_yaml("strings/fr/icon_captions.yaml", {key: french for key, (_, french) in sorted(CAPTIONS.items())})
