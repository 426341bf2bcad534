"""One drawing for each type of building. A plot reaches 40 units from its middle; the palace's reaches 90."""
import math

from _iso import corners, mix, tone
from _looks import FIRE, GOLD, GREEN, IRON, ORANGE, PURPLE, RED, SLATE, STRAW, TEAL
from _parts import DARK, WOOD

AURA = "#5fe6ff"

DRAWINGS = {}


def building(*types):
    def register(draw):
        DRAWINGS.update(dict.fromkeys(types, draw))
        return draw
    return register


@building(0)
def palace(s):
    tier, stone = s.tier, s.look.stone
    crown = GOLD if tier == 4 else None
    s.block(0, 0, 84, 84, -3, 3, s.look.paving, top_surface="slabs")
    s.lay_floor()
    reach, wall, turret = s.by_tier(52, 58, 62), s.by_tier(32, 42, 50, 54), s.by_tier(15, 18, 20)
    s.block(0, 0, reach + 12, reach + 12, 0, 7, stone, s.look.masonry, s.look.paving, "slabs")
    corner = lambda u, v: s.tower(u * reach, v * reach, turret, wall + s.by_tier(14, 26, 30), z=7, flag=True)
    corner(-1, -1)
    corner(1, -1)
    corner(-1, 1)
    deck = s.keep(0, 0, reach - 6, reach - 6, wall, 7)
    if tier > 1:
        s.tower(-22, -22, s.by_tier(0, 19, 22), s.by_tier(0, 84, 104, 108), crown, z=deck, flag=True)
    if tier > 2:
        s.tower(22, -30, 11, 76, z=deck, flag=tier > 3)
        s.tower(-30, 22, 11, 76, z=deck, flag=tier > 3)
    ridge = s.house(2, 2, 28, 28, s.by_tier(24, 38, 42), crown, axis="hip", z=deck,
                    kind="plaster" if tier > 1 else None)
    s.flag(2, 2, ridge - 1, GOLD, 20)
    for along in (-30, 30):
        s.banner(along, reach - 6, wall + 4, "u", length=22)
        s.banner(reach - 6, along, wall + 4, "v", length=22)
    for side, place in (("u", lambda a, b: (a, b)), ("v", lambda a, b: (b, a))):
        s.house(*place(0, reach), *place(13, 9), 32, axis="v" if side == "u" else "u", z=7, kind=s.look.masonry,
                door=None)
        s.door(*place(0, reach + 9), 7, side, 9.5, 26)
        for step in range(3):
            s.block(*place(0, reach + 14 + step * 4), *place(13, 2), 0, 6 - step * 2, tone(stone, .2))
    s.tower(reach - 4, reach - 4, turret, wall + 8, False if tier < 3 else None, z=7)
    for u, v in ((-24, 80), (24, 80), (80, -24), (80, 24)):
        s.person(u, v, s.look.banner, helmet=True)


@building(1)
def farm(s):
    s.yard("#8a6236", 44)
    if s.tier > 1:
        top = s.by_tier(0, 36, 46, 52)
        s.lathe(-27, -27, [(17, 0), (11, top)], s.look.plaster, 8)
        s.door(-20, -17, 0, "front", 4, 12)
        s.cone(-27, -27, 14, top, s.roof_color(RED), 16)
        for angle in (.5 + i * math.pi / 2 for i in range(4)):
            sail = lambda out, wide: (-25 + out * math.cos(angle) - wide * math.sin(angle), -14,
                                      top - 2 + 1.15 * (out * math.sin(angle) + wide * math.cos(angle)))
            s.face([sail(6, 0), sail(27, 0), sail(27, 8), sail(6, 6)], "#fffaf0", "tiles")
            s.beam(sail(0, 0), sail(28, 0), WOOD, 1.2)
    if s.tier != 2:
        s.house(18, -28, 16, 11, 16, STRAW if s.tier < 3 else RED)
    else:
        s.dome(16, -28, 12, 0, STRAW)
    for row in range(7):
        v, leafy = -6 + row * 7.2, row > 4 and s.tier > 1
        if leafy:
            for u in range(-36, 40, 9):
                s.ball((u, v, 2), 3.8, "#f08a2a" if s.tier > 2 and row == 6 else "#66b23e", .85)
            continue
        s.block(0, v, 39, 2, 0, 6, "#e0b23c", "thatch", "#f7d968")
        for u in range(-37, 40, 5):
            s.line([(u, v, 5), (u + 1, v, 10 + s.random.random() * 2)], "#ffe98f", 1.5)


