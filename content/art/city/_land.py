"""The lie of a town: where its slots, walls, roads and woods are, and the painting of its ground.

Places are pixels of the ground picture, y down, unless they are (u, v) from the statue in the middle of the town.
"""
import math
import random

from _iso import SLOPE, corners, lerp, mix, project, tone, trace
from _parts import WOOD, Site

WIDTH, HEIGHT = 2048, 2400
APRON = 340  # Woods below the map's origin, so that the camera can lift the lowest fields clear of the HUD's queues.
PAINTED = HEIGHT + APRON
MIDDLE, FIELDS = (1000, 800), (1000, 1850)
BACK_WALL, FRONT_WALL = -360, 460
LANES = (-285, -185, -85, 85, 185, 285, 385)
PALACE, GATE, PORTAL = (-140, -140), (FRONT_WALL, 0), (85, 385)
GARDENS = [(-285, -285), (-285, -185), (-185, -285), (85, 85)]
BRIDGE = (1700, 1315)


def at(u, v, origin=MIDDLE):
    x, y = project(u, v)
    return origin[0] + x, origin[1] + y


def curve(*points, steps=10):
    """Points along a smooth line through the given ones."""
    padded = [points[0], *points, points[-1]]
    return [tuple(.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t * t + (3 * b - a - 3 * c + d) * t ** 3)
                  for a, b, c, d in zip(*padded[i:i + 4]))
            for i in range(len(points) - 1) for t in (k / steps for k in range(steps))] + [points[-1]]


RIVER = curve((-60, 1200), (280, 1270), (620, 1430), (1000, 1500), (1380, 1450), BRIDGE, (2110, 1090))
HIGHWAY = curve(at(FRONT_WALL - 10, 0), (1590, 1165), (1660, 1250), (1740, 1380), (1740, 1500), (1500, 1670),
                (1200, 1850), (900, 2030), (600, 2210), (380, 2440), (300, PAINTED + 40))
FARM_TRACK = curve((1300, 1790), (1100, 1670), (900, 1610), (560, 1570), (280, 1450), (-30, 1440))


def distance(point, line):
    return min(math.dist(point, p) for p in line)


def city_cells():
    """Nearest to the statue first."""
    cells = [(u, v) for u in LANES for v in LANES
             if (u, v) not in GARDENS + [PORTAL] and not (-200 < u < 0 and -200 < v < 0)]
    return sorted(cells, key=lambda cell: math.hypot(project(*cell)[0] * 1.1, project(*cell)[1] - 10))


def field_places():
    """Nearest to the middle of the fields first."""
    places = [at(u * 100, v * 100, FIELDS) for u in range(-9, 10) for v in range(-9, 10)]
    free = [p for p in places if 1600 < p[1] < 2170 and 180 < p[0] < 1870 and distance(p, RIVER) > 135
            and distance(p, HIGHWAY) > 62 and distance(p, FARM_TRACK) > 62]
    return sorted(free, key=lambda p: math.hypot((p[0] - FIELDS[0]) * 1.15, p[1] - FIELDS[1]))[:46]


def slots(first_extra_slot):
    fields = field_places()
    fields.insert(9, fields.pop(0))  # The camera looks at slot 109 for the middle of the fields.
    places = {0: at(*PALACE), 1: at(*GATE), 98: at(*PORTAL), 99: MIDDLE}
    places |= {2 + i: at(*cell) for i, cell in enumerate(city_cells()[:39])}
    places |= {100 + i: place for i, place in enumerate(fields)}
    if first_extra_slot:
        places |= {first_extra_slot + i: RIVER[step] for i, step in enumerate((27, 32, 22, 37))}
    return places


def cell_of(point):
    x, y = point[0] - MIDDLE[0], (point[1] - MIDDLE[1]) / SLOPE
    return (y + x) / 2, (y - x) / 2


def is_open_land(point, fields):
    """Whether a tree here would hide nothing."""
    u, v = cell_of(point)
    in_town = BACK_WALL - 32 < u < FRONT_WALL + 75 and BACK_WALL - 32 < v < FRONT_WALL + 75
    crown = point[0], point[1] - 35
    return not (in_town or min(distance(p, RIVER) for p in (point, crown)) < 88
                or min(distance(p, HIGHWAY + FARM_TRACK) for p in (point, crown)) < 48 or distance(crown, fields) < 105)


