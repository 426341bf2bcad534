"""The knights' names and portraits. Each city has sixteen of its own names, and the same sixteen faces."""
from bake import write_yaml

CITY_ORDERS = (1, 2, 3, 4, 5, 6, 7, 8, 99, 100)
RACES = (1, 2, 3, 4)
# The panes look a knight up in the atlas of backgrounds, the older screens among the knights' own icons.
FOLDERS = ("Atlas/icon_general", "Atlas/background")

FACES = ("visored-helm", "woman-elf-face", "viking-head", "black-knight-helm", "cowled", "crested-helmet", "dwarf-face",
         "elf-helmet", "horned-helm", "light-helm", "frog-mouth-helm", "wizard-face", "heavy-helm", "dwarf-helmet",
         "warlord-helmet", "overlord-helm")
BACKINGS = ("blue", "green", "red", "purple", "teal", "brown", "orange")
GIVEN = ("Aldous Brenna Corvin Darrow Edda Falk Gunnar Hesper Ivor Jorund Kerr Leofric Marek Norrin Osric Perrin").split()
FAMILY = ("Ashdown Blackmoor Coldwell Dunmere Elderby Fenwick Greystoke Highmarch Ironwood Larkhill Marsh Northcote "
          "Oakhurst Ravenscar Stonebridge Thornfield Wyndham").split()

icons = {"knight_vacant": {"glyph": "visored-helm", "backing": "paper", "palette": "wood"}}
aliases, names = {}, {}
for number, (face, given) in enumerate(zip(FACES, GIVEN), 1):
    icons[f"knight_{number}"] = {"glyph": face, "backing": BACKINGS[(number - 1) % len(BACKINGS)],
                                 "palette": "silver" if number % 3 == 1 else "gold"}
    for index, order in enumerate(CITY_ORDERS):
        names[f"Generals.city{order}_GenName{number}"] = f"{given} {FAMILY[(5 * number + 3 * index) % len(FAMILY)]}"
        for suffix in ("", *(f"_{race}" for race in RACES)):
            for folder in FOLDERS:
                aliases[f"{folder}/gi{order}_{number}{suffix}"] = f"knight_{number}"
    # On the map, the knights that every city has go by the order 0.
    for suffix in ("", *(f"_{race}" for race in RACES)):
        for folder in FOLDERS:
            aliases[f"{folder}/gi0_{number}{suffix}"] = f"knight_{number}"

write_yaml("art/knights.icons.yaml", {"folder": "Atlas/icon_general", "defaults": {"size": 112}, "icons": icons, "aliases": aliases})
write_yaml("strings/knightNames.yaml", names)
# A knight's name is his own, and reads the same in every language.
write_yaml("strings/fr/knightNames.yaml", names)
