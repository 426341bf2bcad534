"""The arms that knights wear, their skills, and the curves that their values, levels and materials follow.

An arm's id is 1CFFS: its category C (1 weapon, 2 cloak, 3 amulet, 4 shield, 5 ring), its family F and its star S.
Families 30 to 39 are legendary: each is made for a few knights, and gives them more. Two families are suits.
"""
from dataclasses import dataclass

CATEGORIES = {1: ("Sword", "broadsword"), 2: ("Cloak", "cape"), 3: ("Amulet", "gem-pendant"), 4: ("Shield", "shield"),
              5: ("Ring", "ring")}
NULL_SKILL = 20000000
STAR_LEVELS = 7  # 0 to 6, as enhancing opens them
STRENGTHEN_LEVELS = 10
SKILL_LEVELS = 10

# Materials.
HAMMERS = {5001: (500, 20), 5002: (1000, 60), 5003: (1500, 150), 5004: (2500, 400), 5005: (4000, 900)}  # odds, gems
GEM_HAMMERS = 5003  # hammers up to this one can be bought with gems
ORES = {1: 5101, 2: 5102, 3: 5103, 4: 5104, 5: 5105, 6: 5106}  # by the arm's star
RUNE, SKILL_LOCK = 5151, 5152
STONE_COLOURS = {42000: ("Ruby", "red"), 42100: ("Emerald", "green"), 42200: ("Sapphire", "blue"),
                 42300: ("Onyx", "grey")}
STONE_GRADES = 5
ARMOURER_CHEST = 10050


@dataclass(frozen=True)
class Family:
    number: int
    name: str
    stars: tuple
    rare: int
    palette: str
    suit: int = 0
    heroes: tuple = ()  # (race, city, name id) of the knights it is made for


FAMILIES = (
    Family(0, "Iron", (1, 2, 3), 1, "steel"),
    Family(10, "Steel", (2, 3, 4), 3, "silver"),
    Family(20, "Runed", (3, 4, 5), 5, "teal"),
    Family(30, "Hero's", (4, 5), 10, "gold", heroes=((1, 1, 1), (2, 1, 1), (1, 1, 2), (2, 1, 2))),
    Family(40, "Dawnguard", (5,), 7, "orange", suit=1),
    Family(50, "Emberforge", (6,), 9, "red", suit=2),
)
# Attack and life in per cent of each piece's own, crit damage in ten-thousandths and crit odds in per cent: a pair
# a:b gives a for three or four pieces worn and adds b for all five.
SUITS = {1: ("Dawnguard", "10:5", "8:4", "300:200", "5:3"), 2: ("Emberforge", "15:8", "12:6", "500:300", "8:5")}
SUIT_FX = {2: 7}  # the attack effect of a full suit of six stars


@dataclass(frozen=True)
class Arm:
    id: int
    category: int
    family: Family
    star: int

    @property
    def name(self):
        return f"{self.family.name} {CATEGORIES[self.category][0]}" + (f" {roman(self.star)}" if len(self.family.stars) > 1 else "")

    @property
    def legendary(self):
        return 30 <= self.id % 100 <= 39

    @property
    def rare(self):
        return self.family.rare + (self.star - self.family.stars[0]) // 2

    @property
    def level(self):
        """The knight level that wearing it needs."""
        return max(1, 5 * (self.star - 1))

    def base(self, star_level):
        """Attack, life, troop limit, load, speed, experience and might at a star level."""
        worth = (1 + self.rare) * (1 + self.star) * (1 + 0.25 * star_level)
        main = {1: (1.6, 0.6, 0.4), 2: (0.4, 1.6, 0.6), 3: (0.8, 0.8, 1.2), 4: (0.3, 1.8, 0.5), 5: (1.2, 0.8, 0.8)}
        attack, life, troop = main[self.category]
        return (int(40 * worth * attack), int(40 * worth * life), int(2 * worth * troop), int(5 * worth), int(worth),
                int(60 * (1 + self.rare) * (1 + star_level) * self.star), int(20 * worth))