@building(2)
def sawmill(s):
    s.yard("#b99560", 44)
    s.tree(-32, -30, s.look.trees[0], s.look.leaves[0], .8)
    if s.tier > 2:
        s.tree(-34, 12, s.look.trees[1], s.look.leaves[1], .65)
    s.house(4, -20, s.by_tier(17, 22, 24), 14, s.by_tier(18, 22, 34), GREEN, kind="logs")
    if s.tier > 1:
        s.wheel(s.by_tier(0, 30, 32), -18, 16, 14, "v", spokes=10)
    s.block(-10, 12, 16, 4, 0, 7, WOOD, "planks")
    s.shape([(-10 + math.cos(i * math.pi / 12) * (10 - i % 2 * 2.5), 12,
              8 + math.sin(i * math.pi / 12) * (12 - i % 2 * 3))
             for i in range(13)], "#e4e9f0", IRON)
    s.logs(-16, 32, 2, 14)
    s.logs(26, 24, s.by_tier(2, 3, 4))


@building(3)
def quarry(s):
    s.yard("#b5ad9c", 44)
    pale = "#dcd8cc"
    s.rock(-20, -22, 25, "#a9a69e", s.by_tier(34, 44, 54))
    s.rock(14, -28, 17, "#b8b4a8", s.by_tier(20, 30, 36))
    for step in range(3):
        s.block(-14, -4 + step * 9, 22 - step * 3, 5, 0, 22 - step * 7, pale, "slabs")
    if s.tier > 1:
        s.crane(30, -12, s.by_tier(0, 42, 52), pale)
    if s.tier > 2:
        s.house(-28, 30, 10, 8, 15, SLATE)
    for u, v, z in ((16, 26, 0), (28, 26, 0), (22, 26, 9), (30, 37, 0), (4, 36, 0))[:s.by_tier(3, 4, 5)]:
        s.block(u, v, 5, 5, z, 9, pale)
    if s.tier == 4:
        s.flag(-20, -22, 52)


@building(4)
def mine(s):
    s.yard("#7d6a58", 44)
    crag = "#7a6f72"
    s.rock(12, -26, 18, crag, s.by_tier(24, 34))
    s.rock(-12, -12, 30, crag, s.by_tier(42, 52, 60))
    s.opening(-8, 16, 0, "u", 9, 20, DARK)
    for start, end in (((-18, 17, 0), (-18, 17, 22)), ((2, 17, 0), (2, 17, 22)), ((-21, 17, 22), (5, 17, 22))):
        s.beam(start, end, WOOD, 3.2)
    s.glow((4, 19, 17), 9, FIRE, .9)
    for v in range(19, 44, 5):
        s.line([(-14, v, 0), (-2, v, 0)], "#5a3c22", 1.6)
    for u in (-12, -4):
        s.line([(u, 16, 0), (u, 43, 0)], "#c9ced8", 1)
    s.cart(-8, 32, "#8fa8cc")
    if s.tier > 1:
        for v in (-8, 8):
            s.beam((32, v, 0), (32, 0, 40), WOOD, 2.2)
        s.wheel(33, 0, 40, 8, "v", GOLD if s.tier == 4 else IRON)
    if s.tier > 2:
        s.lathe(28, 26, [(12, 0), (10, 12), (6, 26)], s.look.stone, 5, DARK)
        s.fire(32, 33, 1, .8)
        s.chimneys.append((28, 26, 26))
    else:
        s.rock(26, 26, 10, "#7f96b8")


