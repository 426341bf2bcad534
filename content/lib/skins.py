"""Castle and march skins: the name and colours of each, and the few that the practice realm offers."""

# For the codes "A" to "Z" and "A1" to "L1": the end of the picture's name, the skin's name, and its hue.
CASTLES = list(zip(
    "96 97 98 95 94 93 92 91 90 89_1 88_1 87_1 86_1 85_1 84_1 83 82 81 80_1 79_1 78 77 76 75 74 73 72 71 70 69 68 67 66 "
    "65 64 63 62 61".split(),
    "Crimson Keep,Gilded Court,Greenwood Hall,Azure Spires,Violet Tower,Ember Hold,Rose Bower,Frost Citadel,Crown Jewel,"
    "Harvest Haunt,Twilight Manor,Spring Garden,Sand Castle,Champions' Arena,High Throne,Sea Watch,Moss Fort,Copper Roofs,"
    "Starlight Keep,Dragon Roost,Plum Palace,Jade Gate,Storm Bastion,Amber Hall,Heather Hold,Coral Towers,Raven Rock,"
    "Sun Court,Lake House,Thorn Castle,Cloud Keep,Wine Hall,Fern Lodge,Indigo Fort,Fox Den,Orchid Court,Pine Watch,"
    "Dawn Spires".split(","),
    (355, 45, 120, 210, 275, 20, 335, 190, 50, 28, 260, 310, 40, 10, 230, 180, 95, 25, 245, 0, 295, 155, 220, 35, 285, 8,
     250, 55, 200, 110, 205, 345, 130, 240, 18, 305, 145, 325)))
CASTLE_CODES = [chr(ord("A") + index % 26) + "1" * (index // 26) for index in range(len(CASTLES))]

# Code: its effects, as (type, percent).
OFFERED_CASTLES = {"A": [(8, 10)], "B": [(7, 25)], "C": [(10, 15), (9, 10)], "D": [(8, 5), (7, 10)], "H": [(9, 25)],
                   "I": [(8, 15), (10, 15)]}
# By id: name, emblem, backing and effects.
MARCHES = {1: ("Wolf Riders", "wolf-head", "grey", [(6, 5)]), 2: ("Eagle Guard", "eagle-emblem", "blue", [(8, 10)]),
           3: ("Dragon Host", "spiked-dragon-head", "red", [(6, 10), (5, 10)])}

TERMS = ((7, 120), (30, 400))  # Days, and their price in gems.
FIRST_CASTLE_ITEM, FIRST_MARCH_ITEM = 960, 90001


def grants(first_item, position):
    """The items of the skin at that position in its list, as (id, days, price)."""
    return [(first_item + position * len(TERMS) + step, *term) for step, term in enumerate(TERMS)]


def offered_castles():
    """Each as (code, picture number, name, effects, items)."""
    for position, (code, effects) in enumerate(OFFERED_CASTLES.items()):
        picture, name, _ = CASTLES[CASTLE_CODES.index(code)]
        yield code, int(picture.split("_")[0]), name, effects, grants(FIRST_CASTLE_ITEM, position)
