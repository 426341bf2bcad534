"""Paints solids as the town is seen: from above and in front, with the sun on the left.

A point is (u, v, z): u runs down to the right, v down to the left, z up. Things are painted in the order of the calls,
so a drawing starts at the back.
"""
import math
import random
from functools import lru_cache

SLOPE = 0.6
VIEW = (1, 1, 2 * SLOPE)
SUN = (-0.30, 0.62, 0.72)
SHADOW_REACH = (0.42, -0.16)  # along u and v, for each unit of height


@lru_cache(maxsize=None)
def mix(first, second, share):
    channels = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def tone(color, light):
    """Warmer and lighter above 0, cooler and darker below."""
    return mix(color, "#fff6d8", round(light, 2)) if light > 0 else mix(color, "#1d1a38", round(-light, 2))


def lerp(a, b, share):
    return tuple(x + (y - x) * share for x, y in zip(a, b))


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def project(u, v, z=0):
    return u - v, (u + v) * SLOPE - z


def normal_of(points):
    a, b = ([q - p for p, q in zip(points[0], other)] for other in (points[1], points[-1]))
    cross = a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]
    length = math.sqrt(dot(cross, cross)) or 1
    return tuple(c / length for c in cross)


def hull(points):
    def half(ordered):
        chain = []
        for x, y in ordered:
            while len(chain) > 1 and ((chain[-1][0] - chain[-2][0]) * (y - chain[-2][1])
                                      <= (chain[-1][1] - chain[-2][1]) * (x - chain[-2][0])):
                chain.pop()
            chain.append((x, y))
        return chain[:-1]
    return half(sorted(points)) + half(sorted(points, reverse=True))


def trace(points, closed=True):
    return "M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z" * closed


# The height of a course and the width of a piece in it.
SURFACES = {"stone": (6, 11), "tiles": (5, 6), "thatch": (7, 2.5), "planks": (99, 5), "logs": (4.5, 999),
            "slabs": (11, 11), "marble": (12, 18)}