@building(5)
def cottage(s):
    s.yard(tone(s.look.lawn, .1))
    s.tree(-28, -28, s.look.trees[2], s.look.leaves[2], .6)
    if s.tier > 2:
        s.tower(20, -22, 11, 50, ORANGE, flag=s.tier > 3)
    s.house(-2, -4, s.by_tier(20, 24), 15, s.by_tier(19, 22, 36), STRAW if s.tier == 1 else ORANGE, chimney=True)
    if s.tier > 1:
        s.house(12, 19, 10, 9, 19, ORANGE, "v")
    for u in (-28, -18):
        s.bush(u, 25, 4.5, s.look.blossoms[2])
    s.fence((-36, 36), (-4, 36), color="#f5ecd6")
    s.fence((36, -20), (36, 36), (22, 36), color="#f5ecd6")


@building(6)
def arena(s):
    s.yard()
    radius, height = s.by_tier(44, 48, 50), s.by_tier(13, 20, 34)
    wall = WOOD if s.tier == 1 else s.look.stone
    s.lathe(0, 0, [(radius, 0), (radius, height)], wall, 7, GOLD if s.tier == 4 else None)
    for step, color in enumerate((tone(wall, -.3), RED, tone(wall, -.1), "#3672c4", "#ecd39a")):
        reach = radius - 4 - step * 3.6
        s.oval((0, 0, height - step * .9), reach, reach * .6, color, tone(wall, -.45))
    around = lambda angle, reach: (math.cos(angle) * reach * .707, math.sin(angle) * reach * .707)
    for z in range(0, height - 10, 16):
        for i in range(-3, 4):
            s.opening(*around(math.pi / 4 + i * .4, radius), z + 1, "front", 4.2 - abs(i) * .6, 9, DARK)
    s.person(-7, 5, RED, helmet=True, z=height - 7)
    s.person(7, -7, "#3672c4", helmet=True, z=height - 7)
    for i in range(s.by_tier(2, 4, 5)):
        s.flag(*around(math.pi * (.75 + i / s.by_tier(1, 3, 4)), radius - 2), height, (RED, GOLD)[i % 2], 20)


@building(30)
def hospital(s):
    if s.look.name == "qh":
        return altar(s)
    s.yard()
    height = s.by_tier(20, 24, 36)
    if s.tier > 1:
        s.lathe(-18, -22, [(14, 0), (14, height + 24)], "#fbf6ea", 8)
        s.dome(-18, -22, 15, height + 24, GOLD if s.tier == 4 else "#58bf94")
    s.house(0, -6, 30, 13, height, "#58bf94", kind="plaster", door=None)
    s.house(0, 15, 11, 10, height, "#58bf94", "v", kind="plaster")
    s.emblem((0, 26, height + 4), "hearts", RED)
    s.block(-26, 26, 6, 10, 0, 3, WOOD, top="#66b23e")
    s.tent(28, 26, 11, "#f4f0e6")


@building(7)
def knights_hall(s):
    s.yard()
    height = s.by_tier(22, 28, 38)
    if s.tier > 1:
        s.tower(-22, -26, 12, height + 26, flag=True)
    if s.tier > 2:
        s.tower(22, -26, 12, height + 26, flag=True)
    s.house(0, -2, 19, 27, height, None, "v")
    s.emblem((0, 27, height + 7), "visored-helm", "#2c4f9c", 9.5)
    for u in (-14, 14):
        s.banner(u, 25.5, height - 3, "u", GOLD, 11)
    s.block(30, 28, 5, 5, 0, 8, s.look.stone)
    s.glyph((30, 28, 19), "chess-knight", 24, "#e8e4da", DARK)


