"""What it takes to found each further city. For the Reedmere the level is that of the first castle."""

DEED = 1202
LEVELS = {2: (5, 10), 3: (12, 18), 4: (22, 28), 99: (1, 8), 100: (30, 35)}


def sections(race):
    return {"buildCityReqs": {f"c{order}": {"needItem": DEED, "unLockLevel": shown, "buildLevel": needed}
                              for order, (shown, needed) in LEVELS.items()}}
