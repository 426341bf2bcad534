"""The units and defences of each race: their table, their texts and their pictures."""
from _roster import BEATEN_BY, BEATS, FOOT, FORTS, HIGH, HORSE, LEGENDARY, LOW, RANGED, SUPPLY, TACTICAL, UNITS
from bake import write_yaml
from tables import RACES, write_table

REEDMERE, HOLLOWPEAKS = 99, 100
HOMELAND = [1, 2, 3, 4]
EVERYWHERE = [*HOMELAND, REEDMERE, HOLLOWPEAKS]
# Tactical troops are listed wherever a barracks has their tab, though only Reedmere trains them; the sworn ones only
# where they take their oath.
CITIES = {LOW: EVERYWHERE, HIGH: EVERYWHERE, TACTICAL: EVERYWHERE, LEGENDARY: [HOLLOWPEAKS]}

# By tier.
STRENGTH = {1: 1, 2: 2, 3: 4, 4: 7, 5: 12}
SECONDS = {1: 12, 2: 30, 3: 70, 4: 150, 5: 300}
BARRACKS_LEVEL = {1: 1, 2: 3, 3: 6, 4: 9, 5: 10}
WALL_LEVEL = {1: 1, 2: 3, 3: 6, 4: 9}

# A unit of the first tier, by type.
BASE = {
    SUPPLY: dict(life=20, attack=2, speed=180, load=200, food=40, lumber=90, iron=5),
    HORSE: dict(life=40, attack=24, speed=500, load=25, food=110, lumber=40, iron=30),
    FOOT: dict(life=60, attack=16, speed=220, load=20, food=70, lumber=50, iron=25),
    RANGED: dict(life=30, attack=28, speed=250, load=15, food=60, lumber=90, iron=15),
}
# The first race is the sturdier, the second the keener and faster.
RACE_TWIST = {1: {"life": 1.1}, 2: {"attack": 1.1, "speed": 1.1}}
TYPE_NAMES = {HORSE: "horse", FOOT: "foot", RANGED: "archers"}


def columns(*values):
    return {f"a{index}": round(value) for index, value in enumerate(values)}


def stars(tier, excels):
    return min(5, tier + 1 if excels else tier)


def unit_row(unit, race):
    strength = STRENGTH[unit.tier]
    base = {**BASE[unit.type], "time": SECONDS[unit.tier]}

    def figure(name):
        return base[name] * unit.twist.get(name, 1) * RACE_TWIST[race].get(name, 1)

    gold = 10 * strength if unit.tier > 2 else 0
    food, lumber, iron = (figure(name) * strength for name in ("food", "lumber", "iron"))
    stone = 40 * strength * unit.twist.get("stone", 0)
    pearl = strength if unit.category == TACTICAL else 0
    auralite = strength if unit.category == LEGENDARY else 0
    attack_stars = 0 if unit.type == SUPPLY else stars(unit.tier, unit.type != FOOT)
    row = {
        "s": columns(figure("life") * strength, figure("attack") * strength, figure("speed"),
                     figure("load") * (strength if unit.type == SUPPLY else unit.tier), unit.tier, 0, 2 * strength,
                     unit.tier, stars(unit.tier, unit.type == FOOT), attack_stars, 1, unit.type, 0, unit.tier),
        "tab": unit.category,
        "city": CITIES[unit.category],
        "c": columns(gold, food, lumber, stone, iron, 1, figure("time"), pearl, auralite),
        "r": {"r1_13": BARRACKS_LEVEL[unit.tier], **unit.needs},
        "t": {f"{name}_treat_cost": round(cost * 0.3) for name, cost in
              dict(gold=gold, food=food, wood=lumber, stone=stone, iron=iron, jade=auralite, time=figure("time")).items()},
    }
    if unit.effect:
        row["e"] = dict(zip(("base", "toEffect", "limit"), unit.effect))
    return row


def fort_row(fort):
    strength = STRENGTH[fort.tier]
    # Defences of one tier trade life for attack.
    lean = fort.id % 3 - 1
    return {
        "s": columns((50 - 10 * lean) * strength, (30 + 6 * lean) * strength, 0, 0, 0, 2 * fort.tier, strength,
                     fort.tier, stars(fort.tier, lean < 0), stars(fort.tier, lean > 0), fort.trainable,
                     BEATEN_BY[fort.counters]),
        "tab": LOW if fort.tier < 3 else HIGH,
        "city": EVERYWHERE,
        "c": columns(0, 0, (60 - 20 * lean) * strength, 50 * strength, (25 + 10 * lean) * strength, 0,
                     SECONDS[fort.tier]),
        "r": {"r1_19": WALL_LEVEL[fort.tier], **fort.needs},
    }


def matchup(prefix, kind):
    if kind not in BEATS:
        return {f"{prefix}_lose": "Needs an escort"}
    return {f"{prefix}_win": f"Strong against {TYPE_NAMES[BEATS[kind]]}",
            f"{prefix}_lose": f"Weak against {TYPE_NAMES[BEATEN_BY[kind]]}"}


def texts():
    found = {}
    for unit in UNITS:
        found |= dict(zip((f"unitName.u{unit.id}", f"unitName.u{unit.id}@2"), unit.names))
        found |= {f"unitDesc.u{unit.id}": unit.text, **matchup(f"UnitCharacter.u{unit.id}", unit.type)}
    for fort in FORTS:
        found |= {f"fortName.f{fort.id}": fort.name, f"fortDesc.f{fort.id}": fort.text}
        found |= matchup(f"fortCharacter.f{fort.id}", BEATEN_BY[fort.counters])
    return found


def pictures():
    folder = "Atlas/icons_unit"
    grounds = {SUPPLY: "brown", HORSE: "red", FOOT: "blue", RANGED: "green"}
    rare_grounds = {TACTICAL: "teal", LEGENDARY: "purple"}
    metals = {1: "gold", 2: "silver"}
    icons, aliases = {}, {}

    def add(troop, glyphs, backing, palettes):
        for race, glyph, palette in zip(RACES, glyphs, palettes):
            # The figure stands a little high, clear of the ribbon of stars.
            icons[f"ui_{troop}_{race}"] = {"glyph": [dict(glyph=glyph, palette=palette, x=50, y=45, size=72)],
                                           "backing": backing}
        for name in (f"ui_{troop}", f"ui_{troop}_2"):
            if name not in icons:
                aliases[f"{folder}/{name}"] = f"ui_{troop}_1"

    for unit in UNITS:
        if unit.category in rare_grounds:
            add(unit.id, unit.glyphs, rare_grounds[unit.category], ["gold"])
        else:
            add(unit.id, unit.glyphs * 2, grounds[unit.type], metals.values())
    for fort in FORTS:
        add(fort.id, [fort.glyph], ("brown", "grey", "dark", "red")[fort.tier - 1],
            [("cream", "silver", "orange", "gold")[fort.tier - 1]])
    return {"folder": folder, "defaults": {"size": 128}, "icons": icons, "aliases": aliases}


for race in RACES:
    write_table(f"troop_{race}", {"unit": {f"u{unit.id}": unit_row(unit, race) for unit in UNITS},
                                  "fort": {f"f{fort.id}": fort_row(fort) for fort in FORTS}})
write_yaml("strings/troop_names.yaml", texts())
write_yaml("art/troop_portraits.icons.yaml", pictures())
