"""The mounts: their kinds, the curves that their levels, stars and gear follow, and the items that feed them.

Rarities run 1, 2, 3 and 5: the stables show a tab for the lowest three and the highest, so there is no kind of 4.
"""
from dataclasses import dataclass
from math import ceil

FIRST_KIND, FIRST_ITEM = 9001, 41001
LEVELS, STARS = 60, 10
DOWNTIME = 600  # seconds per point of hunger
EXP_ITEMS = {3001: 100, 3002: 500, 3003: 1_000, 3004: 2_000, 3005: 5_000, 3006: 10_000, 3007: 20_000,
             3008: 50_000, 3009: 100_000, 3010: 200_000}
# One oat per rarity carries a mount from one star to the next.
ADVANCE_ITEMS = {1: 6201, 2: 6202, 3: 6203, 5: 6205}
GEAR_LEVELS = 10


@dataclass(frozen=True)
class Kind:
    id: int
    name: str
    rare: int
    glyph: str
    palette: str
    backing: str
    lean: dict  # which values this kind favours, as factors

    @property
    def item(self):
        return FIRST_ITEM + self.id - FIRST_KIND


@dataclass(frozen=True)
class Gear:
    id: int  # also the item id of its upgrade pieces
    name: str
    glyph: str
    value: str  # the value it raises


KINDS = [Kind(FIRST_KIND + index, *rest) for index, rest in enumerate((
    ("Dun Courser", 1, "horse-head", "bronze", "brown", {"speed": 1.3}),
    ("Mountain Goat", 1, "goat", "cream", "green", {"life": 1.3}),
    ("Forest Deer", 1, "deer", "wood", "green", {"load": 1.4}),
    ("War Boar", 2, "boar", "wood", "orange", {"attack": 1.3}),
    ("Desert Camel", 2, "camel", "cream", "gold", {"load": 1.5}),
    ("Brown Bear", 2, "bear-head", "bronze", "brown", {"life": 1.4}),
    ("Dire Wolf", 3, "direwolf", "steel", "blue", {"attack": 1.3, "speed": 1.1}),
    ("Ember Stag", 3, "stag-head", "orange", "red", {"speed": 1.3}),
    ("Striped Tiger", 3, "tiger", "orange", "teal", {"attack": 1.4}),
    ("Golden Lion", 5, "lion", "gold", "red", {"attack": 1.2, "life": 1.2}),
    ("Moon Unicorn", 5, "unicorn", "white", "purple", {"speed": 1.3, "life": 1.1}),
    ("Ash Wyvern", 5, "wyvern", "purple", "dark", {"attack": 1.4}),
))]
BY_ID = {kind.id: kind for kind in KINDS}

GEARS = [Gear(6101, "Saddle", "saddle", "life"), Gear(6102, "Horseshoes", "horseshoe", "speed"),
         Gear(6103, "Barding", "chain-mail", "attack"), Gear(6104, "Saddlebags", "duffel-bag", "load")]

RARITY_NAMES = {1: "Common", 2: "Fine", 3: "Rare", 5: "Legendary"}
RARITY_WEIGHT = {1: 1.0, 2: 1.6, 3: 2.4, 5: 4.0}


def max_level(star):
    """The highest level that a mount of that star reaches."""
    return min(LEVELS, 15 + 5 * star) if star < STARS else LEVELS


def level_row(kind, level):
    """The values of a level. Percentages are in hundredths, as the table holds them; critical odds too, and critical
    damage in ten-thousandths of the blow."""
    weight = RARITY_WEIGHT[kind.rare]

    def percent(name, per_level):
        return round(per_level * level * weight * kind.lean.get(name, 1) * 100)

    return {
        "attack": percent("attack", 0.12), "life": percent("life", 0.12), "speed": percent("speed", 0.08),
        "load": percent("load", 0.15), "limit": round(level * 20 * weight), "crit_odds": 100 * round(level * weight / 6),
        "crit_damage": 100 * round(level * weight / 3), "steal": percent("steal", 0.02), "protect": percent("protect", 0.02),
        # Souls: what a sale gives back, what a level takes, and what a full meal costs.
        "restore": round(40 * weight * (1 + level / 4)), "exp": round(60 * level ** 1.6 * weight),
        "feed": round(30 + level * 2 * weight), "downtime": DOWNTIME,
        "down": (1, 1, 1),
    }


def star_row(kind, star):
    weight = RARITY_WEIGHT[kind.rare]
    last = star >= STARS
    return {
        # The last star still names its kind's oats, which then only tell that every star is won.
        "item": ADVANCE_ITEMS[kind.rare], "count": 0 if last else 1 + star // 2,
        # A star's attack and life come in whole percents, as the mount screens show them.
        "max_level": max_level(star), "attack": 100 * ceil(star * weight / 2), "life": 100 * ceil(star * weight / 2),
        "speed": round(star * 30 * weight), "load": round(star * 60 * weight), "limit": round(star * 100 * weight),
        "crit_odds": 100 * star, "crit_damage": 200 * star,
    }


def gear_row(kind, gear, level):
    weight = RARITY_WEIGHT[kind.rare]
    values = {"attack": 0, "life": 0, "speed": 0, "load": 0, "limit": 0}
    values[gear.value] = round(level * 40 * weight)
    values["limit"] = round(level * 25 * weight)
    return {**values, "needs": 2 + level * (1 + kind.rare // 2)}


def reshape_price(kind, star):
    """Gems, and the items that a reshape gives: the kind's own bridles, one for each star and one more."""
    return 10 * kind.rare * (1 + star), kind.item, 1 + star


RESHAPE_COOL_TIME = 8 * 3600
