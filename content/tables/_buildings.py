"""Every kind of building: its price, what it needs, what it gives and how it is described.

Prices and times are those of level 1; buildings.py raises them along its curves.
"""
from dataclasses import dataclass, field
from typing import Callable

CASTLE, FARM, SAWMILL, QUARRY, MINE, HOUSE = range(6)
ACADEMY, BARRACKS, FORGE, WORKSHOP, STABLE, WALL = 11, 13, 15, 16, 17, 19
PEARL, AURALITE = 7, 8
REEDMERE, HOLLOWPEAKS = 99, 100
ORDINARY = (1, 2, 3, 4)
EVERYWHERE = (*ORDINARY, REEDMERE, HOLLOWPEAKS)
STAGE = 10  # Levels before the first prestige step, and between the steps.


@dataclass
class Kind:
    name: str
    short: str
    description: str
    cost: tuple  # Gold, food, lumber, stone, iron.
    seconds: int
    gives: str  # What a level gives. {0}, {1} and {2} are the effects named in `shown`, or else {0} is the level.
    effects: Callable = lambda level: {}
    shown: tuple = ()
    prestige: bool = False
    cities: tuple = EVERYWHERE
    needs: dict = field(default_factory=dict)  # Other buildings, before the first level.
    technology: int = 0  # Has to keep up from level 6 on.
    rarity: int = 0  # A race city's own resource, asked for from level 4 on.


def steps(level):
    """1, 3, 6, 10, ...: every level adds more than the one before."""
    return level * (level + 1) // 2


def producer(name, good, description, cost, effect, hourly=600, **more):
    return Kind(name, f"Produces {good}.", description, cost, 8,
                f"Employs {{0}} workers, produces {{1}} {good} an hour and stores {{2}}.",
                lambda n: {13: 10 * steps(n), effect: hourly * steps(n), 14: 20 * hourly * steps(n)},
                (13, effect, 14), prestige=True, **more)


def vault(name, description, good, effect, city):
    return Kind(name, f"Hides resources, gold and {good}.", description, (0, 60, 160, 120, 40), 14,
                f"Protects {{0}} of each resource, {{1}} gold and {{2}} {good}.",
                lambda n: {1: 5000 * steps(n), 19: 1000 * steps(n), effect: 500 * steps(n)}, (1, 19, effect),
                prestige=True, cities=(city,), rarity=PEARL if city == REEDMERE else AURALITE)


def museum(name, description, **more):
    return Kind(name, "Shows the treasures of your realm.", description, (150, 100, 200, 250, 60), 24,
                "Adds the renown of a level {0} collection to your might.", needs={CASTLE: 3}, **more)