@building(8)
def embassy(s):
    s.yard()
    height = s.by_tier(20, 26, 36)
    s.walls(-4, -4, 24, 24, 0, height, "plaster")
    s.block(-4, -4, 26, 26, height, 4, s.look.stone)
    s.lathe(-4, -4, [(22, height + 4), (22, height + s.by_tier(6, 14))], s.look.plaster, 5)
    top = s.dome(-4, -4, 23, height + s.by_tier(6, 14), GOLD if s.tier > 2 else "#e0a040")
    s.flag(-4, -4, top)
    for (u, v), color in zip(((-30, 34), (34, -30), (-8, 36), (36, -8), (34, 34)),
                             (RED, "#3672c4", GREEN, PURPLE, GOLD)):
        s.flag(u, v, 0, color, s.by_tier(26, 32))


@building(9)
def storehouse(s):
    s.yard()
    for u, tall in ((-22, 46), (4, 38))[:s.tier - 1]:
        s.lathe(u, -26, [(15, 0), (15, tall + s.tier * 3)], mix(WOOD, s.look.plaster, .6), 7)
        s.dome(u, -26, 16, tall + s.tier * 3, s.roof_color("#96602e"))
    s.house(-6, 4, 21, 20, s.by_tier(20, 24), "#96602e", "v", kind="planks", door=None)
    s.door(-6, 24, 0, "u", 11, 19)
    s.crate(28, -2, half=5)
    s.crate(28, 10, half=5)
    s.crate(28, 4, 10)
    for u, v in ((30, 24), (22, 32), (32, 34)):
        s.barrel(u, v)
    for u in (-30, -23):
        s.ball((u, 32, 4), 5, "#e8d6a6")


@building(10)
def market(s):
    s.yard(s.look.paving)
    if s.tier > 1:
        top = s.house(-18, -20, 16, 16, s.by_tier(0, 24, 40), "#e0a62c", "hip")
        s.emblem((-18, -20, top + 6), "two-coins", "#b87818")
    else:
        s.stall(-18, -18, GOLD, "#8450c0")
    s.stall(22, -14, "#3672c4", GOLD)
    s.stall(-20, 22, GREEN, "#f08a2a")
    s.stall(18, 22, RED, "#8fd04a")
    s.barrel(37, 6)
    s.person(0, 37, PURPLE)


@building(11)
def academy(s):
    s.yard()
    top = s.by_tier(44, 58, 70, 76)
    s.lathe(-14, -16, [(21, 0), (19, top)], s.look.stone, 7)
    s.window(-6, -5, top - 14, "front")
    s.lathe(-14, -16, [(20, top - 3), (23, top)], GOLD)
    s.dome(-14, -16, 20, top, PURPLE)
    s.beam((-8, -20, top + 12), (4, -32, top + 28), GOLD, 4.5)
    if s.tier > 2:
        s.tower(24, -22, 8, 48, PURPLE)
    s.house(4, 14, 25, 13, s.by_tier(19, 22, 26), PURPLE)
    s.emblem((30, 14, s.by_tier(23, 26, 30)), "open-book", "#4a2c88")
    s.glow((-28, 32, 16), 14, AURA)
    s.lathe(-28, 32, [(4, 0), (2, 11)], s.look.stone)
    s.ball((-28, 32, 16), 5, AURA)


@building(12)
def rally_point(s):
    s.yard(s.look.earth)
    s.tent(-18, -18, s.by_tier(20, 24, 27), GOLD if s.tier == 4 else RED)
    if s.tier > 1:
        s.tent(22, -22, 14, "#3672c4")
    if s.tier > 2:
        s.tent(-24, 22, 14, "#3672c4")
    s.beam((10, 8, 0), (10, 8, 62), WOOD, 2)
    s.cutout((10, 8, 61), [(0, 0), (26, -2), (20, -10), (26, -19), (0, -18)], s.look.banner)
    s.glyph((15, 3, 51), "hunting-horn", 14, GOLD)
    s.oval((12, 28, 0), 8, 4.6, DARK, s.look.stone, width=2.4)
    s.fire(12, 28, 0)
    for v in range(0, 10 * s.tier, 10):
        s.person(33, v, s.look.banner, helmet=True)


