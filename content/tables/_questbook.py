"""The quests that lead a new ruler through the realm, and the level quests that the level-up screen claims.

Objective types: 1 a building's level, 2 a technology's level, 3 troops of a kind, 4 defences of a kind, 5 a resource's
store, 6 a city figure (0 tax income, 1-4 hourly production, 9 room for people, else the levels of a building summed),
7 a wild land held, 15 buildings of a kind, 999 a fact that the quest's id names.
"""
from dataclasses import dataclass, field

from _buildings import KINDS, ORDINARY

BUILDING_LEVEL, RESEARCH, TROOPS, DEFENCES, STORE, FIGURE, WILDS, BUILDINGS, SPECIAL = 1, 2, 3, 4, 5, 6, 7, 15, 999
GOLD, FOOD, LUMBER, STONE, IRON = range(5)
FIRST_LEVEL_QUEST, TOP_LEVEL = 11000, 30

CITY, ARMY, LEARNING, WORLD, COURT = "Building the City", "Raising an Army", "Learning", "Out in the World", "The Court"


@dataclass
class Quest:
    id: int
    category: str
    name: str
    objective: str
    description: str
    goal: tuple  # Type, subject, target.
    resources: tuple = ()  # Gold, food, lumber, stone, iron.
    units: tuple = ()  # (unit, count) pairs.
    items: tuple = ()  # (item, count) pairs.
    gems: int = 0
    might: int = 0
    needs: tuple = ()  # Quests to have claimed first.
    levelreq: int = 0
    image: tuple = ("1", "0")  # Icon kind and name.


def build(id, kind, needs=(), count=1, description=None, **more):
    name = KINDS[kind].name
    article = "an" if name[0] in "AEIOU" else "a"
    # Farms, sawmills, quarries and mines stand on the fields outside the walls, not on the city's plots.
    place, plot = (("in your fields", "an empty field outside the walls") if kind in ORDINARY else
                   ("in your city", "an empty plot of your city"))
    return Quest(id, CITY, f"Build {article} {name}" if count == 1 else f"{count} {name}s",
                 f"Build {article} {name} {place}." if count == 1 else f"Have {count} {name}s {place}.",
                 description or f"{KINDS[kind].short} Tap {plot} and choose the {name}.",
                 (BUILDINGS, kind, count), needs=needs, image=("15", f"building_{kind}_1"), **more)


def raise_to(id, kind, level, needs=(), **more):
    name = KINDS[kind].name
    return Quest(id, CITY, f"{name} to Level {level}", f"Raise a {name} to level {level}.",
                 f"Tap the {name} and choose Upgrade. {KINDS[kind].short}",
                 (BUILDING_LEVEL, kind, level), needs=needs, image=("1", f"building_{kind}_1"), **more)


