"""What is built on the world map: cities, camps, mines and the monuments of some city skins."""
import math

from _nature import boulder, clearing, fir, patch, peak, ring, shadow, GRASS
from lowpoly import Model

# A city is modelled in these three stand-in colours; a skin gives the real ones.
WALL, ROOF, TRIM = SLOTS = ("#ff0001", "#ff0002", "#ff0003")
WOOD, DARK, DIRT = "#8a5f34", "#2b2018", "#bfa06a"

SKINS = {
    1: ("#e9e2d2", "#3a72c0", "#f2b632"), 2: ("#a79d96", "#b5402c", "#e98a2a"),
    99: ("#fbf4dc", "#e5b02e", "#c8372d"), 100: ("#57536a", "#7b43b8", "#62e0d0"),
}


def tower(model, x, z, radius, height, style, pennant=False):
    """Style 1 is round with a tall roof, style 2 square with a low one."""
    shape = {"sides": 8} if style == 1 else {"sides": 4, "turn": 45}
    radius *= 1 if style == 1 else 1.25
    roof = radius * (2.6 if style == 1 else 1.5)
    model.lathe((x, 0, z), [(radius * 1.1, 0), (radius, height * .8), (radius * 1.15, height)], WALL, **shape)
    model.cone((x, height, z), radius * 1.3, roof, ROOF, **shape)
    if pennant:
        top = height + roof
        model.cylinder((x, top - .1, z), .025, .65, DARK, sides=3)
        model.face([(x, top + .2, z - .1), (x, top + .55, z + .1), (x + .42, top + .38, z - .42)], TRIM)


def house(model, x, z, turn=0, roof="#c9562f"):
    model.box((x, 0, z), (.68, .42, .46), "#f0dcae", turn).roof((x, .42, z), (.78, .32, .58), roof, turn)


def rampart(model, half, height, color):
    """In short lengths, each with its merlon; the gate is in the middle of the near side."""
    step = half * 2 / 7
    side = Model()
    for along in range(-3, 4):
        side.box((along * step, 0, -half), (step, height, .22), color)
        side.box((along * step, height, -half), (step * .5, .13, .22), color)
    for turn in range(0, 360, 90):
        model.add(side, turn=turn)
    model.box((0, 0, -half - .1), (.8, height + .3, .5), color).roof((0, height + .3, -half - .1), (.9, .25, .6), ROOF)
    model.box((0, 0, -half - .38), (.4, height, .05), "#4a2f1a")


def city(size, style):
    half = 1.25 + size * .12
    town = Model().face([(x * half, .1, z * half) for x, z in ((-1, -1), (-1, 1), (1, 1), (1, -1))], "#c9b985")
    town.face([(-.3, .06, -2.7), (-.24, .06, -half), (.24, .06, -half), (.3, .06, -2.7)], "#dcc596")
    rampart(town, half, .3 + size * .12, WALL)
    for x in (-half, half):
        for z in (-half, half):
            tower(town, x, z, .2 + size * .035, .5 + size * .2, style)
    keep = .7 + size * .25
    town.box((.15, 0, .35), (1.15, keep, 1.05), WALL)
    for across in (-.2, .15, .5):
        town.box((across, keep * .55, -.2), (.13, .24, .04), TRIM)
        town.box((-.45, keep * .55, across + .2), (.04, .24, .13), TRIM)
    tower(town, .15, .35, .36, keep + .35 + size * .15, style, pennant=True)
    for x, z in ((-.45, .9), (.75, -.2))[:2 if size > 1 else 0]:
        tower(town, x, z, .19, keep + .3, style, pennant=size == 3)
    for x, z, turn, roof in ((-.8, -.75, 0, ROOF), (.75, -.85, 0, "#c9562f"), (-.95, .3, 90, "#d8a43a")):
        house(town, x, z, turn, roof)
    return clearing("#567f38", 2.9).add(town, turn=-38)


def tent(model, x, z, radius, color):
    shadow(model, x, z, radius * 1.2, "#94784c")
    model.lathe((x, 0, z), [(radius, 0), (radius * .9, radius * .6)], "#e3cfa4", sides=7)
    model.cone((x, radius * .6, z), radius * 1.05, radius * 1.2, color, sides=7)
    model.box((x, 0, z - radius * .92), (radius * .45, radius * .62, .1), DARK)


def camp(size):
    model = clearing(DIRT, 2.7, size)
    radius, stakes = 1.55 + size * .14, 30
    for number, (x, _, z) in enumerate(ring(radius, stakes, .02, size)):
        if abs(number - stakes / 2) > (1, 8)[size == 1]:
            height = .45 + size * .12 + number % 3 * .06
            model.lathe((x, 0, z), [(.14, 0), (.14, height), (0, height + .26)], (WOOD, "#75502c")[number % 2], sides=4)
    tent(model, -.1, .65, .6 + size * .07, "#a5352a")
    for x, z, color in ((-1, -.45, "#7d5535"), (1, -.35, "#b9843f"))[:1 + (size > 1)]:
        tent(model, x, z, .46, color)
    model.disc((.1, .1, -.85), .3, "#4a3a2c").cone((.1, .1, -.85), .19, .5, "#ff9a24", sides=5)
    model.cylinder((1, 0, .6), .04, 2, DARK, sides=4)
    model.face([(1, 1.45, .45), (1, 2, .65), (1.7, 1.95, .65), (1.5, 1.7, .55), (1.7, 1.45, .45)], "#c22f26")
    for x in (-1.35, 1.35)[:2 * (size == 3)]:
        model.box((x, 0, -1.4), (.5, 1.2, .5), WOOD, taper=(.8, .8)).cone((x, 1.2, -1.4), .5, .5, "#3b302a", sides=4, turn=45)
    return model


