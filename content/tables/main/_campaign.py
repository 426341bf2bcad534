"""The campaign league's tiers: rank positions from the best, each tier a name and a grade."""

TIERS = [(1, 3), (4, 10), (11, 25), (26, 50), (51, 100), (101, 200), (201, 400), (401, 800), (801, 1_000_000)]


def sections(race):
    return {"pveTierConfig": {f"t{level}": {"name": f"PVERank.Tier{level}", "from": low, "to": high, "grade": 10 - level}
                              for level, (low, high) in enumerate(TIERS, 1)}}