@building(13)
def barracks(s):
    s.yard("#c4a26a")
    if s.tier > 1:
        s.keep(-24, -22, 13, 13, s.by_tier(0, 44, 56))
        s.flag(-24, -22, s.by_tier(0, 47, 59), RED, 20)
    s.house(s.by_tier(0, 12), -20, s.by_tier(30, 22), 13, s.by_tier(20, 24, 34), RED)
    if s.tier > 2:
        s.house(-24, 12, 11, 20, 21, RED, "v")
    s.emblem((35, -20, s.by_tier(23, 27, 37)), "crossed-swords", "#7a1c1c")
    s.beam((28, 14, 0), (28, 14, 10), WOOD)
    for radius, color in ((7.5, "#f5ecd6"), (5, RED), (2.6, "#f5ecd6"), (1, RED)):
        s.oval((28, 14, 14), radius * .85, radius, color, DARK, width=.3)
    for u, v in ((2, 14), (12, 22), (0, 28)):
        s.person(u, v, RED, helmet=True)
    s.fence((-36, 38), (38, 38), (38, 2), color=s.look.timber)


@building(14)
def watchtower(s):
    s.yard(size=30)
    top = s.by_tier(56, 72, 86, 94)
    if s.tier == 1:
        feet, heads = corners(0, 0, 15, 15), corners(0, 0, 10, 10)
        for i in (0, 1, 3, 2):
            s.beam((*feet[i], 0), (*heads[i], top), WOOD, 3)
        for a, b in ((3, 2), (2, 3), (1, 2), (2, 1)):
            s.beam((*feet[a], 6), (*heads[b], top - 8), WOOD, 1.4)
        s.cast([(*p, top) for p in feet])
        s.block(0, 0, 14, 14, top - 4, 9, WOOD, "planks", DARK)
    else:
        s.tower(0, 0, 18, top, False)
        s.door(9, 11, 0, "front", 5.5, 14)
    s.lathe(0, 0, [(3, top), (8, top + 8)], IRON, top=DARK)
    s.fire(0, 0, top + 7, 1.6)
    if s.tier > 2:
        s.house(-6, 24, 12, 8, 16, SLATE)


@building(15)
def blacksmith(s):
    s.yard("#756a62")
    s.chimney(-22, -22, 0, s.by_tier(54, 64, 76), 8)
    s.glow((-22, -22, s.by_tier(55, 65, 77)), 10, FIRE, .9)
    if s.tier > 2:
        s.chimney(18, -28, 0, 62, 5)
    s.house(4, -10, 24, 14, s.by_tier(20, 24, 34), "#454a5c", kind=s.look.masonry)
    s.lathe(-22, 20, [(15, 0), (14, 12), (6, 26)], "#9a5a40", 5, DARK)
    s.opening(-15, 27, 1, "front", 7, 10, "#ff7a1e")
    s.fire(-15, 27, 2, .8)
    s.lathe(18, 24, [(7, 0), (6.5, 7)], WOOD)
    s.glyph((18, 24, 15), "anvil", 24, "#aab4c6", DARK)
    s.barrel(33, 10)


@building(16)
def workshop(s):
    s.yard()
    height = s.by_tier(21, 26, 36)
    s.house(-8, -18, 25, 15, height, TEAL, chimney=s.tier > 1)
    s.glyph((20, -18, height + 2), "cog", 24, GOLD, DARK)
    if s.tier > 1:
        s.crane(-32, 6, 44, WOOD)
    s.block(14, 22, 16, 7, 3, 3, WOOD, "planks")
    for u in (6, 22):
        s.beam((u, 22, 6), (14, 22, 24), WOOD, 2.4)
    s.beam((28, 22, 12), (-6, 22, 40), "#d2a660", 2.6)
    s.ball((-6, 22, 43), 4.5, "#9a9a9a")
    s.block(28, 22, 4, 4, 8, 8, IRON)
    for u in (3, 25):
        s.wheel(u, 30, 5, 5)


