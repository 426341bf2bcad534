"""The guardian's buffs: the cost and percent of each level and, for the realm, whom each buff helps and how."""

MIGHT, WISDOM, PLENTY = 30100, 30200, 30300
ATTACK, LIFE, FOE_ATTACK, FOE_LIFE = EDGES = 1, 2, 3, 4
CRESTS = {ATTACK: MIGHT, LIFE: WISDOM, FOE_ATTACK: PLENTY, FOE_LIFE: MIGHT}
HORSE, FOOT, RANGED = 2, 3, 4
RANKS = 9
CRESTS_PER_LEVEL = (2, 5)  # Each rank of crest buys two levels.

# The buff types of each family, in the order of EDGES.
ARMS = {HORSE: (5, 8, 11, 14), RANGED: (6, 9, 12, 15), FOOT: (7, 10, 13, 16)}
TACTICAL = {31: (17, 18, 21, 22), 32: (19, 20, 23, 24), 33: range(33, 37), 34: range(41, 45), 35: range(45, 49)}
LEGENDARY = {41: range(69, 73), 42: range(73, 77), 43: range(77, 81)}


def levels(crest, percent):
    costs = [{crest + rank: count} for rank in range(1, RANKS + 1) for count in CRESTS_PER_LEVEL]
    return {level: {"formula": cost, "buffPercent": percent * level} for level, cost in enumerate(costs, 1)}


def sections(race):
    table = {1: levels(MIGHT, 2), 2: levels(WISDOM, 2), 3: levels(WISDOM, 3), 4: levels(PLENTY, 5)}
    targets = {1: {"edge": ATTACK}, 2: {"edge": LIFE}, 3: {"edge": 0}, 4: {"edge": 0}}
    families = [({"arm": arm}, types, 3) for arm, types in ARMS.items()]
    families += [({"unit": unit, "legendary": int(units is LEGENDARY)}, types, 4)
                 for units in (TACTICAL, LEGENDARY) for unit, types in units.items()]
    for whom, types, percent in families:
        for type_id, edge in zip(types, EDGES):
            table[type_id] = levels(CRESTS[edge], percent if edge in (ATTACK, LIFE) else percent - 1)
            targets[type_id] = {"edge": edge, **whom}
    return {"cityGuardian": {"buffTypeList": table, "targets": targets}}
