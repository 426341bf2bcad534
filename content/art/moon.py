"""The moon of the moon runes: the map of its surface that the live moon wears, the full moon with its rings of light,
the night page on which it is wiped clean and its runes traced, the rune's points, the lines between them and the glow
under the finger."""

import math
import random

from bake import svg
from shapes import circle, ellipse, group, rect, tag
from lowpoly import Model

FOLDER = "Textures/UI/moon"
SHEET = {"sheet": "moon"}
SIZE = 128
MOON_LIGHT, MOON_MID, MOON_DARK = "#fbf3d6", "#e2d2a2", "#b7a27a"

# The face as (longitude, latitude, radius) in degrees; longitude 0 looks at the viewer. The dark seas first, then
# the craters, a few by hand and the rest scattered.
SEAS = ((-22, 28, 17), (12, 24, 13), (30, 4, 12), (-38, -6, 16), (4, -16, 10), (56, 16, 9), (-60, 22, 11),
        (-8, 46, 8), (22, -34, 7), (120, 10, 12), (160, -20, 9), (-130, 30, 10))
CRATERS = [(-12, -44, 6), (34, 48, 5), (-48, -34, 5), (18, -4, 4), (-30, 10, 3.5), (48, -22, 4.5), (70, 40, 4)]
_dice = random.Random(11)
CRATERS += [(_dice.uniform(-180, 180), math.degrees(math.asin(_dice.uniform(-0.95, 0.95))), _dice.uniform(1.2, 3.2))
            for _ in range(70)]


def radial(name, *stops):
    body = "".join(tag("stop", offset=offset, stop_color=colour, stop_opacity=opacity) for offset, colour, opacity in stops)
    return tag("radialGradient", body, id=name, cx=0.5, cy=0.5, r=0.5)


def _soft(name, colour, strength):
    return radial(name, (0, colour, strength), (0.65, colour, strength * 0.8), (1, colour, 0))


SURFACE_PAINTS = tag("defs", _soft("sea", "#8f8068", 0.75) + _soft("bowl", "#b9a57c", 0.8))


def crater(x, y, rx, ry, **turn):
    """A bowl with a bright rim; `turn` tilts it, as a crater near the edge of the face is seen from the side."""
    return group(ellipse(x, y, rx, ry, "url(#bowl)"),
                 ellipse(x, y, rx, ry, "none", stroke="#fff6dc", stroke_width=max(0.4, ry * 0.28), stroke_opacity=0.7),
                 **turn)


def surface_map(width, height):
    """The whole surface as the sphere wears it: longitude across, latitude down, north at the top."""
    scale = width / 360
    body = SURFACE_PAINTS + rect(0, 0, width, height, 0, MOON_MID)
    body += "".join(circle(_dice.uniform(0, width), _dice.uniform(0, height), _dice.uniform(0.3, 0.9),
                           _dice.choice(("#f6ecca", "#d3c29a")), fill_opacity=0.6) for _ in range(420))

    def place(features, paint):
        out = ""
        for lon, lat, radius in features:
            ry = radius * scale
            rx = ry / max(math.cos(math.radians(lat)), 0.15)
            x, y = (lon + 180) * scale, (90 - lat) * scale
            for shift in (-width, 0, width):
                if -rx < x + shift < width + rx:
                    out += paint(x + shift, y, rx, ry)
        return out

    body += place(SEAS, lambda x, y, rx, ry: ellipse(x, y, rx, ry, "url(#sea)"))
    body += place(CRATERS, crater)
    return body


def face(cx, cy, r):
    """The face as the viewer sees it at full moon: the same seas and craters, foreshortened towards its edge."""
    body = tag("defs", radial("face", (0, MOON_LIGHT, 1), (0.7, MOON_MID, 1), (1, MOON_DARK, 1))) + SURFACE_PAINTS
    body += circle(cx, cy, r, "url(#face)", stroke="#8a7550", stroke_width=2)

    def project(features, paint):
        out = ""
        for lon, lat, radius in features:
            lon, lat = math.radians(lon), math.radians(lat)
            toward = math.cos(lon) * math.cos(lat)
            if toward < 0.12:
                continue
            x, y = math.sin(lon) * math.cos(lat), math.sin(lat)
            across = math.sin(math.radians(radius)) * r
            turn = math.degrees(math.atan2(-y, x))
            out += paint(cx + x * r, cy - y * r, across * toward, across, turn)
        return out

    body += project(SEAS, lambda x, y, rx, ry, turn: ellipse(x, y, rx, ry, "url(#sea)",
                                                             transform=f"rotate({turn:.1f} {x:.1f} {y:.1f})"))
    body += project(CRATERS, lambda x, y, rx, ry, turn: crater(
        x, y, rx, ry, transform=f"rotate({turn:.1f} {x:.1f} {y:.1f})"))
    return body


# The map that the live moon wears, on a sheet of its own so that nothing bleeds in across its seam.
svg(f"{FOLDER}/moon_surface", 256, 128, surface_map(256, 128), sheet="moon_surface")


def sphere(columns=48, rows=24):
    """A ball of radius 1 whose texture coordinates are its longitude and latitude: the shader reads its normal from
    them. Longitude 0 looks at the camera, which stands on the near side, along -z."""
    model = Model()

    def point(column, row):
        lon, lat = math.tau * (column / columns - 0.5), math.pi * (row / rows - 0.5)
        return (math.cos(lat) * math.sin(lon), math.sin(lat), -math.cos(lat) * math.cos(lon))

    for column in range(columns):
        for row in range(rows):
            corners = [(column, row), (column, row + 1), (column + 1, row + 1), (column + 1, row)]
            model.face([point(*corner) for corner in corners], "#ffffff",
                       uvs=[(c / columns, r / rows) for c, r in corners])
    model.save("Meshes/moon")