@building(17)
def stable(s):
    s.yard("#c9ae62")
    if s.tier > 2:
        s.house(-24, -20, 12, 16, 42, "#a8482c", "v", door=None)
    s.house(s.by_tier(0, 0, 10), -20, s.by_tier(26, 32, 22), 13, s.by_tier(18, 22), "#a8482c", kind="planks", door=None)
    for u in (-4, 8, 20):
        s.opening(u, -7, 0, "u", 4.5, 14, DARK)
    s.dome(-28, 8, 9, 0, STRAW)
    for u, v, coat in ((18, 8, "#f0ebe0"), (-6, 24, "#8a4f2a"), (22, 28, "#3d3238"))[0 if s.tier > 1 else 1:s.tier + 1]:
        s.oval((u, v, 0), 12, 4, "#16203a", opacity=.28)
        s.cutout((u, v, 0), [(-8, 0), (-6, 0), (-5, 8), (4, 8), (5, 0), (7, 0), (8, 10), (10, 18), (14, 16), (15.5, 18),
                             (10, 24), (8.5, 25.5), (3, 16), (-8, 16), (-12, 13), (-13, 6), (-10, 12), (-9, 9)], coat)
    s.fence((-37, -4), (-37, 37), (37, 37), (37, -4))


@building(18)
def relief_station(s):
    s.yard()
    top = s.house(-10, -14, 20, 17, s.by_tier(20, 26, 38), "#d8b23a", "hip")
    if s.tier > 1:
        s.walls(-10, -14, 5, 5, top - 7, 12, "plaster", None)
        s.ball((-10, -8, top - 1), 3, GOLD)
        s.hip(-10, -14, 5, 5, top + 5, s.roof_color("#d8b23a"))
    s.beam((30, -22, 0), (30, -22, 32), WOOD)
    for z, way in ((28, 1), (20, -1)):
        s.cutout((30, -22, z), [(-5 * way, 3), (9 * way, 3), (13 * way, 0), (9 * way, -3), (-5 * way, -3)], "#ecd39a")
    s.block(14, 24, 14, 7, 5, 6, WOOD, "planks")
    for u in range(2, 28, 4):
        s.opening(u, 24, 10, "v", 7.5, 12, "#f7efda", "#cbbf9f")
    s.opening(26.5, 24, 10, "v", 4.5, 9, DARK)
    for u in (5, 23):
        s.wheel(u, 32, 5, 5)
    s.barrel(-26, 22)
    s.crate(-18, 30)


@building(19)
def gatehouse(s):
    """It stands in the wall that runs along v."""
    if s.tier == 0:
        for v in (-44, -38, -32, -26, 26, 32, 38, 44):
            s.lathe(0, v, [(4.4, 0), (4.4, 38), (.3, 48)], WOOD)
            if v == -26:
                s.block(0, 0, 2, 24, 0, 30, WOOD, "planks")
                s.beam((2, -26, 38), (2, 26, 38), WOOD, 4)
        return s.flag(0, -26, 46)
    height = s.by_tier(42, 50, 58, 62)
    flank = lambda v: s.tower(4, v, s.by_tier(17, 19, 22), height + 16, False if s.tier == 1 else None, flag=True)
    flank(-38)
    deck = s.keep(0, 0, 13, 26, height)
    if s.tier > 2:
        s.house(-1, 0, 8, 17, 17, None, "v", deck, door=None)
    s.opening(13.2, 0, 0, "v", 14, 29, DARK, tone(s.look.stone, .3))
    for v in range(-10, 11, 5):
        s.line([(13.3, v, 12), (13.3, v, 31 - abs(v) * .5)], "#a9aebc", 1)
    for z in (15, 22):
        s.line([(13.3, -13, z), (13.3, 13, z)], "#a9aebc", 1)
    flank(38)
    s.person(28, -17, s.look.banner, helmet=True)