QUESTS = [
    build(1001, 1, resources=(500, 1000, 500, 0, 0),
          description="Every city lives on its bread. Build a Farm on a field outside the walls."),
    build(1002, 2, needs=(1001,), resources=(500, 500, 1000, 0, 0)),
    build(1003, 3, needs=(1002,), resources=(500, 500, 500, 1000, 0)),
    build(1004, 4, needs=(1003,), resources=(500, 500, 500, 500, 1000)),
    # The first-time tutorial shows this quest done once its cottage stands, and claims it.
    build(1051, 5, needs=(1001,), resources=(1000, 500, 500, 0, 0)),
    build(1006, 5, needs=(1051,), count=2, resources=(1500, 500, 800, 0, 0)),
    raise_to(1010, 1, 2, needs=(1001,), resources=(0, 1500, 800, 0, 0), items=((1, 2),)),
    raise_to(1011, 1, 3, needs=(1010,), resources=(0, 3000, 1500, 0, 0), items=((2, 1),)),
    raise_to(1012, 2, 2, needs=(1002,), resources=(0, 800, 1500, 0, 0), items=((1, 2),)),
    raise_to(1013, 3, 2, needs=(1003,), resources=(0, 800, 800, 1500, 0), items=((1, 2),)),
    raise_to(1014, 4, 2, needs=(1004,), resources=(0, 800, 800, 0, 1500), items=((1, 2),)),
    raise_to(1015, 5, 2, needs=(1051,), resources=(2000, 500, 500, 0, 0), items=((1, 2),)),
    raise_to(1020, 0, 2, needs=(1004,), resources=(2000, 2000, 2000, 2000, 1000), gems=10, items=((2, 2),)),
    raise_to(1021, 0, 3, needs=(1020,), resources=(4000, 4000, 4000, 4000, 2000), gems=20, items=((3, 1),)),
    raise_to(1022, 0, 4, needs=(1021,), resources=(8000, 8000, 8000, 8000, 4000), gems=30, items=((3, 2),)),
    raise_to(1023, 0, 5, needs=(1022,), resources=(15000, 15000, 15000, 15000, 8000), gems=50),
    build(1030, 13, needs=(1020,), resources=(1000, 2000, 1000, 500, 500)),
    raise_to(1031, 13, 2, needs=(1030,), resources=(1000, 3000, 1500, 500, 1000)),
    build(1050, 7, needs=(1020,), resources=(2000, 1000, 1000, 500, 0)),
    build(1111, 11, needs=(1020,), resources=(2000, 1000, 1500, 1000, 500)),
    build(1040, 12, needs=(1030,), resources=(1000, 2000, 1000, 1000, 500)),
    build(1041, 14, needs=(1040,), resources=(1000, 1000, 1500, 1000, 500)),
    build(1042, 9, needs=(1021,), resources=(1000, 1000, 1000, 1500, 500)),
    build(1043, 10, needs=(1021,), resources=(3000, 1000, 1000, 1000, 500)),
    build(1044, 8, needs=(1021,), resources=(2000, 1000, 1000, 1000, 1000)),
    raise_to(1045, 19, 2, needs=(1021,), resources=(0, 1000, 1000, 3000, 1000)),
    build(1046, 15, needs=(1022,), resources=(1000, 1000, 1000, 1000, 3000)),
    build(1047, 17, needs=(1022,), resources=(1000, 3000, 1000, 1000, 1000)),
    build(1048, 16, needs=(1022,), resources=(1000, 1000, 3000, 1000, 1000)),
    build(1049, 30, needs=(1022,), resources=(1000, 2000, 1000, 1000, 1000)),
    Quest(1502, WORLD, "A Second City", "Found a second city on the world map.",
          "One city cannot feed a great army. Raise your castle, take a wild land and found a new city on it.",
          (SPECIAL, 0, 0), needs=(7001,), gems=100, image=("999", "quest_city")),
    Quest(2011, LEARNING, "Irrigation", "Research Irrigation to level 1.",
          "The scholars of the Academy know how to bring water to dry fields. Study Irrigation there.",
          (RESEARCH, 1, 1), needs=(1111,), resources=(1000, 2000, 1000, 0, 0), items=((1, 3),), image=("2", "timg_1")),
    Quest(2012, LEARNING, "Logging", "Research Logging to level 1.", "Sharper saws bring in more lumber every hour.",
          (RESEARCH, 2, 1), needs=(2011,), resources=(1000, 1000, 2000, 0, 0), image=("2", "timg_2")),
    Quest(2013, LEARNING, "Stoneworking", "Research Stoneworking to level 1.",
          "Masons who know their craft cut more stone.", (RESEARCH, 3, 1), needs=(2012,),
          resources=(1000, 1000, 1000, 2000, 0), image=("2", "timg_3")),
    Quest(2014, LEARNING, "Scouting", "Research Scouting to level 1.",
          "Before a march, learn what waits at the end of the road.", (RESEARCH, 6, 1), needs=(2011,),
          resources=(1000, 2000, 1000, 0, 0), image=("2", "timg_6")),
    Quest(2015, LEARNING, "Drill", "Research Drill to level 1.", "Drilled troops are trained in less time.",
          (RESEARCH, 5, 1), needs=(2011, 1030), resources=(2000, 2000, 1000, 0, 1000), image=("2", "timg_5")),
    Quest(3001, ARMY, "A Company of Militia", "Train 10 Militia.",
          "Open the Barracks and train your first troops. Militia are cheap and quickly raised.",
          (TROOPS, 2, 10), needs=(1030,), resources=(0, 2000, 0, 0, 500), units=((2, 10),), image=("3", "ui_2")),
    Quest(3002, ARMY, "A Standing Army", "Have 50 Militia in your city.",
          "A city with no army is an open larder for its neighbours.", (TROOPS, 2, 50), needs=(3001,),
          resources=(0, 5000, 0, 0, 1000), items=((2, 2),), image=("3", "ui_2")),
    Quest(3003, ARMY, "Eyes on the Road", "Train 10 Scouts.", "Scouts ride ahead and report what they see.",
          (TROOPS, 3, 10), needs=(3001,), resources=(0, 3000, 0, 0, 1000), image=("3", "ui_3")),
    Quest(3004, ARMY, "Porters", "Train 10 Porters.", "Porters carry home what your marches gather.",
          (TROOPS, 1, 10), needs=(3001,), resources=(0, 2000, 1000, 0, 0), units=((1, 10),), image=("3", "ui_1")),
    Quest(4001, ARMY, "Sow the Caltrops", "Have 20 Caltrops on your wall.",
          "Open the Wall and build defences. Caltrops lame the horses of any raider.", (DEFENCES, 52, 20),
          needs=(1045,), resources=(0, 1000, 2000, 1000, 2000), image=("4", "ui_52")),
    Quest(5001, CITY, "A Full Granary", "Have 20,000 food in your city.",
          "Farms fill the granary by themselves. Build more of them, or raise them, and wait.", (STORE, FOOD, 20000),
          needs=(1010,), gems=5, image=("5", "icon_rec1")),
    Quest(6001, CITY, "Tax Income", "Collect 100 gold an hour in taxes.",
          "Taxes are paid by the people. More cottages bring more people, and so more gold.", (FIGURE, 0, 100),
          needs=(1006,), resources=(3000, 0, 0, 0, 0), image=("6", "icon_rec0")),
    Quest(6010, CITY, "Bread for All", "Produce 300 food an hour.",
          "Each Farm and each of its levels adds to the harvest.", (FIGURE, FOOD, 300), needs=(1010,),
          resources=(0, 3000, 1000, 0, 0), items=((2, 1),), image=("6", "icon_rec1")),
    Quest(6011, CITY, "Room to Grow", "Have room for 300 people.", "Cottages give your people somewhere to live.",
          (FIGURE, 9, 300), needs=(1006,), resources=(2000, 1000, 1000, 0, 0), image=("6", "icon_rec5")),
    Quest(7001, WORLD, "A Wild Land", "Conquer a wild land of level 1 or more.",
          "Tap a wild land on the world map and send an army. Each land you hold raises your city's production.",
          (WILDS, 0, 1), needs=(1040, 3001), resources=(2000, 2000, 2000, 2000, 2000), gems=20, image=("7", "quest_wilds")),
    Quest(999001, COURT, "Your Knights", "Have a knight in your Knights' Hall.",
          "Knights lead your marches and govern your city. Hire one in the Knights' Hall.", (SPECIAL, 0, 0),
          needs=(1050,), resources=(2000, 0, 0, 0, 0), image=("999", "quest_knight")),
    Quest(999002, COURT, "A Steward", "Appoint a knight to a post in the castle.",
          "Open the Castle, choose a post and appoint a knight to it. Each post lends its knight's skill to the city.",
          (SPECIAL, 0, 0), needs=(999001,), resources=(3000, 1000, 1000, 1000, 1000), image=("999", "quest_knight")),
    Quest(999010, COURT, "A Fair Tax", "Set the tax rate of your city to 20%.",
          "Open the Castle and its Overview, and set the tax to 20%: enough gold, and no grumbling.",
          (SPECIAL, 0, 0), needs=(1020,), resources=(2000, 0, 0, 0, 0), image=("999", "quest_court")),
    Quest(1082, WORLD, "Allies", "Join an alliance.",
          "Rulers who stand together are feared. Open the Embassy and join an alliance, or found your own.",
          (SPECIAL, 0, 0), needs=(1044,), gems=50, image=("999", "quest_alliance")),
]