def wall_room(level):
    """Room for the defences of each tier; a tier opens every other level."""
    room = {f"6_{tier}": 500 * steps(max(0, level - 2 * (tier - 1))) for tier in range(1, 5)}
    return {**room, 7: min(4, (level + 1) // 2)}


def troop_lists(level):
    """Which lists the barracks show: the low tiers, then the high ones too, and with prestige all four."""
    return {5: 1 if level < 5 else 3 if level < STAGE else 100}


KINDS = {
    CASTLE: Kind("Castle", "The seat of your rule.",
                 "The heart of the city. Its level sets how far your other buildings can rise, and how much land "
                 "you can farm and hold.", (60, 160, 240, 180, 60), 12,
                 "Opens {0} fields and lets the city hold up to {1} wilds.",
                 lambda n: {3: min(n, STAGE) + max(0, n - STAGE) // 5, 4: min(n, STAGE) * 3 + 10}, (4, 3),
                 prestige=True),
    FARM: producer("Farm", "food", "Grain for the builders and bread for the army. Troops eat every hour, so keep "
                   "your farms ahead of them.", (0, 30, 90, 40, 20), 9, technology=1),
    SAWMILL: producer("Sawmill", "lumber", "Turns the forest into beams and planks. Hardly anything is built "
                      "without them.", (0, 70, 40, 60, 30), 10, technology=2),
    QUARRY: producer("Quarry", "stone", "Cuts the blocks for walls, towers and the castle itself.",
                     (0, 70, 100, 30, 40), 11, technology=3),
    MINE: producer("Mine", "iron", "Digs the ore for tools, blades and armour.", (0, 80, 110, 70, 20), 12,
                   technology=4),
    HOUSE: Kind("Cottage", "Houses workers and recruits.",
                "More homes bring more people: hands for the fields, taxes for the treasury and recruits for the "
                "barracks.", (0, 50, 90, 40, 15), 8, "Houses {0} people and adds {1} to happiness.",
                lambda n: {2: 100 * steps(n), 16: max(0, n - STAGE) / 10}, (2, 16), prestige=True),
    6: Kind("Arena", "Entertains the people.", "Tournaments and feast days keep the people in good cheer.",
            (100, 120, 200, 260, 40), 20, "Adds the renown of a level {0} arena to your might."),
    7: Kind("Knights' Hall", "Home of your knights.",
            "Your knights live here. Give them posts in the city, or send them out at the head of an army.",
            (60, 80, 160, 120, 40), 14, "Lodges your knights in a level {0} hall, which adds to your might."),
    8: Kind("Embassy", "Receives the envoys of your allies.",
            "Envoys and allied troops are received here. You need an embassy to belong to an alliance.",
            (80, 60, 180, 140, 40), 16, "Receives allies in a level {0} embassy, which adds to your might.",
            needs={CASTLE: 2}),
    9: Kind("Storehouse", "Hides resources from raiders.",
            "Deep cellars and false floors. What lies here cannot be plundered, however the battle ends.",
            (0, 60, 160, 120, 40), 12, "Protects {0} each of food, lumber, stone and iron.",
            lambda n: {1: 5000 * steps(n)}, (1,), prestige=True, cities=ORDINARY),
    10: Kind("Market", "Draws traders to the city.", "Stalls, scales and the noise of bargaining.",
             (100, 100, 200, 120, 40), 18, "Adds the renown of a level {0} market to your might."),
    ACADEMY: Kind("Academy", "Researches new technologies.",
                  "Scholars look for better ways to farm, build and fight. What they find serves all your cities.",
                  (80, 60, 180, 120, 30), 15, "Allows research up to level {0}."),
    12: Kind("Rally Point", "Sends your armies out into the world.",
             "Armies gather here before they march. A larger field sends out more of them, and larger ones.",
             (0, 60, 140, 100, 30), 12, "Marches at a time: {0}, of up to {1} troops each.",
             lambda n: {15: n if n <= STAGE else STAGE + 1, 8: 10000 * n}, (15, 8), prestige=True),
    BARRACKS: Kind("Barracks", "Trains your troops.",
                   "Idle people become soldiers here. Higher levels open stronger troops, and every further "
                   "barracks speeds up training.", (0, 90, 160, 110, 60), 14,
                   "Trains the troops that need barracks of level {0} or less.", troop_lists, prestige=True),
    14: Kind("Watchtower", "Warns you of attacks.",
             "Lookouts watch the roads day and night, and sound the horn when an army turns your way.",
             (0, 50, 120, 200, 40), 16, "Keeps a level {0} watch over the roads to the city.", needs={WALL: 1}),
    FORGE: Kind("Blacksmith", "Forges arms for troops and defences.",
                "Hammers ring from dawn to dusk. The better troops and defences need what is made here.",
                (40, 60, 140, 120, 160), 18, "Arms the troops and defences that need a level {0} blacksmith.",
                lambda n: {17: 10 + 2 * n}, needs={MINE: 1}),
    WORKSHOP: Kind("Workshop", "Builds wagons and siege engines.",
                   "Carpenters and engineers put together wagons, rams and catapults.", (60, 60, 240, 120, 140), 22,
                   "Builds the engines that need a level {0} workshop.", needs={FORGE: 2}),
    STABLE: Kind("Stable", "Breeds the mounts of your cavalry.",
                 "Mounts are bred, broken and shod here. There is no cavalry without it.", (40, 200, 180, 80, 60), 20,
                 "Mounts the riders who need a level {0} stable.", needs={FARM: 2}),
    18: Kind("Relay Post", "Rests couriers and carters.",
             "Fresh horses and a warm meal for the couriers and carters who travel between friendly cities.",
             (40, 140, 180, 120, 60), 22, "Adds the renown of a level {0} post to your might.", needs={STABLE: 1}),
    WALL: Kind("Wall", "Carries the city's defences.",
               "The city's first defence. A higher wall has room for more traps and engines, and for better ones.",
               (0, 60, 100, 240, 50), 14, "Has room for {0} basic defences.", wall_room, ("6_1",), prestige=True),
    20: museum("Museum", "Relics from every corner of the world, dusted daily and shown to all who come.",
               cities=(1,)),
    23: producer("Pearl Boat", "pearls", "Divers bring up the pearls on which Reedmere's fortune rests.",
                 (0, 90, 200, 40, 50), 18, hourly=100, cities=(REEDMERE,)),
    24: museum("Hall of Tides", "Reedmere keeps its history here. At levels 8 and 10 it opens further moorings.",
               cities=(REEDMERE,), rarity=PEARL),
    25: vault("Stilt Store", "A store on stilts, far out in the reeds, where no raider finds the way.", "pearls", 20,
              REEDMERE),
    27: museum("Hall of Echoes", "Hollowpeaks keeps its history here. At levels 8 and 10 it opens further veins.",
               cities=(HOLLOWPEAKS,), rarity=AURALITE),
    28: vault("Deep Vault", "A chamber in the root of the mountain, behind a door of solid rock.", "auralite", 22,
              HOLLOWPEAKS),
    29: producer("Auralite Mine", "auralite", "Follows the glowing veins that run only under Hollowpeaks.",
                 (0, 90, 140, 120, 80), 21, hourly=100, cities=(HOLLOWPEAKS,)),
    30: Kind("Hospital", "Heals wounded troops.",
             "The wounded of all your cities are brought here. Those who find no bed are lost.",
             (80, 140, 160, 140, 60), 18, "Has beds for {0} wounded troops.", lambda n: {23: 2000 * steps(n)}, (23,),
             prestige=True, cities=EVERYWHERE),
}

# Landmarks, which have a name but no levels.
LANDMARKS = {22: "Guardian", 26: "Kingdom Gate", 99: "Guardian Statue"}