def mine(rich, full):
    model = clearing("#a99468", 2.6)
    # A rich mine is a gold cavern and shows gold; a poor one is an iron cavern and shows grey-blue ore.
    stone, ore = ("#6f6a80", "#ffcf3d") if rich else ("#a08463", "#b9cde0")
    peak(model, 0, .7, 1.85, 2.2, 5, stone)
    peak(model, 1.35, .2, .95, 1.2, 6, stone)
    model.box((0, 0, -.75), (.95, .85, .8), DARK, top=stone)
    for x in (-.52, .52):
        model.box((x, 0, -1.2), (.17, .9, .17), WOOD)
        model.box((x * .42, .03, -1.75), (.06, .06, 1.2), "#4d4a48")
    model.box((0, .9, -1.2), (1.4, .18, .26), "#a87843")
    model.box((0, .12, -1.9), (.46, .3, .5), WOOD, top=DARK, taper=(1.25, 1.2))
    if full:
        boulder(model, 0, -1.9, .24, ore, .4)
    seams = ((-1.4, -.9, .95), (-1.75, -.55, .6), (-1.1, -1.3, .5), (1.3, -1.05, .8), (1.65, -.8, .5))
    for x, z, height in seams[:5 if full else 1]:
        height *= 1 if full else .5
        model.lathe((x, 0, z), [(.14, 0), (.24, height * .65), (0, height)], ore, sides=5)
    return model


def stronghold(size):
    model = city(min(size, 3), 1)
    for x, _, z in ring(2.25, 2 + size, 0, 0):
        tower(model, x, z, .26, .9 + size * .2, 2, pennant=True)
    return model


def lathed(*pieces):
    model = Model()
    for profile, color in pieces:
        model.lathe((0, 0, 0), profile, color, sides=10)
    return model


def arena(stone):
    model = Model().cylinder((0, 0, 0), 1.7, .25, stone, sides=14, top="#e6cf96")
    for number, (x, _, z) in enumerate(ring(1.6, 14, 0, 0)):
        turn, storeys = number * 360 / 14, 2 if z > -.8 else 1
        for storey in range(storeys):
            model.box((x, .25 + storey * .75, z), (.3, .55, .3), stone, turn)
            model.box((x, .8 + storey * .75, z), (.8, .2, .36), stone, turn)
    return model


def ship():
    model = Model().box((0, .1, 0), (2.6, .7, .9), "#6b4426", top="#b98a50", taper=(1.35, 1.4))
    for x, height in ((-.7, 2.2), (.6, 2.7)):
        model.cylinder((x, .8, 0), .06, height, DARK, sides=4).box((x, 1.3, -.1), (1.2, height - .8, .06), "#f6eedb", taper=(.6, 1))
    return patch(model, [(1.9, "#4b9dd0"), (2.2, "#dccb92")], 5)


def yule_tree():
    model = patch(Model(), [(1.7, "#f4f6f8"), (2.4, GRASS)], 5)
    fir(model, 0, 0, 2.1, .01)
    for turn in range(12):
        reach = 1.15 - turn * .07
        boulder(model, reach * math.sin(turn * 2.2), reach * math.cos(turn * 2.2), .16, ("#e0392d", "#ffd24a")[turn % 2], .6 + turn * .22)
    return model


def gourd(color):
    return lathed(([(.9, 0), (1.5, .6), (1.5, 1.3), (.9, 1.9), (.2, 1.85)], color), ([(.2, 1.8), (.12, 2.4)], "#4f7a2c"))


def throne():
    model = lathed(([(2, 0), (2, .25)], "#d9d2c2"), ([(1.5, .25), (1.5, .5)], "#b3312a"))
    model.box((0, .5, 0), (1.4, .6, 1.2), "#e5b02e", top="#b3312a").box((0, .5, .65), (1.5, 2.6, .3), "#e5b02e", taper=(.5, 1))
    return model.box((-.8, .5, 0), (.25, 1, 1.2), "#e5b02e").box((.8, .5, 0), (.25, 1, 1.2), "#e5b02e")


# The skins that replace the city's model, by skin number.
MONUMENTS = {
    61: lambda: gourd("#e2b545"), 62: lambda: gourd("#ea7a1e"), 64: ship, 65: yule_tree,
    63: lambda: lathed(([(1.9, 0), (1.9, .15)], "#2f8a44"), ([(1.05, .15), (1.1, .65)], "#e5b02e"),
                       ([(1.08, .65), (1.3, 2.2)], "#2f8a44")),
    72: lambda: lathed(([(1.3, 0), (1.3, .3)], WOOD), ([(1, .3), (.9, .9), (.15, 1.6)], "#ecd088"),
                       ([(.15, 1.6), (.9, 2.3), (1, 2.9)], "#bfe3ee"), ([(1.15, 2.9), (1.15, 3.1)], WOOD)),
    75: lambda: arena("#e4d6b4"), 78: lambda: arena("#d9a85c"), 84: throne, 85: lambda: arena("#9a6a58"),
}
