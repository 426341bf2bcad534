"""The land of the world map. A tile is 5 by 5 around the origin; `size` is its level group, 1 to 3."""
import math
import random

from lowpoly import Model

GRASS = "#6ea243"
SHADE = "#4b7c35"
FIRS = ("#2f7446", "#38834c", "#2a6843", "#468f4e")
CROWNS = ("#5ca844", "#77b548", "#d9a53a")
ROCK = "#948d84"


def ring(radius, sides, roughness, seed, at=(0, 0), height=0.0):
    dice = random.Random(seed)
    radii = [radius * (1 + dice.uniform(-roughness, roughness)) for _ in range(sides)]
    return [(at[0] + r * math.sin(math.tau * i / sides), height, at[1] + r * math.cos(math.tau * i / sides))
            for i, r in enumerate(radii)]


def patch(model, stops, layer, at=(0, 0), sides=14, roughness=.08, seed=0):
    """Paints the ground in rings of (radius, colour), from the middle out. A higher layer covers a lower."""
    rings = [(ring(radius, sides, roughness, seed, at, layer * .015), color) for radius, color in stops]
    model.face(*rings[0])
    for (inner, inside), (outer, outside) in zip(rings, rings[1:]):
        for i in range(sides):
            model.face([outer[i - 1], outer[i], inner[i], inner[i - 1]], [outside, outside, inside, inside])
    return model


def clearing(color, radius=2.4, seed=0):
    """A model that starts with a patch of ground that fades into the grass."""
    return patch(Model(), [(radius * .6, color), (radius, GRASS)], 1, seed=seed)


def shadow(model, x, z, radius, color=SHADE):
    model.face(ring(radius, 8, 0, 0, (x + radius * .15, z), .09), color)


def scatter(count, reach, gap, seed, clear=0.0):
    """Up to `count` points, no nearer to each other than `gap`, nor to the middle than `clear`."""
    dice, points = random.Random(seed), []
    for _ in range(400):
        point = dice.uniform(-reach, reach), dice.uniform(-reach, reach)
        if len(points) < count and math.hypot(*point) >= clear and all(math.dist(point, p) > gap for p in points):
            points.append(point)
    return points


def fir(model, x, z, scale=1.0, y=0.0):
    dice = random.Random(f"{x}{z}")
    color, turn = dice.choice(FIRS), dice.uniform(0, 60)
    scale *= dice.uniform(.85, 1.2)
    if not y:
        shadow(model, x, z, .6 * scale)
    for radius, base, height in ((.56, .2, 1.0), (.43, .7, .9), (.29, 1.15, .8)):
        model.cone((x, y + base * scale, z), radius * scale, height * scale, color, sides=6, turn=turn)


def oak(model, x, z, scale=1.0, color=CROWNS[0]):
    shadow(model, x, z, .72 * scale)
    model.cylinder((x, 0, z), .1 * scale, .7 * scale, "#6b4a2a", sides=4)
    crown = [(r * scale, h * scale) for r, h in ((.3, .55), (.66, .9), (.58, 1.35), (.24, 1.62))]
    model.lathe((x, 0, z), crown, color, sides=7, roughness=.12, seed=int(x * 99))


def boulder(model, x, z, size, color=ROCK, y=0.0):
    model.lathe((x, y, z), [(size, 0), (size * .85, size * .6), (size * .4, size)], color, sides=5, roughness=.2,
                seed=int(x * 77 + z * 13))


def tuft(model, x, z, color, height=.35):
    for dx, dz in ((-.1, 0), (.1, .03), (0, -.1)):
        model.cone((x + dx, 0, z + dz), .07, height, color, sides=3)


def peak(model, x, z, radius, height, seed, color=ROCK, cap="#f4f6f8"):
    """A crag of triangular facets, with snow on top if it is high."""
    sides, dice = 7, random.Random(seed)
    rings = [[(a, h * height + (dice.uniform(-.07, .07) * height if h else 0), b)
              for a, _, b in ring(radius * r, sides, .17, seed * 7 + level, (x, z))]
             for level, (r, h) in enumerate(((1, 0), (.66, .33), (.33, .66)))]
    for low, high, paint in zip(rings, rings[1:], ("#85866c" if color == ROCK else color, color)):
        for i in range(sides):
            model.face([low[i - 1], low[i], high[i]], paint).face([low[i - 1], high[i], high[i - 1]], color)
    for i in range(sides):
        model.face([rings[-1][i - 1], rings[-1][i], (x, height, z)], cap if height > 2.3 else color)


def plain(size):
    model = clearing("#7eab49", 2.5, size)
    for x, z in scatter(4 + size, 2, .9, 50 + size):
        tuft(model, x, z, "#b3cc62")
    (x, z), *stones = scatter(1 + size, 1.9, 1.5, 60 + size, clear=1.5)
    oak(model, x, z, .35 + size * .13)
    for x, z in stones:
        boulder(model, x, z, .24, "#b5ad9f")
    return model


