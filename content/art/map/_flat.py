"""Paints a model as the flat map shows it: from the south, 37 degrees above the ground."""
from lowpoly import _normal
from shapes import ellipse, polygon

WIDTH, HEIGHT, GROUND_LINE = 160, 160, 108
ACROSS, BACK, UP = 25.6, 15.4, 20.4  # design units to a unit of the model
TO_VIEWER = (0, .6, -.8)
TO_SUN, SUNLIGHT, SKYLIGHT = (-.48, .78, -.40), (.60, .56, .46), (.53, .56, .63)


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def lit(colors, normal):
    sun = max(dot(normal, TO_SUN), 0)
    channels = [sum(int(color[at:at + 2], 16) for color in colors) / len(colors) for at in (1, 3, 5)]
    return "#" + "".join(f"{min(255, round(value * (sky + light * sun))):02x}"
                         for value, sky, light in zip(channels, SKYLIGHT, SUNLIGHT))


def is_ground(points):
    return max(y for _, y, _ in points) < .145 and len({y for _, y, _ in points}) == 1


def depth(face):
    points = face[0]
    if is_ground(points):
        return 0, points[0][1]
    return 1, sum(dot(point, (0, .9, -.8)) for point in points) / len(points)


def painted(model, recolor=None):
    """The SVG of a model, far faces first. The lowest ground is blurred, so that it melts into the map's grass."""
    soft, sharp = [], []
    for points, colors, *_ in sorted(model.faces, key=depth):
        normal = _normal(points)
        if not normal or (dot(normal, TO_VIEWER) < 0 and len(points) > 3 and len(points) != 5):
            continue
        is_fringe = is_ground(points) and points[0][1] < .02
        color = lit([(recolor or {}).get(color, color) for color in colors], normal)
        outline = [(WIDTH / 2 + x * ACROSS, GROUND_LINE - z * BACK - y * UP) for x, y, z in points]
        (soft if is_fringe else sharp).append(polygon(outline, color, stroke=color, stroke_width=.4))
    blur = '<filter id="soft" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="2.5"/></filter>'
    return f'{blur}<g filter="url(#soft)">{"".join(soft)}</g>{"".join(sharp)}'


def dome():
    return ellipse(WIDTH / 2, GROUND_LINE - 20, 68, 62, "#9fdcff", fill_opacity=.22, stroke="#e2f6ff", stroke_width=2)