def woods():
    """(place, variety, size) of every tree: thick at the edges of the map, in copses elsewhere."""
    chance, fields, trees = random.Random(7), field_places(), []
    for row, y in enumerate(range(20, PAINTED + 60, 30)):
        for x in range(row % 2 * 24, WIDTH + 30, 48):
            place = x + chance.uniform(-16, 16), y + chance.uniform(-12, 12)
            copse = math.sin(x / 130 + 1) * math.cos(y / 110) + math.sin((x + y) / 210)
            thick = y < 830 or y > 2200 or not 130 < x < WIDTH - 130
            if chance.random() < (.8 + copse * .14 if thick else .1 + copse * .36) and is_open_land(place, fields):
                variety = 2 if chance.random() < (.3 if copse < 0 else .06) else chance.randrange(2)
                trees.append((place, variety, chance.uniform(.8, 1.2)))
    return trees


def strays():
    """(sprite, place, size) of what lies about in the open: flocks, hay, bushes and boulders."""
    chance, fields, things = random.Random(11), field_places(), []
    for _ in range(330):
        x, y = chance.uniform(100, WIDTH - 100), chance.uniform(900, HEIGHT - 200)
        sprite = chance.choice(("sheep", "hay", "boulder", "bush", "bush", "bush"))
        for _ in range(3 if sprite == "sheep" else 1):
            place = x + chance.uniform(-34, 34), y + chance.uniform(-20, 20)
            if is_open_land(place, fields) and all(math.dist(place, other) > 22 for _, other, _ in things):
                things.append((sprite, place, chance.uniform(.8, 1.1)))
    return things


