"""The terrain of the world: a byte per tile, row by row, with the kind in the high nibble and the level in the low."""
import random

from bake import write

SIDE = 800
BOG, GRASSLAND, LAKE, WOODS, HILLS, MOUNTAIN, PLAIN, CAMP = range(8)
HOME = 410  # of the first ruler; the others follow in a grid
PLOT, PLOTS_PER_ROW = 12, 30

# One easy target of each kind near the first city, and room for the computer's lords.
LANDMARKS = {
    (411, 408): (CAMP, 1), (408, 409): (CAMP, 4), (413, 407): (CAMP, 7), (409, 411): (PLAIN, 1), (409, 408): (WOODS, 1),
    (411, 410): (GRASSLAND, 1), (409, 412): (LAKE, 2), (410, 408): (HILLS, 2), (412, 407): (MOUNTAIN, 3),
    (411, 412): (HILLS, 1), (407, 409): (MOUNTAIN, 5), (412, 409): (PLAIN, 2), (412, 412): (BOG, 1),
    **{spot: (PLAIN, 1) for spot in [(408, 407), (398, 402), (412, 415), (419, 419), (407, 413), (417, 405)]},
}

dice = random.Random(7)


def field(cell):
    """Smooth noise from 0 to 1, as rows; features are about `cell` tiles wide."""
    knots = SIDE // cell + 2
    steps = [(at // cell, at % cell / cell) for at in range(SIDE)]
    lines = []
    for _ in range(knots):
        line = [dice.random() for _ in range(knots)]
        lines.append([line[i] + (line[i + 1] - line[i]) * t for i, t in steps])
    return [[a + (b - a) * t for a, b in zip(lines[i], lines[i + 1])] for i, t in steps]


def kind_of(height, damp):
    chance = dice.random()
    if chance < .05:
        return CAMP
    if chance < .2:
        return PLAIN
    height += dice.uniform(-.14, .14)
    damp += dice.uniform(-.2, .2)
    if height > .66:
        return MOUNTAIN if height > .77 else HILLS
    if height < .25:
        return LAKE if damp > .36 else BOG
    return WOODS if damp > .5 else GRASSLAND if damp > .32 else PLAIN


tiles = bytearray(kind_of(height, damp) << 4 | 1 + int(10 * dice.random() ** 1.3)
                  for heights, damps in zip(field(3), field(4)) for height, damp in zip(heights, damps))


def put(x, y, kind, level):
    tiles[(y - 1) * SIDE + x - 1] = kind << 4 | level


for plot in range(PLOTS_PER_ROW ** 2):
    for city in range(6):
        put(HOME + plot % PLOTS_PER_ROW * PLOT + city % 3 * 3, HOME + plot // PLOTS_PER_ROW * PLOT + city // 3 * 3, PLAIN, 1)
for spot, landmark in LANDMARKS.items():
    put(*spot, *landmark)

write("Data/worldMap.bytes", bytes(tiles))
