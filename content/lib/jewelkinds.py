"""The jewels: seven kinds of twenty levels each, what they add to each kind of arm, and what sockets cost.

A jewel of level n is made of `combine(n)` jewels of level n - 1. Its effect grows by about a quarter with each level,
so that the might of a combined jewel is worth a little more than the jewels that went into it.
"""
from dataclasses import dataclass

LEVELS = 20
FIRST_RUNE, FIRST_ELITE = 10, 19
DRILL, CIRCULAR_DRILL, RUNE = 4900, 4800, 4901
EMPTY, LOCKED = 20_000_000, 0
SOCKETS = 6
# What the first socket to the sixth cost to open, in drills (circular drills for the last two) or gems.
UNLOCK_DRILLS = (0, 2, 4, 8, 3, 6)
UNLOCK_GEMS = (0, 100, 200, 400, 300, 600)

# Effect kinds, as the gear counts them: 1 attack, 2 life, 3 troops led, 4 load, 5 speed, 6 and 7 the enemy's attack
# and life lowered, 8 critical damage, 9 critical odds. Kind 3 counts troops; the others count ten-thousandths.
ATTACK, LIFE, TROOPS, LOAD, SPEED, DEATTACK, DELIFE, CRIT, CRIT_RATE = range(1, 10)


@dataclass(frozen=True)
class Kind:
    category: int
    name: str
    first_id: int
    shape: int  # 1 to 12, the cut of its icon
    colours: tuple  # front, middle and back, in hex
    # The effect kind on a weapon, cloak, amulet, shield and ring, and its value at level 1 on the arm that it suits best.
    effects: tuple
    first: int
    suits: int  # the arm kind (1 to 5) that takes the full value; the others take three fifths


KINDS = (
    Kind(1, "Amethyst", 3100, 1, ("#e4b8ff", "#a55ad8", "#5d2a8a"), (ATTACK,) * 5, 40, 1),
    Kind(2, "Sapphire", 3400, 4, ("#b8d4ff", "#3f73d9", "#1d3a80"), (LIFE,) * 5, 40, 4),
    Kind(3, "Emerald", 3500, 2, ("#c2f5c8", "#3cae58", "#1b5c2c"), (TROOPS,) * 5, 2, 2),
    Kind(4, "Topaz", 3600, 8, ("#fff2b0", "#e0b324", "#85600c"), (LOAD, LOAD, SPEED, LOAD, SPEED), 120, 3),
    Kind(5, "Garnet", 3700, 6, ("#ffc0c0", "#d43a3a", "#701616"), (DELIFE, DEATTACK, DEATTACK, DEATTACK, DELIFE), 30, 1),
    Kind(6, "Fire Opal", 3800, 11, ("#ffd6a8", "#f07a1e", "#8a3a06"), (CRIT,) * 5, 60, 1),
    Kind(7, "Aquamarine", 3900, 5, ("#c4fbff", "#2fc4d0", "#0f6670"), (CRIT_RATE,) * 5, 25, 5),
)
CRIT_KINDS = (6, 7)
# The highest level that combining may reach, by kind.
MAX_LEVEL = {kind.category: LEVELS for kind in KINDS}


def jewel_id(kind, level):
    return kind.first_id + level


def combine(level):
    """Jewels of this level that make one of the next."""
    return 3 if level < FIRST_RUNE else 4 if level < FIRST_ELITE else 5


def growth(level):
    return round(1.23 ** (level - 1) * 100) / 100


def value(kind, level, arm):
    full = kind.first * growth(level)
    return max(1, round(full if arm == kind.suits else full * 3 / 5))


def might(kind, level):
    return round(12 * growth(level) * (2 if kind.category in CRIT_KINDS else 1)) * 10


def runes(level):
    """Runes that take a jewel of this level out of its socket; gems do instead at ten a rune."""
    return (level + 1) // 2


def remove_gems(level):
    return 10 * runes(level)


def scale(level):
    return round(0.78 + 0.22 * (level - 1) / (LEVELS - 1), 3)


NUMERALS = "I II III IV V VI VII VIII IX X XI XII XIII XIV XV XVI XVII XVIII XIX XX".split()


def name(kind, level):
    return f"{kind.name} {NUMERALS[level - 1]}"