class Ground(Site):
    """Its points are pixels; `spot` turns one into a point of the canvas."""

    @staticmethod
    def spot(x, y):
        return (y / SLOPE + x) / 2, (y / SLOPE - x) / 2, 0

    def anywhere(self):
        return self.random.uniform(0, WIDTH), self.random.uniform(0, PAINTED)

    def near(self, line, reach):
        i = self.random.randrange(len(line) - 1)
        x, y = lerp(line[i], line[i + 1], self.random.random())
        return x + self.random.uniform(-reach, reach), y + self.random.uniform(-reach, reach) * .8

    def stroke(self, line, color, width, opacity=1):
        self.add(trace(line, False), "none", color, width, opacity)

    def dabs(self, places, mark, color, width, opacity=1):
        self.add("".join(f"M{x:.0f} {y:.0f}{mark}" for x, y in places), "none", color, width, opacity)

    def area(self, u, v, w, d):
        return trace([at(*p) for p in corners(u, v, w, d)])

    def meadow(self):
        look = self.look
        self.add(f"M0 0H{WIDTH}V{PAINTED}H0Z", look.grass)
        middle, half = (FRONT_WALL + BACK_WALL) / 2, (FRONT_WALL - BACK_WALL) / 2
        for place, _, size in woods():
            self.glow(self.spot(*place), 62 * size, tone(look.grass, -.4), .3, SLOPE)
        self.add(self.area(middle, middle, half, half), look.lawn, tone(look.earth, -.1), 44, .55)
        self.add(self.area(middle, middle, half, half), look.lawn)
        tints = tone(look.grass, -.2), tone(look.grass, .28), mix(look.grass, look.blossoms[1], .4)
        for count, largest in ((160, 230), (700, 60)):
            for _ in range(count):
                self.glow(self.spot(*self.anywhere()), self.random.uniform(.4, 1) * largest, self.random.choice(tints),
                          .42, SLOPE)
        for light in (-.22, .3):
            self.dabs((self.anywhere() for _ in range(5000)), "l-2-4m4 4v-6m2 6l2-4", tone(look.grass, light), 1.1, .55)
        for color in look.blossoms:
            beds = [self.anywhere() for _ in range(90)]
            self.dabs((self.near([bed, bed], 20) for bed in beds for _ in range(8)), "h.1", color, 3.2, .9)

    def river(self):
        look = self.look
        for color, width, opacity in ((tone(look.grass, -.3), 164, .35), (tone(look.earth, .35), 148, 1),
                                      (tone(look.earth, -.25), 128, 1), (tone(look.water, .42), 122, 1)):
            self.stroke(RIVER, color, width, opacity)
        for step in range(7):
            self.stroke(RIVER, tone(look.water, .22 - step * .06), 114 - step * 14)
        self.dabs((self.near(RIVER, 48) for _ in range(260)), "q5-3 10 0t10 0", "#eafcff", 1.3, .5)
        for _ in range(110):
            x, y = self.near(RIVER, 4)
            bank = self.spot(x, y + self.random.choice((-1, 1)) * self.random.uniform(66, 78))
            self.ball(bank, self.random.uniform(3, 7), mix(look.stone, "#8a8a8a", .6), .7)
        if "reeds" in look.trees:
            for _ in range(90):
                self.ball(self.spot(*self.near(RIVER, 62)), self.random.uniform(4, 8), "#6fb44a", .55)

    def roads(self):
        earth = tone(self.look.earth, .22)
        for line, width in ((FARM_TRACK, 30), (HIGHWAY, 44)):
            self.stroke(line, tone(earth, -.25), width + 10, .35)
            self.stroke(line, earth, width)
            self.stroke(line, tone(earth, -.12), width * .5)
            self.stroke(line, tone(earth, .1), width * .28)
            for light in (-.25, .4):
                self.dabs((self.near(line, width * .45) for _ in range(420)), "h2", tone(earth, light), 2, .7)
        deck = HIGHWAY[21:29]
        self.stroke([(x + 8, y + 10) for x, y in deck], "#16203a", 56, .3)
        planks = [lerp(deck[0], deck[-1], i / 18) for i in range(-1, 22)]
        for x, y in planks:
            self.beam(self.spot(x - 26, y + 12), self.spot(x + 26, y - 12), tone(WOOD, self.random.uniform(0, .3)), 6.5)
        for dx, dy in ((26, -12), (-26, 12)):
            self.fence(*(self.spot(x + dx, y + dy)[:2] for x, y in (planks[0], planks[-1])))

    def streets(self):
        paving = self.look.paving
        middle, half = (FRONT_WALL + BACK_WALL) / 2, (FRONT_WALL - BACK_WALL) / 2
        for lane in (-235, -135, 135, 235, 335):
            for area in (self.area(lane, middle, 4, half - 20), self.area(middle, lane, half - 20, 4)):
                self.add(area, tone(self.look.earth, .35), opacity=.6)
        avenues = (middle, 0, half, 27), (0, middle, 27, half), (0, 0, 54, 54)
        for avenue in avenues:
            self.add(self.area(*avenue), "none", tone(paving, -.35), 7)
        for avenue in avenues:
            self.add(self.area(*avenue), tone(paving, -.2))
        stones = {light: [] for light in (-.08, 0, .1, .22)}
        for u in range(BACK_WALL, FRONT_WALL, 9):
            for v in range(BACK_WALL, FRONT_WALL, 9):
                if any(abs(u + 4.5 - a) < w and abs(v + 4.5 - b) < d for a, b, w, d in avenues):
                    stones[self.random.choice(list(stones))].append(self.area(u + 4.5, v + 4.5, 3.8, 3.8))
        for light, areas in stones.items():
            self.add("".join(areas), tone(paving, light))
        for radius, color in ((74, tone(paving, -.3)), (70, tone(paving, .35)), (62, self.look.roof), (58, paving)):
            self.oval(self.spot(*MIDDLE), radius, radius * SLOPE, color)

    def flower_beds(self):
        """Under every plot, so that one which a city lacks is a garden."""
        for u, v in city_cells() + [PORTAL, GARDENS[-1]]:
            self.add(self.area(u, v, 22, 22), tone(self.look.lawn, -.16), tone(self.look.lawn, -.3), 3)
            for color in self.look.blossoms:
                self.dabs((at(u + self.random.uniform(-19, 19), v + self.random.uniform(-19, 19)) for _ in range(22)),
                          "h.1", color, 4)

    def pastures(self):
        """The fields that the palace has yet to claim."""
        for place in field_places():
            color = tone(mix(self.look.lawn, self.look.blossoms[1], self.random.choice((0, .15, .35))), .05)
            self.add(trace([at(*p, place) for p in corners(0, 0, 40, 40)]), color, tone(self.look.grass, -.18), 3, .75)
            for v in range(-30, 31, 10):
                self.stroke([at(-34, v, place), at(34, v, place)], tone(color, -.14), 2.5, .6)


def ground(look):
    land = Ground(look, seed=3)
    for paint in (land.meadow, land.pastures, land.river, land.roads, land.streets, land.flower_beds):
        paint()
    return land.render()
