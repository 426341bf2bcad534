"""The ground, the flags, the level marks and the weather of both maps."""
import random

from _nature import GRASS
from bake import svg
from shapes import circle, glyph, lettering, palette, path, polygon, rect, star_points

INK = "#2a1a0c"
CLOTH = {"yellow": ("#f6c832", INK), "blue": ("#3a7bd0", "#ffffff"), "red": ("#cf3428", "#ffffff"),
         "grey": ("#e8e4da", INK)}
CITY_ORDERS = {**{order: str(order) for order in range(1, 9)}, 99: "R", 100: "H"}


def mark(name, width, height, *layers, folder="icon_else"):
    svg(f"Textures/UI/{folder}/{name}", width, height, "".join(layers), sheet="map_marks")


def meadow(side=384):
    """Blotches and blades, each drawn again beyond the edges that it crosses."""
    dice, shapes = random.Random(3), []
    for _ in range(90):
        x, y, radius = dice.uniform(0, side), dice.uniform(0, side), dice.uniform(18, 56)
        shapes.append(circle(x, y, radius, f"url(#{dice.choice(('light', 'dark'))})"))
    for _ in range(260):
        x, y = dice.uniform(0, side), dice.uniform(0, side)
        shapes.append(path(f"M{x - 1.6:.1f} {y - 2:.1f}l1 2m.6 -3v3m1.6 -2l-1 2", stroke=dice.choice(("#5a8f38", "#8aba54")),
                           stroke_width=.6))
    fades = "".join(f'<radialGradient id="{name}"><stop stop-color="{color}" stop-opacity=".3"/>'
                    f'<stop offset="1" stop-color="{color}" stop-opacity="0"/></radialGradient>'
                    for name, color in (("light", "#8ab64c"), ("dark", "#568f3c")))
    copies = "".join(f'<use href="#all" x="{x}" y="{y}"/>' for x in (-side, 0, side) for y in (-side, 0, side))
    body = f'<defs>{fades}<g id="all">{"".join(shapes)}</g></defs>{rect(0, 0, side, side, 0, GRASS)}{copies}'
    svg("Textures/UI/map/map_view_bg", side, side, body, repeat=True)


def flag(name, cloth, text="", emblem=None):
    color, ink = CLOTH[cloth]
    sign = glyph(emblem, 25, 19, 19, ink) if emblem else lettering(text, 25, 27, 23, ink) if text else ""
    mark(name, 48, 64, path("M7 5V61", stroke=INK, stroke_width=5), path("M7 5V61", stroke="#b98a50", stroke_width=2),
         path("M9 6H45L39 19L45 32H9Z", color, stroke=INK, stroke_width=2), circle(7, 4.5, 3.5, palette("gold")), sign)


def cloud(name, seed, folder):
    dice = random.Random(seed)
    puffs = "".join(circle(50 + at * 20 + dice.uniform(-6, 6), 66 + dice.uniform(-12, 10),
                           dice.uniform(20, 30) - abs(at - 3) * 3, "#ffffff") for at in range(7))
    svg(f"Textures/UI/{folder}/{name}", 224, 128, '<filter id="b" x="-30%" y="-60%" width="160%" height="220%">'
        f'<feGaussianBlur stdDeviation="6"/></filter><g filter="url(#b)">{puffs}</g>', sheet="map_marks", scale=1)


meadow()
svg("Textures/UI/map/map_cell", 64, 64, rect(0, 0, 64, 64, 0, stroke="#ffffff", stroke_opacity=.45, stroke_width=1.4),
    repeat=True)
mark("map_grid", 16, 8, rect(0, 0, 16, 8, 0, "#ffffff", fill_opacity=.4), folder="background")

for prefix in ("map_flag", "icon_map_view_flag"):
    for order, text in CITY_ORDERS.items():
        flag(f"{prefix}_yellow_{order}", "yellow", text)
    flag(f"{prefix}_blue_1", "blue", emblem="shield")
    flag(f"{prefix}_red_1", "red", emblem="crossed-swords")
flag("map_flag_neutral", "grey")
for cloth in ("yellow", "blue", "red"):
    color = CLOTH[cloth][0]
    mark(f"map_flag_{cloth}_back", 64, 64, rect(3, 3, 58, 58, 14, color, fill_opacity=.35, stroke=color, stroke_width=3))

CORNERS = "M6 34V16Q6 6 16 6H34M94 6H112Q122 6 122 16V34M122 94V112Q122 122 112 122H94M34 122H16Q6 122 6 112V94"
mark("map_selection", 128, 128, path(CORNERS, stroke=INK, stroke_width=8, stroke_opacity=.5),
     path(CORNERS, stroke="#ffe27a", stroke_width=4.5))
for level in range(41):
    mark(f"worldLevel_{level}", 44, 44, circle(22, 22, 20, "#1d1208", stroke="#f2c552", stroke_width=3),
         lettering(str(level), 22, 31, 27, "#ffffff"))
mark("world_castar_icon", 40, 40, circle(20, 20, 18, palette("gold"), stroke=INK, stroke_width=2),
     glyph("two-coins", 20, 20, 26, "#7a4a10"))
mark("map_prestige_star", 40, 40, polygon(star_points(20, 21, 18, 8), palette("gold"), stroke=INK, stroke_width=2))
mark("map_war", 48, 48, circle(24, 24, 22, "#b3281e", stroke=INK, stroke_width=2), glyph("crossed-swords", 24, 24, 32, "#fff"))
# The monsters on the flat map, where no model stands: a badge of each kind over its tile.
for kind, beast, colour in (("rally", "direwolf", "#3d5a8a"), ("personal", "ogre", "#4f7a2e"),
                            ("dragon", "spiked-dragon-head", "#a8321e")):
    mark(f"map_boss_{kind}", 72, 72, circle(36, 36, 33, colour, stroke=INK, stroke_width=3),
         circle(36, 36, 29, stroke=palette("gold"), stroke_width=3), glyph(beast, 36, 36, 44, "#fff4dc"))
mark("map_bird", 32, 16, path("M2 6Q10 0 16 12Q22 0 30 6", stroke=INK, stroke_width=2.5))
for number in (1, 2, 3):
    cloud(f"map_cloud_{number}", number, "map")
cloud("cloud", 4, "effect")
