"""The campaign league's steps: rank positions from the best, each step a tier name and a grade.

The best and the last tier have one step each; every tier between them has three, graded 1 (its best) to 3, so that a
ruler climbing within a tier sees his grade fall towards 1."""

TIER_RANKS = [(1, 3), (4, 10), (11, 25), (26, 50), (51, 100), (101, 200), (201, 400), (401, 800), (801, 1_000_000)]
STEPS_BETWEEN = 3


def steps():
    """(name, first rank, last rank, grade) for every step, best first."""
    result = []
    for tier, (low, high) in enumerate(TIER_RANKS, 1):
        count = 1 if tier in (1, len(TIER_RANKS)) else STEPS_BETWEEN
        span = high - low + 1
        for grade in range(1, count + 1):
            first = low + span * (grade - 1) // count
            last = low + span * grade // count - 1
            result.append((f"PVERank.Tier{tier}", first, last, grade))
    return result


def sections(race):
    return {"pveTierConfig": {f"t{level}": {"name": name, "from": low, "to": high, "grade": grade}
                              for level, (name, low, high, grade) in enumerate(steps(), 1)}}