class Canvas:
    def __init__(self, seed=0):
        self.random = random.Random(seed)
        self.floor, self.shadows, self.body = [], [], []
        self.gradients = {}
        self.box = [-1, -1, 1, 1]
        self.solid_box = self.box  # the same without shadows and glows
        self.chimneys = []

    def reach(self, points, solid=True):
        xs, ys = zip(*points)
        grown = lambda box: [min(box[0], *xs), min(box[1], *ys), max(box[2], *xs), max(box[3], *ys)]
        self.box = grown(self.box)
        if solid:
            self.solid_box = grown(self.solid_box)
        return points

    def lay_floor(self):
        """All that is painted so far lies flat, and takes the shadows of what follows."""
        self.floor += self.body
        self.body = []

    def add(self, data, fill="none", stroke=None, width=0.7, opacity=1):
        extra = f' stroke="{stroke}" stroke-width="{width}"' if stroke else ""
        # Plain `opacity` would have the painter clear a layer as large as the picture for every shape.
        extra += f' fill-opacity="{opacity}" stroke-opacity="{opacity}"' if opacity != 1 else ""
        self.body.append(f'<path d="{data}" fill="{fill}"{extra}/>')

    def gradient(self, kind, color):
        name = kind + color[1:]
        if kind == "glow":
            stops = f'<stop stop-color="{color}"/><stop offset="1" stop-color="{color}" stop-opacity="0"/>'
            self.gradients[name] = f'<radialGradient id="{name}">{stops}</radialGradient>'
            return f"url(#{name})"
        element, place, lights = {
            "round": ("linearGradient", "", ((0, -.04), (.25, .24), (.6, -.14), (1, -.48))),
            "ball": ("radialGradient", 'cx=".36" cy=".26" r=".8"', ((0, .34), (.45, 0), (1, -.42))),
            "wall": ("linearGradient", 'x2="0" y2="1"', ((0, .07), (1, -.1)))}[kind]
        stops = "".join(f'<stop offset="{at}" stop-color="{tone(color, light)}"/>' for at, light in lights)
        self.gradients[name] = f'<{element} id="{name}" {place}>{stops}</{element}>'
        return f"url(#{name})"

    def shape(self, points, fill, stroke=None, **style):
        self.add(trace(self.reach([project(*p) for p in points])), fill, stroke, **style)

    def line(self, points, color, width=1.2, **style):
        self.add(trace(self.reach([project(*p) for p in points]), False), "none", color, width, **style)

    def beam(self, start, end, color, width=2):
        self.line([start, end], tone(color, -.55), width + 1)
        self.line([start, end], color, width)

    def oval(self, point, rx, ry, fill, stroke=None, offset=(0, 0), solid=True, **style):
        x, y = (a + b for a, b in zip(project(*point), offset))
        self.reach([(x - rx, y - ry), (x + rx, y + ry)], solid)
        arc = f"a{rx:.1f} {ry:.1f} 0 1 0 "
        self.add(f"M{x - rx:.1f} {y:.1f}{arc}{2 * rx:.1f} 0{arc}{-2 * rx:.1f} 0", fill, stroke, **style)

    def ball(self, point, radius, color, squash=1.0, offset=(0, 0), edge=True):
        self.oval(point, radius, radius * squash, self.gradient("ball", color), tone(color, -.5) if edge else None,
                  offset, width=.5)

    def glow(self, point, radius, color, opacity=.7, squash=1.0):
        self.oval(point, radius, radius * squash, self.gradient("glow", color), solid=False, opacity=opacity)

    def cutout(self, point, outline, color, scale=1.0):
        """A flat figure that faces the viewer; its outline has y up."""
        x, y = project(*point)
        self.add(trace(self.reach([(x + a * scale, y - b * scale) for a, b in outline])), color, tone(color, -.5), .5)

    def glyph(self, point, name, size, color, edge=None):
        x, y = project(*point)
        (left, top), _ = self.reach([(x - size / 2, y - size / 2), (x + size / 2, y + size / 2)])
        for shift, fill in ([(.9, edge), (-.6, edge)] if edge else []) + [(0, color)]:
            self.body.append(f'<glyph name="{name}" x="{left + shift:.1f}" y="{top + shift:.1f}" size="{size}" '
                             f'fill="{fill}"/>')

    def cast(self, points):
        du, dv = SHADOW_REACH
        fallen = [project(u + du * z * k, v + dv * z * k) for u, v, z in points for k in (0, 1)]
        self.shadows.append(f'<path d="{trace(self.reach(hull(fallen), solid=False))}"/>')

    def cast_round(self, u, v, profile):
        turns = [(math.cos(i * math.pi / 5) * .72, math.sin(i * math.pi / 5) * .72) for i in range(10)]
        self.cast([(u + a * radius, v + b * radius, z) for radius, z in profile for a, b in turns])

    def face(self, points, color, surface=None, outward=None, edge=True):
        """A lit polygon. A quad, lower edge first, may have a surface. Hidden if `outward` faces away."""
        normal = normal_of(points)
        if dot(normal, outward or VIEW) < 0:
            normal = tuple(-c for c in normal)
        if dot(normal, VIEW) <= 0:
            return
        lit = tone(color, (dot(normal, SUN) - .5) * .42)
        self.shape(points, self.gradient("wall", lit), tone(color, -.58) if edge else lit, width=.7 if edge else .4)
        if surface and len(points) == 4:
            self.courses(points, lit, *SURFACES[surface])

    def courses(self, quad, color, height, width):
        a, b, c, d = (project(*p) for p in quad)
        rows = max(1, round(math.dist(quad[0], quad[3]) / height))
        columns = max(1, round(max(math.dist(quad[0], quad[1]), math.dist(quad[2], quad[3])) / width))
        at = lambda s, t: lerp(lerp(a, b, s), lerp(d, c, s), t)
        joints, patches = [], {.2: [], -.16: []}
        for row in range(rows):
            low, high = row / rows, (row + 1) / rows
            joints.append(trace([at(0, low), at(1, low)], False))
            shift = self.random.choice((0, .5)) if rows == 1 else row % 2 / 2
            cuts = [0] + [(i - shift * (columns > 1)) / columns for i in range(1, columns)] + [1]
            for left, right in zip(cuts, cuts[1:]):
                if left:
                    joints.append(trace([at(left, low), at(left, high)], False))
                if self.random.random() < .36:
                    patches[self.random.choice((.2, -.16))].append(
                        trace([at(left, low), at(right, low), at(right, high), at(left, high)]))
        for light, pieces in patches.items():
            if pieces:
                self.add("".join(pieces), tone(color, light), opacity=.6)
        self.add("".join(joints), "none", tone(color, -.5), .5, .45)

    def prism(self, outline, z, height, color, surface=None, top=None, top_surface=None):
        """An upright solid on a convex outline."""
        middle = [sum(c) / len(outline) for c in zip(*outline)]
        for a, b in zip(outline, outline[1:] + outline[:1]):
            outward = (a[0] + b[0]) / 2 - middle[0], (a[1] + b[1]) / 2 - middle[1], 0
            self.face([(*a, z), (*b, z), (*b, z + height), (*a, z + height)], color, surface, outward)
        lid = [(*p, z + height) for p in outline]
        self.face(lid, top or color, top_surface)
        if height > 3:
            self.cast(lid)

    def block(self, u, v, w, d, z, height, color, surface=None, top=None, top_surface=None):
        """`w` and `d` are half its sides, along u and v."""
        self.prism(corners(u, v, w, d), z, height, color, surface, top, top_surface)

    def lathe(self, u, v, profile, color, courses=0, top=None):
        """A round solid from (radius, z) pairs, bottom first."""
        x, y = project(u, v)
        (first, bottom), (last, summit) = profile[0], profile[-1]
        ring = lambda r, z, side: [(x - r * math.cos(i * math.pi / 12),
                                    y - z + side * r * SLOPE * math.sin(i * math.pi / 12))
                                   for i in range(13)]
        for lower, upper in zip(profile, profile[1:]):
            band = hull(ring(*lower, 1) + ring(*lower, -1) + ring(*upper, 1) + ring(*upper, -1))
            self.add(trace(self.reach(band)), "none", tone(color, -.58), 1.3)
        for lower, upper in zip(profile, profile[1:]):
            band = hull(ring(*lower, 1) + ring(*lower, -1) + ring(*upper, 1) + ring(*upper, -1))
            self.add(trace(band), self.gradient("round", color))
        joints = []
        for row, z in enumerate(range(int(bottom) + courses, int(summit) - 1, courses) if courses else ()):
            (r0, z0), (r1, z1) = next(pair for pair in zip(profile, profile[1:]) if pair[1][1] >= z)
            arc = ring(r0 + (r1 - r0) * (z - z0) / (z1 - z0 or 1), z, 1)[1:-1]
            joints.append(trace(arc, False))
            joints += [f"M{px:.1f} {py:.1f}v{courses * .8:.1f}" for px, py in arc[1 + row % 2::3]]
        if joints:
            self.add("".join(joints), "none", tone(color, -.55), .5, .4)
        if last > 3:
            self.oval((u, v, summit), last, last * SLOPE, top or tone(color, .15), tone(color, -.45), width=.5)
        self.cast_round(u, v, profile)

    def render(self):
        """The SVG elements, around the origin."""
        blur = ('<filter id="soft" x="-.2" y="-.2" width="1.4" height="1.4">'
                '<feGaussianBlur stdDeviation="1.3"/></filter>')
        shadows = "".join(self.shadows)
        shadows = shadows and f'<g fill="#16203a" opacity=".32" filter="url(#soft)">{shadows}</g>'
        return (f'<defs>{blur}{"".join(self.gradients.values())}</defs>'
                f'<g stroke-linejoin="round" stroke-linecap="round">'
                f'{"".join(self.floor)}{shadows}{"".join(self.body)}</g>')


def corners(u, v, w, d):
    return [(u - w, v - d), (u + w, v - d), (u + w, v + d), (u - w, v + d)]