@building(20)
def museum(s):
    """The round tower, with its treasure on top."""
    s.yard()
    z, radius = 0, 44
    s.lathe(0, 0, [(radius + 5, 0), (radius + 5, 4)], s.look.stone)
    for _ in range(s.by_tier(1, 2, 3)):
        s.lathe(0, 0, [(radius - 6, z + 4), (radius - 6, z + 22)], "#6a4a6a")
        for i in sorted(range(9), key=lambda i: -abs(i - 4)):
            angle = math.pi / 4 + (i - 4) * .38
            s.lathe(math.cos(angle) * (radius - 3) * .707, math.sin(angle) * (radius - 3) * .707,
                    [(2.8, z + 4), (2.5, z + 22)], tone(s.look.stone, .4))
        s.lathe(0, 0, [(radius, z + 21), (radius + 1, z + 25)], GOLD if s.tier == 4 else s.look.stone,
                top=s.roof_color("#3f8f86"))
        z, radius = z + 21, radius - 10
    top = s.dome(0, 0, radius, z + 4, s.roof_color("#3f8f86"))
    s.glow((0, 0, top + 9), 18, "#fff0a0")
    s.glyph((0, 0, top + 9), "jeweled-chalice", 20, GOLD, DARK)


@building(26)
def kingdom_gate(s):
    s.yard(s.look.paving)
    s.lathe(0, 0, [(50, 0), (48, 4)], s.look.stone, top=mix(s.look.stone, PURPLE, .3))
    s.glow((0, 0, 40), 54, "#b07cff")
    for radius, color in ((27, "#4a2a9c"), (21, "#7a52e0"), (14, "#b596ff"), (7, "#f2e8ff")):
        s.oval((0, 0, 38), radius, radius * 1.2, color)
    s.glyph((0, 0, 38), "vortex", 46, "#e9dcff")
    for i in range(11):
        angle = (i - 5) * .47
        across = math.sin(angle) * 15.5
        s.block(across, -across, 4.2, 4.2, 31 + math.cos(angle) * 36, 11, GOLD if i == 5 else s.look.stone)
    for side in (-1, 1):
        s.block(side * 22, -side * 22, 4.5, 4.5, 2, 22, s.look.stone, "stone")
        s.crystal(side * 22, -side * 22, 26, 4, "#b07cff")


def altar(s):
    s.yard()
    s.lathe(0, 0, [(46, 0), (44, 5)], s.look.stone)
    s.oval((0, 0, 5), 27, 16, "#58e0b0", GOLD, width=2)
    height = s.by_tier(22, 30, 38, 44)
    for u, v in ((-26, -8), (-8, -26), (-22, 20), (20, -22)):
        s.block(u, v, 4.5, 4.5, 5, height, s.look.stone, "slabs")
        s.fire(u, v, height + 5, .7)
    s.glow((0, 0, 30), 34, "#8fffd0")
    s.glyph((0, 0, 32), "winged-emblem", 38, "#f4fff8", "#1c6a58")


@building(99)
def guardian_statue(s):
    s.lathe(0, 0, [(46, 0), (46, 7)], s.look.stone, 4)
    s.oval((0, 0, 7), 40, 24, s.gradient("ball", s.look.water), tone(s.look.stone, -.3))
    s.oval((0, 0, 7), 28, 16, "none", "#e6fbff", opacity=.6)
    s.block(0, 0, 11, 11, 7, 6, s.look.stone)
    s.block(0, 0, 8, 8, 13, 14, s.look.stone, "marble", GOLD)
    at, bronze = (0, 0, 27), "#e2b13c"
    for side, light in ((-1, .3), (1, -.1)):
        wing = [(4, 30), (13, 46), (30, 58), (28, 46), (24, 45), (25, 37), (20, 37), (20, 29), (15, 30), (13, 22)]
        s.cutout(at, [(side * x, y) for x, y in wing], tone(bronze, light))
    s.lathe(0, 0, [(10, 28), (6, 48), (8, 60), (3, 64)], bronze)
    s.ball((0, 0, 69), 5.2, bronze)
    s.cutout(at, [(0, -2), (1.8, 3), (1.8, 20), (6, 20), (6, 22.5), (1, 22.5), (1, 29), (-1, 29), (-1, 22.5),
                  (-6, 22.5),
                  (-6, 20), (-1.8, 20), (-1.8, 3)], "#f4f6fb")