sphere()

# The full moon that the rings burst from, glowing.
halo = tag("defs", radial("halo", (0, "#fff7d0", 0.9), (0.6, "#ffe9a0", 0.35), (1, "#ffe9a0", 0)))
svg(f"{FOLDER}/moon_full", SIZE, SIZE, halo + circle(SIZE / 2, SIZE / 2, SIZE / 2, "url(#halo)") +
    face(SIZE / 2, SIZE / 2, SIZE * 0.37), **SHEET)

for index, (inner, colour) in enumerate((("#fff6c8", "#ffd86a"), ("#e6f4ff", "#8fc8ff")), start=1):
    rings = tag("defs", radial(f"ring{index}", (0.6, colour, 0), (0.82, inner, 0.95), (0.9, colour, 0.7), (1, colour, 0)))
    svg(f"{FOLDER}/moon_ring{index}", SIZE, SIZE, rings + circle(SIZE / 2, SIZE / 2, SIZE / 2, f"url(#ring{index})"), **SHEET)

# The light that pulses behind the moon while the rings play: a soft glow with no edge of its own, so that it may
# spread past the moon over the words beside it.
plate = tag("defs", radial("plate", (0, "#fff3c0", 0.55), (0.55, "#ffe39a", 0.25), (1, "#ffe39a", 0)))
svg(f"{FOLDER}/moon_plate", 180, 120, plate + tag("ellipse", cx=90, cy=60, rx=90, ry=60, fill="url(#plate)"), **SHEET)

# The night of the moon page, with its stars.
stars = "".join(circle(x, y, s, "#fffbe8", fill_opacity=o) for x, y, s, o in (
    (40, 60, 2, 0.9), (120, 30, 1.5, 0.7), (210, 90, 2.5, 1), (300, 40, 1.5, 0.8), (380, 110, 2, 0.9), (460, 50, 1.5, 0.6),
    (560, 80, 2.5, 1), (600, 150, 1.5, 0.7), (60, 520, 2, 0.8), (150, 600, 1.5, 0.6), (500, 560, 2, 0.9), (590, 610, 1.5, 0.7),
    (30, 300, 1.5, 0.6), (610, 330, 2, 0.8), (250, 620, 1.5, 0.7), (420, 600, 2, 0.8)))
sky = tag("defs", radial("sky", (0, "#2b3d78", 1), (1, "#0b1026", 1)))
svg(f"{FOLDER}/moon_page", 320, 320, sky + rect(0, 0, 320, 320, 0, "url(#sky)") +
    group(stars, transform="scale(0.5)"), **SHEET)

# What covers the moon on the page until the finger wipes it away: billows of night cloud, lit here and there.
_billows = random.Random(5)
billows = tag("defs", radial("billowLit", (0, "#4a5a94", 0.85), (1, "#4a5a94", 0)) +
              radial("billowDark", (0, "#121a38", 0.8), (1, "#121a38", 0)))
billows += rect(0, 0, 128, 128, 0, "#222c58")
for index in range(46):
    x, y, size = _billows.uniform(0, 128), _billows.uniform(0, 128), _billows.uniform(12, 30)
    billows += ellipse(x, y, size, size * 0.62, "url(#billowDark)" if index % 3 == 0 else "url(#billowLit)")
svg(f"{FOLDER}/moon_clouds", 128, 128, billows, **SHEET)

# A point of a rune, unlit and lit, the glow that follows the finger, and the line between two points.
svg(f"{FOLDER}/rune_point", 48, 48, circle(24, 24, 18, "#ffffff", fill_opacity=0.35, stroke="#ffffff", stroke_width=3) +
    circle(24, 24, 7, "#ffffff"), **SHEET)
glow = tag("defs", radial("glow", (0, "#ffffff", 1), (0.45, "#ffffff", 0.6), (1, "#ffffff", 0)))
svg(f"{FOLDER}/rune_point_lit", 48, 48, glow + circle(24, 24, 24, "url(#glow)") + circle(24, 24, 9, "#ffffff"), **SHEET)
svg(f"{FOLDER}/rune_glow", 64, 64, tag("defs", radial("fingerglow", (0, "#fff6d0", 0.95), (0.5, "#ffe8a0", 0.5),
                                                      (1, "#ffe8a0", 0))) + circle(32, 32, 32, "url(#fingerglow)"), **SHEET)
svg(f"{FOLDER}/rune_line", 32, 12, rect(0, 2, 32, 8, 4, "#ffffff", fill_opacity=0.8), border=[6, 0, 6, 0], **SHEET)
# The moon button of the HUD beneath the live moon, on the sheet that the HUD draws from, so that the city does not
# hold the whole of the moon's own sheet for it.
svg(f"{FOLDER}/moon_button", 72, 72, circle(36, 36, 34, "#141c3a", fill_opacity=0.75, stroke="#f2d98a", stroke_width=3),
    sheet="interface")
# The ring that takes a rune's colour around its picture.
svg(f"{FOLDER}/rune_ring", 88, 88, circle(44, 44, 40, "none", stroke="#ffffff", stroke_width=6), **SHEET)