def roman(number):
    return "I II III IV V VI".split()[number - 1]


ARMS = [Arm(10000 + 1000 * category + family.number + star, category, family, star)
        for category in CATEGORIES for family in FAMILIES for star in family.stars]
BY_ID = {arm.id: arm for arm in ARMS}


# Skills. Each raises one value for some troops: all of them, or the trained units of one of the four troop types.
GROUPS = {99: "All", 1: "Infantry", 2: "Archers", 3: "Cavalry", 4: "Supply Train"}
# The troop type of each group, as the troop table numbers them (1 supply, 2 horse, 3 foot, 4 ranged); 99 is all.
GROUP_TYPES = {1: 3, 2: 4, 3: 2, 4: 1, 99: 99}
SKILL_KINDS = {1: ("Attack", "Might", 1, 60), 2: ("Life", "Vigour", 1, 60), 3: ("TroopLimit", "Command", 0, 40),
               4: ("Load", "Burden", 1, 80), 5: ("Speed", "Haste", 1, 40), 6: ("Atkdebuff", "Dread", 1, 30),
               7: ("Lifdebuff", "Rot", 1, 30), 8: ("Crit", "Ferocity", 1, 50), 9: ("CritRate", "Precision", 1, 25)}
STONE_FIT = {1: 42000, 2: 42100, 3: 42200, 4: 42300, 5: 42300, 6: 42000, 7: 42100, 8: 42200, 9: 42200}


@dataclass(frozen=True)
class Skill:
    id: int
    kind: int
    group: int

    @property
    def name(self):
        icon, word, _, _ = SKILL_KINDS[self.kind]
        return f"{word}" + ("" if self.group == 99 else f" of the {GROUPS[self.group]}")

    @property
    def rare(self):
        return 3 if self.group == 99 else 1

    @property
    def percent(self):
        return SKILL_KINDS[self.kind][2]

    def value(self, level):
        _, _, percent, step = SKILL_KINDS[self.kind]
        # Percentages are ten-thousandths; a skill for all troops is worth less to each.
        scale = 0.6 if self.group == 99 else 1
        return int(step * scale * level * (1 + level / 10) * (10 if percent else 1))


SKILLS = [Skill(3000 + 100 * kind + group, kind, group) for kind in SKILL_KINDS
          for group in ((99, 1, 2, 3, 4) if kind <= 7 else (99,))]
# The few that every arm can be polished into.
BASE_SKILLS = [skill for skill in SKILLS if skill.group == 99]


def start_skills(arm):
    """The skills an arm is found with, one for each star past the first, up to four."""
    kinds = {1: (1, 8, 9, 6), 2: (2, 7, 3, 2), 3: (3, 5, 4, 1), 4: (2, 3, 7, 6), 5: (1, 9, 5, 8)}[arm.category]
    skills = []
    for slot in range(4):
        if slot >= arm.star - 1:
            skills.append(NULL_SKILL)
            continue
        kind = kinds[slot]
        group = 99 if arm.legendary or kind > 7 else 1 + (arm.id + slot) % 4
        skills.append(3000 + 100 * kind + group)
    return skills


# Strengthening: level L goes to L + 1 with these odds, this ore, and an optional hammer.
def strengthen(arm, level):
    base = max(1500, 9500 - 900 * level - 300 * arm.star)
    return {"bRate": base, "bShowRate": base, "baseItem": ORES[arm.star], "baseNum": 1 + level // 2 + arm.star // 3,
            "mightSucc": 15 * arm.star * (level + 1), "mightFail": 2 * arm.star * (level + 1)}


def sale_price(rare):
    """The gold that selling an arm gives, as the blacksmith shows it."""
    m = min(rare, 10)
    return 100 * m * (m + 1) // 2

# The storage packs that gems buy, each with a shelf item that carries its price.
STORAGE_PACKS, FIRST_STORAGE_PACK = 10, 5901
