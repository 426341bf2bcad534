"""Builds flat-shaded meshes out of simple solids. x is right, y is up, z is away from the viewer."""
import math
import random
import struct

from bake import write


def _rgba(color):
    digits = color.lstrip("#").ljust(8, "f")
    return [int(digits[i:i + 2], 16) / 255 for i in range(0, 8, 2)]


def _normal(points):
    """Of a polygon whose front runs clockwise; corners may coincide."""
    total = [0, 0, 0]
    for (ax, ay, az), (bx, by, bz) in zip(points, points[1:] + points[:1]):
        total = [total[0] + ay * bz - az * by, total[1] + az * bx - ax * bz, total[2] + ax * by - ay * bx]
    length = math.hypot(*total)
    return [axis / length for axis in total] if length > 1e-9 else None


def _place(point, at, turn):
    cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
    x, y, z = point
    return at[0] + x * cos + z * sin, at[1] + y, at[2] + z * cos - x * sin


class Model:
    """A solid stands on the point `at`, turned by `turn` degrees about the upright. Colours are "#rrggbb[aa]"."""

    def __init__(self):
        self.faces = []

    def face(self, points, color, uvs=None, part=0):
        """A convex polygon, clockwise from its front. `color` may be a list, one for each corner."""
        colors = [color] * len(points) if isinstance(color, str) else color
        self.faces.append((list(points), colors, uvs or [(0, 0)] * len(points), part))
        return self

    def loft(self, rings, color, at=(0, 0, 0), turn=0, top=None):
        """Joins rings of equally many points, from the lowest up, and closes the last. The underside stays open."""
        rings = [[_place(point, at, turn) for point in ring] for ring in rings]
        for low, high in zip(rings, rings[1:]):
            for i in range(len(low)):
                self.face([low[i - 1], low[i], high[i], high[i - 1]], color)
        return self.face(rings[-1], top or color)

    def box(self, at, size, color, turn=0, top=None, taper=(1, 1)):
        """`taper` scales the top along x and z."""
        x, height, z = size[0] / 2, size[1], size[2] / 2
        corners = [(-x, -z), (-x, z), (x, z), (x, -z)]
        rings = [[(a, 0, b) for a, b in corners], [(a * taper[0], height, b * taper[1]) for a, b in corners]]
        return self.loft(rings, color, at, turn, top)

    def roof(self, at, size, color, turn=0):
        """Its ridge runs along x."""
        return self.box(at, size, color, turn, taper=(1, 0))

    def lathe(self, at, profile, color, sides=8, turn=0, top=None, roughness=0, seed=0):
        """Turns a profile of (radius, height) about the upright; `roughness` makes a rock or a treetop of it."""
        dice = random.Random(seed)
        angles = [math.tau * side / sides for side in range(sides)]
        rings = []
        for radius, height in profile:
            radii = [radius * (1 + dice.uniform(-roughness, roughness)) for _ in angles]
            rings.append([(r * math.sin(angle), height, r * math.cos(angle)) for r, angle in zip(radii, angles)])
        return self.loft(rings, color, at, turn, top)

    def cylinder(self, at, radius, height, color, **options):
        return self.lathe(at, [(radius, 0), (radius, height)], color, **options)

    def cone(self, at, radius, height, color, **options):
        return self.lathe(at, [(radius, 0), (0, height)], color, **options)

    def disc(self, at, radius, color, **options):
        return self.lathe(at, [(radius, 0)], color, **options)

    def add(self, other, at=(0, 0, 0), turn=0, scale=1):
        for points, *rest in other.faces:
            self.faces.append(([_place([axis * scale for axis in point], at, turn) for point in points], *rest))
        return self

    def save(self, path):
        vertices, parts = [], [[] for _ in range(1 + max(face[3] for face in self.faces))]
        for points, colors, uvs, part in self.faces:
            if not (normal := _normal(points)):
                continue
            first = len(vertices)
            vertices += [struct.pack("<12f", *point, *uv, *_rgba(color), *normal)
                         for point, color, uv in zip(points, colors, uvs)]
            for corner in range(1, len(points) - 1):
                parts[part] += [first, first + corner, first + corner + 1]
        lists = [struct.pack(f"<I{len(indices)}I", len(indices), *indices) for indices in parts]
        write(f"{path}.mesh", b"".join([struct.pack("<I", len(vertices)), *vertices, *lists]))
