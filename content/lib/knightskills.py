"""The skills that knights learn: the library unlocks them with knowledge, a knight learns them into his slots, and
books of each skill raise it through its levels. Every skill strengthens the marches that its knight leads.

A skill's value is in hundredths of a per cent at level 1; each level adds half of that again, and each star of the
knight a further share (`STAR_SHARES`).
"""
from dataclasses import dataclass

LEVELS = 5
FIRST_BOOK = 5201
# What a knight's stars add to the value of his skills, in per cent of it.
STAR_SHARES = (0, 5, 10, 15, 20, 25)
# The knight level at which each of his six slots opens.
SLOT_LEVELS = (1, 5, 10, 20, 30, 40)
# How many books of one skill a player may keep.
BOOK_CAP = 50
RARITY_NAMES = {1: "Common", 2: "Uncommon", 3: "Rare", 4: "Epic"}
RARITY_COST = {1: 100, 2: 300, 3: 800, 4: 2_000}
RARITY_BOOK_PRICE = {1: 20, 2: 50, 3: 120, 4: 300}
BACKINGS = {1: "grey", 2: "green", 3: "blue", 4: "purple"}

# What a skill strengthens, and where. The category of a skill is its kind: a knight holds one skill of each kind at
# most. Skills act in the battles of the marches that their knight leads, some only against one kind of tile.
KINDS = {1: ("attack", "attack"), 2: ("life", "life"), 3: ("attack", "attack against raider camps"),
         4: ("life", "life against raider camps"), 5: ("attack", "attack against cities"),
         6: ("life", "life against cities"), 7: ("attack", "attack in fights over mines"),
         8: ("life", "life in fights over mines")}
# The tile kinds of the world map that some kinds are bound to.
TILES = {3: 13, 4: 13, 5: 51, 6: 51, 7: 60, 8: 60}
# The first-level value of each kind, for a common skill.
BASE = {1: 200, 2: 200, 3: 400, 4: 400, 5: 300, 6: 300, 7: 400, 8: 400}
RARITY_FACTOR = {1: 1.0, 2: 1.5, 3: 2.25, 4: 3.25}


@dataclass(frozen=True)
class Skill:
    id: int
    rare: int
    kind: int
    name: str
    glyph: str
    palette: str
    pre_skills: tuple = ()
    pre_tech: tuple = ()  # (technology, level) pairs
    cities: int = 1

    @property
    def book(self):
        return FIRST_BOOK + self.id - 1

    @property
    def unique(self):
        return self.rare == 4

    @property
    def cost(self):
        return RARITY_COST[self.rare]

    @property
    def entity(self):
        return KINDS[self.kind][0]

    @property
    def tile(self):
        return TILES.get(self.kind, 0)

    def value(self, level, star=0):
        base = round(BASE[self.kind] * RARITY_FACTOR[self.rare] / 10) * 10
        return base * (level + 1) // 2 * (100 + STAR_SHARES[star]) // 100

    def books_for(self, level):
        """The books that take the skill from this level to the next."""
        return level * self.rare


SKILLS = [Skill(*row) for row in (
    (1, 1, 1, "Keen Edge", "broadsword", "silver"),
    (2, 1, 2, "Shield Wall", "checked-shield", "steel"),
    (3, 1, 3, "Raider's Bane", "wolf-head", "orange"),
    (4, 1, 4, "Watchfires", "campfire", "orange"),
    (5, 1, 5, "Siege Craft", "siege-tower", "wood"),
    (6, 1, 6, "Mantlets", "bordered-shield", "wood"),
    (7, 1, 7, "Prospector", "mining", "silver"),
    (8, 1, 8, "Pit Props", "mine-wagon", "wood"),
    (9, 2, 1, "Cleaving Blow", "battle-axe", "silver", (1,), ((8, 1),)),
    (10, 2, 2, "Iron Hide", "breastplate", "steel", (2,), ((9, 1),)),
    (11, 2, 3, "Hunter's Snare", "wolf-trap", "steel", (3,), ((13, 1),)),
    (12, 2, 4, "Scout's Caution", "spyglass", "brass", (4,), ((6, 2),)),
    (13, 2, 5, "Siege Ram", "siege-ram", "wood", (5,), ((8, 2),)),
    (14, 2, 6, "Tortoise", "turtle-shell", "green", (6,), ((9, 2),)),
    (15, 2, 7, "Vein Finder", "ore", "gold", (7,), ((17, 1),)),
    (16, 2, 8, "Miner's Lamp", "lantern-flame", "gold", (8,), ((17, 1),)),
    (17, 3, 1, "Blood Oath", "bloody-sword", "red", (9,), ((8, 3),)),
    (18, 3, 2, "Stone Skin", "stone-block", "stone", (10,), ((9, 3),)),
    (19, 3, 3, "Camp Breaker", "burning-skull", "orange", (11,), ((13, 2),), 2),
    (20, 3, 4, "Hold the Line", "spears", "steel", (12,), ((15, 2),), 2),
    (21, 3, 5, "Wall Breaker", "stone-tower", "stone", (13,), ((8, 3),), 2),
    (22, 3, 6, "Stormproof", "bolt-shield", "blue", (14,), ((9, 3),), 2),
    (23, 3, 7, "Mother Lode", "gold-mine", "gold", (15,), ((17, 2),)),
    (24, 3, 8, "Deep Shafts", "miner", "silver", (16,), ((17, 2),)),
    (25, 4, 1, "Dragon's Fury", "dragon-head", "red", (17,), ((8, 5),), 2),
    (26, 4, 2, "Unbroken", "crenel-crown", "gold", (18,), ((9, 5),), 2),
    (27, 4, 3, "Warden of the Wilds", "eagle-head", "cream", (19,), ((13, 4),), 3),
    (28, 4, 4, "Forest Sentinel", "pine-tree", "green", (20,), ((15, 4),), 3),
    (29, 4, 5, "Conqueror", "crossed-axes", "steel", (21,), ((8, 5),), 3),
    (30, 4, 6, "Banner of Kings", "knight-banner", "red", (22,), ((9, 5),), 3),
    (31, 4, 7, "Deepdelver", "gem-pendant", "gem", (23,), ((17, 4),), 2),
    (32, 4, 8, "Mountain's Heart", "mineral-heart", "purple", (24,), ((17, 4),), 2),
)]
BY_ID = {skill.id: skill for skill in SKILLS}


def describe(skill):
    """What the skill gives the troops that its knight leads; {0} stands for the bonus at his level of it."""
    return "+{0} " + KINDS[skill.kind][1]


# A line of lore for each kind of skill.
LORE = {1: "Taught in the yards of the old keeps: strike first, strike hard.",
        2: "Shields locked and heads down, the line holds.",
        3: "Raiders camp in the wilds; he knows how to hunt them there.",
        4: "Watch the treeline, keep the fires lit, and the raiders find no one asleep.",
        5: "Every wall has a weak stone, and he knows where to look for it.",
        6: "Under mantlets and hides the troops cross the killing ground.",
        7: "Mines are won in the dark, and he fights well in it.",
        8: "Props and lamps keep a held mine safe from those who come for it."}


def icon_of(skill):
    """The picture of the skill and of its book."""
    return {"glyph": skill.glyph, "backing": BACKINGS[skill.rare], "palette": skill.palette,
            **({"rim": "gold"} if skill.rare == 4 else {})}
