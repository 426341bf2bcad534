"""The buildings that only Reedmere or only Hollowpeaks has."""
import math

from _buildings import building
from _iso import corners, tone
from _looks import GOLD, IRON
from _parts import DARK, WOOD

NACRE, SHELL, DEEP_SEA = "#fff4f8", "#f49ab4", "#1c86c4"
AURALITE, BRONZE, CRAG, SNOW = "#b46cf5", "#d8923a", "#6c7090", "#f2f6ff"


def pond(s):
    s.yard(s.look.water, 42)
    for u, v in ((-30, 34), (36, -26), (30, 34)):
        s.oval((u, v, 0), 5, 2.8, "#6fb44a", "#3f7a34")
    s.lay_floor()


def pearl(s, point, radius):
    s.glow(point, radius * 2.6, "#ffffff", .8)
    s.ball(point, radius, NACRE)


def arch(s, point, half, height, color):
    """An arch that faces the viewer."""
    bow = [(half * math.cos(i * math.pi / 10), height - half + half * math.sin(i * math.pi / 10)) for i in range(11)]
    s.cutout(point, [(-half, 0), (half, 0)] + bow, color)


@building(23)
def boat(s):
    length = s.by_tier(30, 38, 44)
    s.oval((0, 0, 0), length * 1.45, length * .7, "none", "#e6fbff", width=1.2, opacity=.5)
    deck = [(-length, 0), (-length * .6, -12), (length * .6, -12), (length + 6, 0), (length * .6, 12),
            (-length * .6, 12)]
    s.prism(deck, 0, 11, "#8a5a30", "logs", "#d2a660")
    s.line([(*p, 11) for p in deck + deck[:1]], GOLD if s.tier == 4 else s.look.banner, 2)
    if s.tier > 1:
        s.house(-length * .5, 0, 8, 7, 10, z=11, door=None)
    for u, tall in ((-4, s.by_tier(52, 62, 70)), (24, 50))[:1 + (s.tier > 2)]:
        s.beam((u, 0, 11), (u, 0, tall + 4), WOOD)
        for i in range(5):
            a, b = -17 + i * 6.8, -10.2 + i * 6.8
            s.face([(u + 6, a, 22), (u + 6, b, 22), (u + 1, b * .8, tall), (u + 1, a * .8, tall)],
                   s.look.banner if i % 2 else "#ffffff")
        s.flag(u, 0, tall + 2, GOLD, 10)
    s.lathe(length * .45, 6, [(5, 11), (7, 17)], SHELL)
    pearl(s, (length * .45, 6, 21), 4)


@building(24)
def hall_of_tides(s):
    """A pillared hall in a pool, crowned by an open scallop with its pearl."""
    pond(s)
    half, height = s.by_tier(22, 25, 27), s.by_tier(18, 24, 36, 40)
    if s.tier > 2:
        for u, v in ((-32, 26), (26, -32)):
            s.tower(u, v, 7, height + 8, DEEP_SEA, flag=s.tier == 4)
    s.block(0, 0, half + 5, half + 5, 0, 5, WOOD, "planks", top_surface="planks")
    s.walls(0, 0, half - 4, half - 4, 5, height, "plaster")
    for start in ((-half, half), (half, -half)):
        s.colonnade(start, (half, half), 4, 5, height, NACRE, 2.4)
    ridge = s.hip(0, 0, half, half, height + 5, DEEP_SEA, 15)
    hinge, reach = (0, 0, ridge - 7), s.by_tier(24, 28, 31, 34)
    for rib in sorted(range(-4, 5), key=lambda rib: -abs(rib)):
        rim = [(math.sin((rib + step) * .3) * reach * bulge, math.cos((rib + step) * .3) * reach * bulge)
               for step, bulge in ((-.5, .92), (-.25, 1), (.25, 1), (.5, .92))]
        s.cutout(hinge, [(0, 0)] + rim, tone(SHELL, .45 * (rib % 2)))
    pearl(s, (0, 0, ridge + 2), s.by_tier(6, 7, 8))


