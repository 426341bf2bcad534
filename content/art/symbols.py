"""The resource icons and other small symbols, drawn to be read at 32 units; and the picture fonts."""
import string

from _kit import OUTLINE
from bake import svg
from shapes import circle, ellipse, group, lettering, palette, path, polygon, rect, star_points

EDGE = {"stroke": OUTLINE, "stroke_width": 2}


def icon(name, *layers):
    svg(f"Atlas/icons/{name}", 64, 64, "".join(layers), sheet="interface", scale=3)


def flat_coin(x, y):
    return (path(f"M{x - 17} {y}v6a17 7.5 0 0 0 34 0v-6Z", "#c98a1e", **EDGE) +
            ellipse(x, y, 17, 7.5, "#ffdf70", **EDGE) +
            ellipse(x, y, 11, 4, stroke="#d9a030", stroke_width=1.5))


def wheat_ear(angle):
    grains = [ellipse(32 + side * 4, y, 3.4, 6, palette("gold"), transform=f"rotate({side * 32} {32 + side * 4} {y})",
                      stroke=OUTLINE, stroke_width=1.4) for y in (17, 24, 31) for side in (-1, 1)]
    return group(path("M32 30V60", stroke=OUTLINE, stroke_width=5),
                 path("M32 30V60", stroke="#e3b548", stroke_width=2.4),
                 ellipse(32, 10, 3.4, 6.5, palette("gold"), stroke=OUTLINE, stroke_width=1.4), *grains,
                 transform=f"rotate({angle} 32 49)")


def log(x, y):
    return (path(f"M{x - 5} {y - 9.5}l22 -12a11 11 0 0 1 10 19l-22 12Z", "#8f5a2a", **EDGE) +
            path(f"M{x + 9} {y - 11}l12 -6.5", stroke="#b98248", stroke_width=2) +
            circle(x, y, 10.5, "#f0cd92", **EDGE) +
            circle(x, y, 5.5, stroke="#bd8a4a", stroke_width=1.6) + circle(x, y, 1.4, "#bd8a4a"))


def block(x, y, half, height, colors, taper=0):
    """A block seen from above a corner; (x, y) is the middle of its top."""
    left, front, right, back = (x - half, y), (x - half * .2, y + half * .5), (x + half, y - half * .1), (x + half * .2,
                                                                                                          y - half * .55)
    below = [(left[0] - taper, left[1] + height), (front[0], front[1] + height + taper),
             (right[0] + taper, right[1] + height)]
    return (polygon([left, back, right, *below[::-1]], stroke=OUTLINE, stroke_width=4) +
            polygon([left, front, right, back], colors[0]) + polygon([left, front, below[1], below[0]], colors[1]) +
            polygon([front, right, below[2], below[1]], colors[2]))


def gem():
    crown = [(5, 25), (17, 10), (47, 10), (59, 25)]
    facets = [([(5, 25), (17, 10), (22, 25)], "#8fe8ff"), ([(17, 10), (32, 10), (22, 25)], "#dcfaff"),
              ([(32, 10), (42, 25), (22, 25)], "#a9efff"), ([(32, 10), (47, 10), (42, 25)], "#6fd8fb"),
              ([(47, 10), (59, 25), (42, 25)], "#3fb5ee"), ([(5, 25), (22, 25), (32, 57)], "#3fb5ee"),
              ([(22, 25), (42, 25), (32, 57)], "#6fdcff"), ([(42, 25), (59, 25), (32, 57)], "#1f82d0")]
    return (polygon([*crown, (32, 57)], stroke="#0d2a4a", stroke_width=4.5) +
            "".join(polygon(*facet) for facet in facets) +
            polygon(star_points(19, 15, 9, 1.8, 4), "#fff"))


def stroked(strokes, color):
    return path(strokes, stroke=OUTLINE, stroke_width=14) + path(strokes, stroke=color, stroke_width=9.5)


def symbols():
    stone, iron = ("#e9e5dc", "#b7b1a4", "#8b857a"), ("#dcebf8", "#93b0cc", "#5d7b9a")
    icon("icon_gold", *(flat_coin(21, y) for y in (44, 35, 26, 17)), circle(43, 42, 17, palette("gold"), **EDGE),
         circle(43, 42, 12, stroke="#b57718", stroke_width=1.6), path("M36 47l-1-10 5 4 3-6 3 6 5-4-1 10Z", "#b57718"))
    icon("icon_food", wheat_ear(-30), wheat_ear(30), wheat_ear(0), rect(25.5, 45.5, 13, 6, 2, "#b93a2b", **EDGE))
    icon("icon_wood", log(13, 49), log(33, 50), log(23, 31))
    icon("icon_stone", block(34, 16, 16, 15, stone), block(18, 34, 14, 14, stone), block(45, 38, 15, 14, stone))
    icon("icon_iron", block(32, 36, 24, 9, iron, 3), block(32, 20, 20, 9, iron, 3))
    icon("icon_gem", gem())
    icon("icon_tick", stroked("M11 35 25 50 53 14", "#6dbd42"))
    icon("icon_cross", stroked("M15 15 49 49M49 15 15 49", "#dc4a36"))
    for name, paint in (("icon_star", "gold"), ("icon_star_empty", "grey"), ("icon_star_red", "red")):
        icon(name, polygon(star_points(32, 34.5, 30, 14), palette(paint), stroke=OUTLINE, stroke_width=2.5))


def spinner():
    steps = 8
    for frame in range(steps):
        dots = [circle(32, 9, 6.5 - .4 * age, palette("gold"), stroke=OUTLINE, stroke_width=1.2, opacity=1 - .1 * age,
                       transform=f"rotate({(frame - age) * 360 / steps} 32 32)") for age in range(steps)]
        svg(f"Textures/UI/animation/loading/load_{frame + 1}", 64, 64, "".join(dots), sheet="interface")


def letter(name, character, width, height, size, base):
    # A wide capital narrows to its cell rather than shrinking below the height of its neighbours.
    svg(name, width, height, lettering(character, width / 2, base, size, palette("gold"), OUTLINE, size / 9,
                                       max_width=width * .92, fit="squeeze"), sheet="letters")


def picture_fonts():
    for digit in string.digits:
        letter(f"Atlas/icons/g{digit}", digit, 26, 36, 42, 32)
        letter(f"Atlas/icons/p_{digit}", digit, 18, 32, 34, 28)
        letter(f"Textures/UI/Characters/p{digit}", digit, 28, 40, 42, 34)
    for small in string.ascii_lowercase:
        letter(f"Atlas/icons/p_{small}2", small, 22, 36 if small in "lt" else 26, 28, 32 if small in "lt" else 22)
        letter(f"Atlas/icons/p_{small}", small.upper(), 28, 36, 38, 32)
        # The picture words draw their I in a narrow cell of its own; drawn at its width, it keeps its outline.
        letter(f"Textures/UI/Characters/{small}", small.upper(), 14 if small == "i" else 32, 40, 42, 34)
    # French words need an E with its accent, which stands above the other letters' cells.
    letter("Textures/UI/Characters/e_acute", "\u00c9", 32, 50, 42, 44)


symbols()
spinner()
picture_fonts()