def grassland(size):
    model = clearing("#8fc04e", seed=size)
    for number, (x, z) in enumerate(scatter(14, 2, .6, 10 + size, clear=1.4)):
        model.cone((x, .05, z), .1, .12, ("#fff6dc", "#f3cf46", "#e9788a")[number % 3], sides=5)
    for x, z, rows in ((-.5, -.5, 5), (1.1, .6, 3), (-.7, 1.3, 3))[:size]:
        field = Model().box((0, 0, 0), (1.6, .1, rows * .3 + .1), "#a9772f")
        for row in range(rows):
            field.box((0, .1, (row - (rows - 1) / 2) * .3), (1.48, .2, .25), "#dcae3c", top="#f2d060", taper=(1, .5))
        model.add(field, (x, 0, z), turn=20)
    shadow(model, 1.3, -1.1, .45)
    model.lathe((1.3, 0, -1.1), [(.34, 0), (.36, .3), (.2, .58), (0, .72)], "#e6c25a", sides=7)
    if size < 3:
        oak(model, -1.5, 1.6, .85, CROWNS[size])
    return model


def lake(size):
    """The water lies above the shore, so that neighbouring lakes run together."""
    reach = 2.15 + size * .22
    model = patch(Model(), [(reach + .22, "#dccb92"), (reach + .45, GRASS)], 2, sides=18, roughness=.06, seed=size)
    patch(model, [(reach * .4, "#3886c0"), (reach * .8, "#4b9dd0"), (reach, "#66b6dc")], 7, sides=18, roughness=.06,
          seed=size)
    for x, z in scatter(4, reach * .5, .8, size):
        model.face([(x - .3, .13, z), (x, .13, z + .05), (x + .3, .13, z), (x, .13, z - .05)], "#c5e6f5")
    for x, z in ((-.9, -1.4), (-1.25, -1.1), (1.4, .9))[:size]:
        model.disc((x, .14, z), .17, "#5fae52", sides=6)
    return model


def bog():
    model = clearing("#5b6f3a", 2.7)
    for number, (x, z) in enumerate(scatter(5, 1.4, 1.2, 3)):
        patch(model, [(.5, "#3f6660"), (.68, "#4a5733")], 2 + number, (x, z), sides=8, roughness=.25, seed=number)
    for x, z in scatter(9, 1.9, .8, 4):
        tuft(model, x, z, "#a5a455", .65)
    model.lathe((.9, 0, 1), [(.2, 0), (.11, .5), (.03, 1.6)], "#54432f", sides=5)
    for turn, height in ((20, .7), (200, 1.0)):
        model.add(Model().face([(0, 0, 0), (0, .2, 0), (.7, .55, 0)], "#54432f"), (.9, height, 1), turn)
    return model


def woods(size):
    model = clearing("#56893a", 2.8, size)
    for number, (x, z) in enumerate(scatter(6 + size * 4, 2.0, .92, 20 + size)):
        if number % 6 == 4:
            oak(model, x, z, .95, CROWNS[(size + number // 6) % 3])
        else:
            fir(model, x, z, .92 + size * .08)
    return model


def hills(size):
    model = clearing("#5f943d", 2.7, size)
    mounds = ((-.6, .5, 1.7, .8 + size * .22), (1.1, -.7, 1.25, .6 + size * .12), (-1.2, -1.3, .95, .65))
    for number, (x, z, radius, height) in enumerate(mounds[:size + 1]):
        profile = [(radius, 0), (radius * .78, height * .52), (radius * .46, height * .9), (radius * .15, height)]
        model.lathe((x, 0, z), profile, ("#97b552", "#a8b85a", "#88ae4e")[number], sides=9, roughness=.09,
                    seed=size + number)
    boulder(model, -.5, .4, .2 + size * .09, "#b5ad9f", mounds[0][3] * .9)
    for x, z, stone in ((.3, -1.9, .3), (1.9, .6, .36), (-2, -.4, .25))[:size + 1]:
        boulder(model, x, z, stone, "#b5ad9f")
    fir(model, 1.4, 1.7, .8)
    return model


def mountain(size):
    model = clearing("#647f47", 2.9, size)
    peak(model, -.1, .3, 1.8 + size * .13, 2.3 + size * .55, size)
    peak(model, 1.3, -.9, 1.2, 1.3 + size * .4, size + 10)
    peak(model, -1.3, -1, 1.05, 1.0 + size * .3, size + 20)
    fir(model, .1, -2.1, .65)
    fir(model, 1.9, 1.7, .75)
    return model


LANDS = {10: grassland, 11: lake, 20: woods, 30: hills, 40: mountain, 50: plain}
