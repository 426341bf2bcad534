"""The building table of each race, and the texts that describe its levels."""
from _buildings import (CASTLE, FARM, HOLLOWPEAKS, HOUSE, KINDS, LANDMARKS, SAWMILL, STAGE, BARRACKS, FORGE, WALL)
from bake import write_yaml
from tables import RACES, write_table

PRESTIGE_STEPS = 3
LABOUR = 13
# By how much a level exceeds the one before: within the first stage, and after it.
COST_GROWTH = (1.8, 1.22)
TIME_GROWTH = (2.3, 1.14)


def levels(kind):
    return range(1, STAGE * (1 + PRESTIGE_STEPS * kind.prestige) + 1)


def grown(base, level, growth):
    """The base at that level, to two or three significant digits."""
    value = base * growth[0] ** (min(level, STAGE) - 1) * growth[1] ** max(0, level - STAGE)
    return int(float(f"{value:.2g}" if value < 10000 else f"{value:.3g}"))


def tier(level):
    return 1 if level < 4 else 2 if level < 8 else 3 if level <= STAGE else 4


def costs(kind, level):
    cost = {f"a{resource}": grown(base, level, COST_GROWTH) for resource, base in enumerate(kind.cost) if base}
    if level > 3 and LABOUR in kind.shown:
        cost["a5"] = 10 * level
    if level > 3 and kind.rarity:
        cost[f"a{kind.rarity}"] = grown(20, level, COST_GROWTH)
    return {**cost, "a6": grown(kind.seconds, level, TIME_GROWTH)}


def requirements(type_id, kind, level):
    """The castle leads, and needs the wall and the town close behind it."""
    if type_id == CASTLE:
        buildings = {WALL: level - 1, HOUSE: min(level - 1, STAGE), SAWMILL if level % 2 else FARM: min(level - 2, 8)}
    elif level == 1:
        buildings = kind.needs
    else:
        buildings = {CASTLE: level if level > STAGE else level - 1}
    needs = {f"r1_{other}": need for other, need in buildings.items() if need > (other == CASTLE)}
    if kind.technology and level > 5:
        needs[f"r2_{kind.technology}"] = min((level - 4) // 2, 8)
    if type_id == CASTLE and level > STAGE:
        needs["r11"] = level
    return needs


def row(type_id, kind, level):
    cost, needs, image = costs(kind, level), requirements(type_id, kind, level), str(tier(level))
    rows = {"c": cost, "r": needs, "city": list(kind.cities), "ico": f"building_{type_id}_{image}",
            "e": {f"e{effect}": value for effect, value in kind.effects(level).items()},
            "img": image, "img_rq": image, "img_qandor": image}
    return {**rows, "c100": cost, "r100": needs} if HOLLOWPEAKS in kind.cities else rows


def table():
    rows = {}
    for type_id, kind in KINDS.items():
        rows[f"b{type_id}"] = entry = {f"lv{level}": row(type_id, kind, level) for level in levels(kind)}
        if kind.prestige:
            entry["p"] = {f"p{step}": {"lv": STAGE * step, "img": "4"} for step in range(1, PRESTIGE_STEPS + 1)}
    return rows


def level_text(type_id, kind, level):
    effects = kind.effects(level)
    if type_id == HOUSE and level <= STAGE:
        return HOUSE_TEXT.format(f"{effects[2]:,}")
    if type_id == WALL and level == 2:  # Also stands for every next level of the wall.
        return "Has room for more defences, and for better ones."
    if type_id == CASTLE and level == 1:
        return f"Opens {effects[4]} fields and lets the city hold one wild."
    if type_id == BARRACKS and level > STAGE:
        return "Trains every kind of troop, and faster with each level."
    return kind.gives.format(*([f"{effects[effect]:,}" for effect in kind.shown] or [level]))


HOUSE_TEXT = "Houses {0} people."


def strings():
    texts = {f"buildingName.b{type_id}": name for type_id, name in LANDMARKS.items()}
    texts[f"buildingLevelDesc.{HOUSE}_normal"] = HOUSE_TEXT
    for type_id, kind in KINDS.items():
        texts[f"buildingName.b{type_id}"] = kind.name
        texts[f"buildingDesc.b{type_id}"] = kind.description
        texts[f"buildingDescShort.b{type_id}"] = kind.short
        texts[f"buildingLevelDesc.{type_id}_Prestige"] = kind.gives
        looks = {CASTLE: ("QH",), 7: ("QH",), FORGE: ("QH",), BARRACKS: ("QH", "RQ")}.get(type_id, ())
        for level in levels(kind):
            for look in ("", *looks):
                texts[f"buildingLevelDesc{look}.{type_id}_{level - 1}"] = level_text(type_id, kind, level)
    return texts


for race in RACES:
    write_table(f"building_{race}", table())
write_yaml("strings/building_levels.yaml", strings())