# The chest that a level gives, to be opened at a later one.
LEVEL_CHESTS = {2: ((10020, 1),), 4: ((30001, 1),), 24: ((30002, 1),)}

QUESTS += [Quest(FIRST_LEVEL_QUEST + level, "Levels", f"Level {level}", f"Reach level {level}.",
                 f"Your renown has reached level {level}.", (SPECIAL, 0, level),
                 resources=(1000 * level, 1000 * level, 1000 * level, 500 * level, 500 * level), gems=5 * level,
                 items=LEVEL_CHESTS.get(level, ()) + ((1 if level < 10 else 2, 2),), image=("999", "quest_level"))
           for level in range(2, TOP_LEVEL + 1)]

# The quests whose claim earns an achievement of the phone's game service, with the achievement's id there.
ACHIEVEMENTS = {1020: 1, 1044: 2, 2011: 3, 3002: 4, 7001: 5, 1023: 6, 1082: 7, 1502: 8,
                FIRST_LEVEL_QUEST + 10: 9, FIRST_LEVEL_QUEST + 20: 10, FIRST_LEVEL_QUEST + TOP_LEVEL: 11}

STARTERS = [quest for quest in QUESTS if quest.id < FIRST_LEVEL_QUEST or quest.id > FIRST_LEVEL_QUEST + 200]
# The quest that the mission menu puts at the top: the first of these that is open. The cottage's and the farm's next
# level follow the first farm, as the first-time tutorial shows them done in turn.
RECOMMENDED = [1001, 1051, 1010, 1002, 1003, 1004, 1020, 1111, 2011, 1030, 3001, 1040, 7001, 1021, 1022, 1023, 1502]


def pairs(entries):
    return {f"a{index}": {"a0": id, "a1": count} for index, (id, count) in enumerate(entries)}


def row(quest):
    type_, subject, target = quest.goal
    resources = (tuple(quest.resources) + (0,) * 5)[:5]
    level = target if FIRST_LEVEL_QUEST < quest.id <= FIRST_LEVEL_QUEST + 200 else 0
    data = {"objective": {"a0": type_, "a1": subject, "a2": target},
            "reward": {"a0": {f"a{index}": amount for index, amount in enumerate(resources)},
                       "a1": pairs(quest.units), "a2": pairs(quest.items),
                       "a3": {"a0": quest.gems, "a1": quest.might, "a2": level}},
            "image": {"a0": quest.image[0], "a1": quest.image[1]}}
    if quest.needs:
        data["prerequisite"] = ",".join(str(id) for id in quest.needs)
    if quest.levelreq:
        data["levelreq"] = quest.levelreq
    return data