@building(25)
def stilt_store(s):
    """A hut high over the water, with a ladder and a hoist."""
    pond(s)
    floor, half = s.by_tier(22, 26, 30), s.by_tier(22, 25, 27)
    s.tree(-34, -30, "reeds", s.look.leaves[2], .9)
    back, right, front, left = corners(0, 0, half - 3, half - 3)
    for foot in (back, right, left, front):
        s.oval((*foot, 0), 6, 3, "none", "#e6fbff", opacity=.7)
        s.beam((*foot, 0), (*foot, floor), s.look.timber, 3.4)
    for start, end in ((left, front), (front, left), (right, front), (front, right)):
        s.beam((*start, 3), (*end, floor - 2), WOOD, 1.3)
    s.block(0, 0, half, half, floor, 3, WOOD, top_surface="planks")
    s.house(-4, -5, half - 9, half - 9, s.by_tier(16, 20, 30), "#7a5a30", "hip", floor + 3, kind="logs")
    for v in (-14, -3, 8)[:s.tier]:
        s.barrel(half - 6, v, floor + 3)
    s.emblem((half, half, floor - 1), "padlock", DEEP_SEA, 8.5)
    for u in (-12, -3):
        s.beam((u, half + 12, 0), (u, half, floor + 6), "#e6c283", 1.4)
    for rung in range(1, 7):
        v, z = half + 12 - rung * 12 / 7, rung * (floor + 6) / 7
        s.beam((-12, v, z), (-3, v, z), "#e6c283", 1)
    if s.tier > 1:
        s.beam((half - 12, -18, floor + 20), (half + 12, -18, floor + 26), WOOD, 2)
        s.line([(half + 11, -18, floor + 25), (half + 11, -18, 18)], DARK, .8)
        s.crate(half + 11, -18, 10)


@building(27)
def hall_of_echoes(s):
    """A stepped hall under a great bell, with its peal ringing out."""
    s.yard()
    z = 0
    for half in (32, 25, 21)[:s.by_tier(1, 2, 3)]:
        s.walls(0, 0, half, half, z, 17, "slabs", "u" if z == 0 else None, s.look.stone)
        s.block(0, 0, half + 2, half + 2, z + 15, 3, GOLD if s.tier == 4 else BRONZE, top=SNOW)
        z += 18
    size = s.by_tier(13, 15, 16)
    top = z + size * 2.7
    for ring in range(s.by_tier(2, 3)):
        reach = 31 + ring * 7
        for side in (-1, 1):
            wave = [(side * reach * math.cos(i * .12) / 2, reach * math.sin(i * .12)) for i in range(-4, 5)]
            s.line([(across, -across, top - size + up) for across, up in wave], "#39c4ea", 2.6 - ring * .5)
    for side in (-1, 1):
        s.block(side * 11.5, -side * 11.5, 2.6, 2.6, z, top - z, s.look.stone, "slabs")
    s.ball((0, 0, top - size * 2.55), 3.4, IRON)
    flare = ((1.15, 2), (.85, 1.6), (.72, .7), (.5, .3), (.1, .15))
    s.lathe(0, 0, [(size * wide, top - size * down) for wide, down in flare], GOLD)
    s.cutout((0, 0, top - 2), [(-30, 0), (30, 0), (24, 6), (0, 15), (-24, 6)], s.look.roof)


@building(28)
def deep_vault(s):
    """A round steel door in the face of a crag."""
    s.yard()
    if s.tier > 1:
        s.rock(10, -26, 16, CRAG, s.by_tier(0, 40, 56), cap=SNOW)
    if s.tier > 2:
        s.rock(-26, 10, 16, CRAG, 48, cap=SNOW)
    s.rock(-8, -8, 31, CRAG, s.by_tier(50, 60, 70, 76), cap=SNOW)
    radius = s.by_tier(16, 18, 20)
    door = 17, 17, radius + 3
    arch(s, (17, 17, 0), radius + 7, 2 * radius + 10, tone(s.look.stone, .3))
    s.oval(door, radius + 2.5, radius + 2.5, GOLD if s.tier == 4 else BRONZE, DARK)
    s.ball(door, radius - 1, "#aab4c6")
    for angle in (i * math.pi / 6 for i in range(12)):
        s.ball(door, 1.3, IRON, offset=(math.cos(angle) * (radius - 4), math.sin(angle) * (radius - 4)))
    s.glyph(door, "ship-wheel", radius * 1.3, GOLD, DARK)
    for u, v in ((2, 36), (36, 2))[:s.by_tier(1, 2)]:
        s.block(u, v, 5, 5, 0, 7, WOOD, "planks", GOLD)
        s.crystal(u, v, 7, 3.4, AURALITE)


@building(29)
def auralite_mine(s):
    """Crystals on a reef, and the derrick that lifts them."""
    s.glow((0, 0, 20), 62, AURALITE, .5)
    s.rock(0, 0, 32, "#5a5c78", 14)
    s.crane(16, -22, s.by_tier(46, 54, 62), AURALITE)
    size = s.by_tier(8, 10, 12, 14)
    for u, v, share, lean in ((-16, 6, .7, -.4), (-6, 0, 1, 0), (2, 16, .45, -.25), (10, 4, .55, .3)):
        s.crystal(u, v, 11, size * share, AURALITE, lean)
    s.block(26, 14, 9, 13, 2, 3, GOLD if s.tier == 4 else WOOD, top_surface="planks")
    s.person(27, 8, s.look.banner, z=5)
    if s.tier > 1:
        s.cart(26, 22, AURALITE)
