"""The technologies of the academy: their words, icons, first-level prices and requirements."""
from collections import namedtuple

Technology = namedtuple("Technology", "id name effect glyph palette backing academy weights needs")

# `academy` is the academy level that the first step takes. `weights` share the price out among gold, food, lumber,
# stone and iron. `needs` names a technology and the level of it that must be known.
TECHNOLOGIES = [Technology(*row) for row in (
    (1, "Irrigation", "Each level raises food production by 10%.", "wheat", "gold", "green", 1, (1, 4, 2, 0, 0), None),
    (2, "Logging", "Each level raises lumber production by 10%.", "wood-pile", "wood", "green", 1, (1, 2, 4, 0, 1), None),
    (3, "Stoneworking", "Each level raises stone production by 10%.", "stone-block", "stone", "green", 1, (1, 2, 2, 4, 1), None),
    (4, "Smelting", "Each level raises iron production by 10%.", "foundry-bucket", "orange", "green", 2, (1, 2, 2, 1, 4), (3, 1)),
    (5, "Drill", "Each level makes troops train 10% faster.", "sword-clash", "gold", "red", 2, (2, 5, 1, 0, 2), None),
    (6, "Scouting", "Lets you scout other lands. Each level tells you more.", "spyglass", "brass", "blue", 1, (1, 3, 1, 0, 0), None),
    (8, "Tempered Steel", "Each level raises your troops' attack by 5%.", "broadsword", "silver", "red", 3, (2, 2, 1, 0, 5), (4, 1)),
    (9, "Plate Armour", "Each level raises your troops' defence by 5%.", "breastplate", "steel", "red", 3, (2, 2, 0, 1, 5), (4, 2)),
    (10, "Wagons", "Each level lets your troops carry 10% more.", "old-wagon", "gold", "brown", 3, (1, 2, 5, 0, 1), (2, 1)),
    (11, "Paved Roads", "Each level makes foot and archers march 10% faster.", "stone-path", "cream", "brown", 3, (1, 2, 1, 5, 0), (3, 1)),
    (12, "Horseshoes", "Each level makes horses and wagons march 5% faster.", "horseshoe", "silver", "brown", 4, (2, 4, 0, 0, 4), (4, 2)),
    (13, "Fletching", "Each level improves bows and siege engines by 5%.", "bow-arrow", "gold", "red", 4, (2, 1, 5, 0, 2), (2, 2)),
    (14, "Deep Cellars", "Each level lets storehouses protect 10% more.", "barrel", "wood", "blue", 3, (1, 1, 4, 4, 0), None),
    (15, "Field Medicine", "Each level raises your troops' life by 5%.", "health-potion", "pink", "teal", 4, (3, 5, 1, 0, 0), (1, 2)),
    (16, "Cranes", "Each level makes builders work 10% faster.", "crane", "gold", "blue", 2, (2, 1, 4, 3, 1), (2, 1)),
    (17, "Mining", "Each level makes miners dig 10% faster.", "mine-wagon", "silver", "orange", 5, (2, 2, 3, 1, 3), (3, 2)),
    (18, "Pearl Diving", "Each level raises pearl production by 10%.", "oyster-pearl", "white", "teal", 5, (3, 4, 3, 0, 0), None),
    (19, "Crystal Cutting", "Each level raises auralite production by 10%.", "crystal-cluster", "gem", "purple", 6, (3, 1, 0, 4, 3), (17, 1)),
    (20, "Old Oaths", "The lore by which sworn troops are bound to your banner.", "angel-wings", "cream", "purple", 7, (5, 3, 0, 2, 2), (15, 2)),
    (21, "Herb Lore", "Each level makes the wounded heal 10% faster.", "herbs-bundle", "green", "teal", 4, (2, 5, 2, 0, 0), (15, 1)),
    (22, "Sick Wards", "Each level gives hospitals 10% more beds.", "bandage-roll", "white", "teal", 5, (2, 2, 3, 4, 0), (15, 1)),
)]
