"""The houses, towers and props that buildings are put together from, in a town's look and at a tier from 1 to 4."""
import math

from _iso import SLOPE, Canvas, corners, lerp, mix, tone
from _looks import FIRE, GOLD, IRON, STRAW

WOOD, DARK = "#a8763e", "#2b2026"


class Site(Canvas):
    def __init__(self, look, tier=2, seed=0):
        super().__init__(seed)
        self.look, self.tier = look, tier

    def by_tier(self, *choices):
        return choices[min(max(self.tier, 1), len(choices)) - 1]

    def roof_color(self, color):
        return mix(self.look.own_roofs.get(color, color) or self.look.roof, self.look.roof, self.look.roof_unity)

    def yard(self, color=None, size=40):
        """Trodden earth at first, paving later."""
        paved = self.tier > 2 and not color
        color = color or self.look.earth
        self.glow((0, 0, 0), size * 2.1, tone(self.look.lawn, -.3), .6, SLOPE)
        if paved:
            self.block(0, 0, size - 3, size - 3, -2, 2, mix(self.look.paving, color, .55), top_surface="slabs")
        else:
            rim = [(size * math.copysign(abs(math.cos(a)) ** .35, math.cos(a)) + self.random.uniform(-1, 1),
                    size * math.copysign(abs(math.sin(a)) ** .35, math.sin(a)) + self.random.uniform(-1, 1), 0)
                   for a in (i * math.pi / 18 + .09 for i in range(36))]
            self.shape(rim, color, tone(color, -.15), width=1.2)
            for _ in range(16):
                spot = self.random.uniform(-size, size) * .85, self.random.uniform(-size, size) * .85, 0
                self.oval(spot, 2.2, 1.1, tone(color, self.random.choice((-.14, .2))))
        self.lay_floor()

    # Openings. `side` is "u" for a wall that runs along u, which is the lit one, or "v".

    def opening(self, u, v, z, side, half, height, color, frame=None):
        arch = [(half * math.cos(i * math.pi / 6), height - half + half * 1.3 * math.sin(i * math.pi / 6))
                for i in range(7)]
        outline = [(-half, 0), (half, 0)] + arch
        along = {"u": (1, 0), "v": (0, 1), "front": (.5, -.5)}[side]
        self.shape([(u + s * along[0], v + s * along[1], z + t) for s, t in outline], color,
                   frame or tone(self.look.timber, -.35), width=1.1)

    def window(self, u, v, z, side):
        self.opening(u, v, z, side, 2.2, 7.5, self.look.window)

    def door(self, u, v, z, side, half=4.5, height=14):
        self.opening(u, v, z, side, half, height, tone(self.look.timber, -.2), tone(self.look.stone, -.35))
        self.line([(u, v, z), (u, v, z + height)], DARK, .6)

    def walls(self, u, v, w, d, z, height, kind=None, door="u", color=None):
        look = self.look
        kind = kind or self.by_tier(*look.walls)
        color = color or {"logs": WOOD, "planks": mix(WOOD, look.plaster, .3), "timbered": look.plaster,
                          "plaster": look.plaster}.get(kind, mix(look.stone, look.plaster, .35))
        self.block(u, v, w, d, z, height, color, None if kind in ("timbered", "plaster") else kind)
        for side, half, at in (("u", w, lambda s: (u + s, v + d)), ("v", d, lambda s: (u + w, v + s))):
            bays = max(1, round(half / 6.5))
            if kind == "timbered":
                for i in range(bays + 1):
                    post = at(half * (2 * i / bays - 1))
                    self.line([(*post, z), (*post, z + height)], look.timber, 1.5)
                for level in range(0, int(height), 18):
                    self.line([(*at(-half), z + level + 1), (*at(half), z + level + 1)], look.timber, 1.6)
            for level in range(6, int(height) - 8, 17):
                for i in range(bays):
                    if door == side and level == 6 and i == bays // 2:
                        self.door(*at(half * ((2 * i + 1) / bays - 1)), z, side)
                    else:
                        self.window(*at(half * ((2 * i + 1) / bays - 1)), z + level, side)
        return color

    # Roofs

    def roof_rows(self, rise):
        """(share of the way in from the eaves, height) for each row."""
        rows = max(3, round(rise / 4.5))
        return [(i / rows, rise * (i / rows) ** self.look.roof_curve) for i in range(rows + 1)]

    def gable(self, u, v, w, d, z, color, wall, axis="u", rise=None):
        length, span = (w, d) if axis == "u" else (d, w)
        place = lambda a, b, h: (u + a, v + b, z + h) if axis == "u" else (u + b, v + a, z + h)
        rise = (rise or span * 1.15) * self.look.roof_pitch
        rows = [((span + 3) * (1 - share), h - 2) for share, h in self.roof_rows(rise + 2)]
        reach = length + 3
        surface = "thatch" if color == STRAW else self.look.roofing

        def slope(sign):
            for (b0, h0), (b1, h1) in zip(rows, rows[1:]):
                self.face([place(-reach, sign * b0, h0), place(reach, sign * b0, h0), place(reach, sign * b1, h1),
                           place(-reach, sign * b1, h1)], color, surface, edge=False)

        slope(-1)
        section = [(-b, h) for b, h in rows] + rows[::-1]
        self.face([place(length, -span, -1), place(length, span, -1)] +
                  [place(length, max(-span, min(span, b)), h) for b, h in section[:0:-1]], wall)
        if rise > 14:
            self.window(*place(length, 0, 1), "v" if axis == "u" else "u")
        slope(1)
        trim = GOLD if self.tier == 4 else tone(color, -.45)
        self.line([place(reach, b, h) for b, h in section], trim, 1.8)
        self.line([place(-reach, b, h) for b, h in rows[::-1]] + [place(reach, *rows[0])], tone(color, -.55), 1)
        self.beam(place(-reach, 0, rise), place(reach, 0, rise), GOLD if self.tier == 4 else tone(color, .2), 1.5)
        self.cast([place(a, b, h) for a in (-reach, reach) for b, h in section])
        return z + rise

    def hip(self, u, v, w, d, z, color, rise=None):
        inset = min(w, d) + 3
        rise = (rise or inset * 1.15) * self.look.roof_pitch
        rings = [[(*p, z + h - 1) for p in corners(u, v, w + 3 - inset * share * .98, d + 3 - inset * share * .98)]
                 for share, h in self.roof_rows(rise)]
        for side in (0, 3, 1, 2):
            for low, high in zip(rings, rings[1:]):
                self.face([low[side], low[(side + 1) % 4], high[(side + 1) % 4], high[side]], color,
                          self.look.roofing, (0, 0, 1), edge=False)
        for corner in (1, 2, 3):
            self.line([ring[corner] for ring in rings], GOLD if self.tier == 4 else tone(color, -.4), 1.1)
        self.line(rings[0][1:], tone(color, -.55), 1.1)
        self.cast(rings[0] + rings[-1])
        return z + rise

    def cone(self, u, v, radius, z, color, rise=None):
        rise = (rise or radius * 2) * self.look.roof_pitch
        self.lathe(u, v, [(radius * (1 - share) + .3, z + h) for share, h in self.roof_rows(rise)], color, 5)
        self.ball((u, v, z + rise), 1.7, GOLD)
        return z + rise

    def dome(self, u, v, radius, z, color):
        self.lathe(u, v, [(radius * math.cos(i * math.pi / 14) + .2, z + radius * 1.1 * math.sin(i * math.pi / 14))
                          for i in range(8)], color)
        self.ball((u, v, z + radius * 1.1 + 1), 2, GOLD)
        return z + radius * 1.1

    # Whole parts

    def house(self, u, v, w, d, height, roof=None, axis="u", z=0, chimney=False, kind=None, door="u"):
        """`axis` is that of the ridge, or "hip". Returns the height of the ridge."""
        wall = self.walls(u, v, w, d, z, height, kind, door)
        color = roof if roof == STRAW else self.roof_color(roof)
        if axis == "hip":
            top = self.hip(u, v, w, d, z + height, color)
        else:
            top = self.gable(u, v, w, d, z + height, color, wall, axis)
        if chimney:
            self.chimney(u - w * .45 * (axis == "u"), v - d * .45 * (axis != "u"), top - 4, 11)
        return top

    def chimney(self, u, v, z, height, half=2.8):
        self.block(u, v, half, half, z, height, tone(self.look.stone, -.15), "stone", DARK)
        self.chimneys.append((u, v, z + height))

    def tower(self, u, v, radius, height, roof=None, z=0, flag=False):
        """`roof` is a colour, None for the town's own, or False for battlements."""
        stone, top = self.look.stone, z + height
        self.lathe(u, v, [(radius * 1.1, z), (radius, z + height * .3), (radius, top - 5)], stone, 6)
        for level in range(int(top) - 19, int(z) + 8, -22):
            self.window(u + radius * .38, v + radius * .58, level, "front")
        self.lathe(u, v, [(radius, top - 7), (radius + 2.5, top - 4), (radius + 2.5, top)],
                   GOLD if self.tier == 4 else stone, top=tone(stone, -.2))
        if roof is False:
            for angle in sorted((i * math.pi / 4 + .4 for i in range(8)), key=lambda a: math.cos(a) + math.sin(a)):
                self.block(u + math.cos(angle) * radius * .74, v + math.sin(angle) * radius * .74, 2, 2, top, 5, stone)
        else:
            top = self.cone(u, v, radius + 4.5, top, self.roof_color(roof))
        if flag:
            self.flag(u, v, top)
        return top

    def keep(self, u, v, w, d, height, z=0, door=None):
        """A flat-topped block with battlements."""
        self.walls(u, v, w, d, z, height, self.look.masonry, door, self.look.stone)
        self.block(u, v, w + 1.5, d + 1.5, z + height, 3, GOLD if self.tier == 4 else self.look.stone,
                   top=tone(self.look.stone, -.18), top_surface="slabs")
        back, right, front, left = corners(u, v, w - .5, d - .5)
        for start, end in ((back, right), (back, left), (right, front), (left, front)):
            self.merlons(start, end, z + height + 3)
        return z + height + 3

    def merlons(self, start, end, z):
        count = max(1, round(math.dist(start, end) / 9))
        for i in range(count + 1):
            self.block(*lerp(start, end, i / count), 2.2, 2.2, z, 5, self.look.stone)

    def colonnade(self, start, end, count, z, height, color=None, radius=2.6):
        for i in range(count):
            self.lathe(*lerp(start, end, i / (count - 1)), [(radius, z), (radius * .85, z + height)],
                       color or tone(self.look.stone, .3))

    def shed(self, u, v, w, d, height, roof, inside=None):
        """A roof on four posts; `inside` paints what stands under it."""
        posts = corners(u, v, w, d)
        self.beam((*posts[0], 0), (*posts[0], height), self.look.timber)
        if inside:
            inside()
        for post in posts[1:]:
            self.beam((*post, 0), (*post, height), self.look.timber)
        self.gable(u, v, w, d, height, self.roof_color(roof), WOOD, "u" if w > d else "v", min(w, d) * .8)

    # Props

    def flag(self, u, v, z, color=None, height=15):
        self.beam((u, v, z), (u, v, z + height), "#d9cfb4", .7)
        self.cutout((u, v, z + height), [(0, 0), (5, .8), (9, -1), (15, -1.5), (10.5, -4), (14, -7), (8, -7.5), (4, -6),
                                         (0, -7)], color or self.look.banner)

    def banner(self, u, v, z, side, color=None, length=16):
        du, dv = (3, 0) if side == "u" else (0, 3)
        self.shape([(u - du, v - dv, z), (u + du, v + dv, z), (u + du, v + dv, z - length), (u, v, z - length - 4),
                    (u - du, v - dv, z - length)], color or self.look.banner, GOLD)

    def emblem(self, point, name, color, radius=8):
        self.oval(point, radius, radius, self.gradient("ball", color), GOLD, width=1.4)
        self.glyph(point, name, radius * 1.45, "#fff6dc")

    def barrel(self, u, v, z=0):
        self.lathe(u, v, [(3.8, z), (4.8, z + 4.5), (3.8, z + 9)], WOOD, 3)

    def crate(self, u, v, z=0, half=4):
        self.block(u, v, half, half, z, half * 2, "#c79a58", "planks")

    def logs(self, u, v, rows=3, length=11):
        self.cast([(u + a, v + b, rows * 4) for a, b in corners(0, 0, length, rows * 3)])
        for row in range(rows):
            for i in range(rows - row):
                at = v + (i - (rows - row - 1) / 2) * 5.6, 3 + row * 5
                self.beam((u - length, *at), (u + length, *at), "#8a5a30", 5.4)
                self.oval((u + length, *at), 2.7, 3, "#eccf94", "#7a4f2c")

    def fence(self, *points, color=None):
        color = color or tone(WOOD, .15)
        for start, end in zip(points, points[1:]):
            for z in (3, 6.5):
                self.beam((*start, z), (*end, z), color, .9)
            count = max(1, round(math.dist(start, end) / 10))
            for i in range(count + 1):
                self.beam((*lerp(start, end, i / count), 0), (*lerp(start, end, i / count), 8.5), color, 1.3)

    def rock(self, u, v, size, color, height=None, z=0, cap=None):
        turn, height = self.random.random(), height or size
        ring = lambda reach, level: [(u + math.cos(turn + i * math.pi / 3) * reach * self.random.uniform(.85, 1.1),
                                      v + math.sin(turn + i * math.pi / 3) * reach * self.random.uniform(.85, 1.1),
                                      z + level * self.random.uniform(.85, 1.1)) for i in range(6)]
        rings = [ring(size, 0), ring(size * .75, height * .6), ring(size * .35, height)]
        for low, high, paint in zip(rings, rings[1:], (color, cap or color)):
            for i in sorted(range(6), key=lambda i: sum(low[i][:2]) + sum(low[i - 1][:2])):
                self.face([low[i - 1], low[i], high[i], high[i - 1]], paint)
        self.face(rings[2], cap or color)
        self.cast(sum(rings, []))

    def crystal(self, u, v, z, size, color, lean=0.0):
        for side, light in ((-1, .4), (1, -.18)):
            self.cutout((u, v, z), [(0, -.4), (side * .8, .1), (side + lean * 2.6, 2.6), (lean * 4, 4),
                                    (lean * 2.3, 2.3)],
                        tone(color, light), size)

    def fire(self, u, v, z, size=1.0):
        self.glow((u, v, z + 4 * size), 13 * size, FIRE)
        flame = [(0, -1), (4, 1), (4.5, 5), (2.4, 8), (1.6, 6.5), (0, 12), (-2, 7), (-3, 8), (-4.5, 4), (-3.5, 1)]
        self.cutout((u, v, z), flame, FIRE, size)
        self.cutout((u, v, z), flame, "#ffe98a", size * .55)

    def wheel(self, u, v, z, radius, side="u", color=WOOD, spokes=8):
        at = lambda a: (u + math.cos(a) * radius * (side == "u"), v + math.cos(a) * radius * (side == "v"),
                        z + math.sin(a) * radius * 1.15)
        for i in range(spokes):
            self.beam((u, v, z), at(i * 2 * math.pi / spokes), color, .9)
        rim = [at(i * math.pi / 10) for i in range(21)]
        self.line(rim, tone(color, -.55), 1.6 + radius / 6)
        self.line(rim, color, .6 + radius / 6)

    def cart(self, u, v, load):
        self.block(u, v, 7, 4.5, 3, 5, WOOD, "planks", DARK)
        for du in (-3.5, 0, 3.5):
            self.ball((u + du, v, 9.5), 3.6, load)
        self.wheel(u, v + 5, 3.5, 3.6, spokes=6)

    def tent(self, u, v, radius, color):
        self.lathe(u, v, [(radius, 0), (radius * .92, 12)], "#f2e8d0")
        self.opening(u + radius * .36, v + radius * .58, 0, "front", 3.5, 9, DARK)
        self.lathe(u, v, [(radius + 2, 11), (radius * .4, 12 + radius * .75), (.4, 13 + radius * 1.4)], color)
        self.flag(u, v, 12 + radius * 1.4, GOLD, 9)

    def stall(self, u, v, color, goods):
        self.block(u, v + 2, 10, 6, 0, 7, WOOD, "planks")
        for i in range(4):
            self.ball((u - 7.5 + i * 5, v + 5, 9), 2.6, goods)
        for post in corners(u, v, 11, 8)[1:]:
            self.beam((*post, 0), (*post, 21), WOOD, 1.2)
        for i in range(6):
            a, b = u - 12 + i * 4, u - 8 + i * 4
            paint = "#fff4dc" if i % 2 else color
            self.face([(a, v + 8, 21), (b, v + 8, 21), (b, v - 9, 27), (a, v - 9, 27)], paint, edge=False)
            self.shape([(a, v + 8, 21), (b, v + 8, 21), (b, v + 8, 18.5), (a + 2, v + 8, 17), (a, v + 8, 18.5)],
                       tone(paint, -.15))
        self.cast([(*p, 24) for p in corners(u, v, 12, 9)])

    def person(self, u, v, color, helmet=False, stride=0.0, from_behind=False, z=0):
        at = u, v, z
        self.oval(at, 4.5, 2, "#16203a", offset=(1.5, 0), opacity=.3)
        for side in (-1, 1):
            foot = side * (1.2 + stride * 2.4)
            self.cutout(at, [(side - 1, 6), (side + 1, 6), (foot + 1.2, 0), (foot - 1, 0)], "#4a3a30")
        self.cutout(at, [(-3.6, 4.5), (3.6, 4.5), (3, 11.5), (0, 13), (-3, 11.5)], color)
        self.ball((u, v, z + 15), 2.9, "#7a4a28" if from_behind else "#f2c69a")
        self.ball((u, v, z + 17), 2.8, "#c8ceda" if helmet else "#7a4a28", .6)
        if helmet:
            self.beam((u + 2.5, v - 2.5, z), (u + 2.5, v - 2.5, z + 23), "#d9cfb4", .6)

    def scaffold(self, u, v, w, d, height):
        back, right, front, left = corners(u, v, w, d)
        for start, end in ((left, front), (right, front)):
            for share in (0, .5, 1):
                self.beam((*lerp(start, end, share), 0), (*lerp(start, end, share), height + 6), "#d2a660", 1.5)
            for z in range(15, height + 1, 15):
                self.beam((*start, z), (*end, z), "#e6c283", 2.6)
                self.beam((*start, z - 15), (*lerp(start, end, .5), z), WOOD, .9)

    def crane(self, u, v, height, load):
        tip = u - 8, v + 24, height + 8
        self.beam((u, v, 0), (u, v, height), WOOD, 3)
        self.beam((u, v, height * .55), lerp((u, v, height), tip, .6), WOOD, 1.5)
        self.beam((u + 3, v - 8, height - 3), tip, WOOD, 2.4)
        self.line([tip, (*tip[:2], height - 14)], DARK, .8)
        self.block(*tip[:2], 4, 4, height - 20, 7, load)

    # Plants

    def bush(self, u, v, size=6.0, color=None):
        self.cast_round(u, v, [(size * 1.2, size)])
        for dx, dy in ((-.6, 0), (.6, 0), (0, -.5)):
            self.ball((u, v, size * .5), size * .8, color or self.look.leaves[2], .9, (dx * size, dy * size))

    def tree(self, u, v, kind, color, size=1.0):
        if kind == "crag":
            return self.rock(u, v, 20 * size, color, 50 * size, cap="#f2f6ff")
        if kind == "reeds":
            for _ in range(18):
                foot = u + self.random.uniform(-9, 9) * size, v + self.random.uniform(-9, 9) * size
                tip = foot[0] + self.random.uniform(-4, 4), foot[1], self.random.uniform(20, 36) * size
                self.beam((*foot, 0), tip, tone(color, self.random.uniform(-.2, .3)), 1.1)
                self.oval(tip, 1.5, 3.6, "#6a4222")
            return
        self.lathe(u, v, [(4.5 * size, 0), (2.8 * size, 6 * size), (2.4 * size, 26 * size)], "#7a5230")
        if kind.endswith("pine"):
            return self.needles(u, v, color, size, kind == "snowpine")
        width, height = {"oak": (21, 17), "cypress": (9, 27), "willow": (22, 12)}[kind]
        self.cast_round(u, v, [(width * size, 32 * size), (width * size * .7, 50 * size)])
        self.oval((u, v, 40 * size), (width + 5) * size, (height + 5) * size, tone(color, -.42))
        for i in range(26):
            angle, reach = i * 2.4, math.sqrt(1 - i / 26)
            dx, dy = math.cos(angle) * reach, math.sin(angle) * reach
            self.ball((u, v, 41 * size), self.random.uniform(6, 8.5) * size, tone(color, round(-.16 * (dx + dy), 1)),
                      1.9 if kind == "willow" and dy > -.2 else .88, (dx * width * size, dy * height * size), False)

    def needles(self, u, v, color, size, snowy):
        self.cast_round(u, v, [(20 * size, 12 * size), (1, 74 * size)])
        for step in range(5):
            reach, foot = 23 - step * 4.2, (u, v, (12 + step * 11.5) * size)
            hem = [(reach * (i / 4 - 1), -reach * .36 * math.sin(i * math.pi / 8) + 3 * (i % 2)) for i in range(9)]
            self.cutout(foot, hem + [(0, 25)], tone(color, step * .03 - .26), size)
            self.cutout(foot, hem[:6] + [(0, 25)], "#eef4ff" if snowy and step else tone(color, step * .06), size)
