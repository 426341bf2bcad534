"""The moon of the moon runes: its face at every share of light, the full moon with its rings of light, the night page
on which it is wiped clean and its runes traced, the rune's points, the lines between them and the glow under the
finger."""

from bake import svg
from shapes import circle, group, path, rect, tag

FOLDER = "Textures/UI/moon"
SHEET = {"sheet": "moon"}
PHASES = 24
SIZE = 128
MOON_LIGHT, MOON_MID, MOON_DARK = "#fbf3d6", "#e2d2a2", "#b7a27a"
SHADOW = "#1b2340"
# Craters as (x, y, radius) on a face of radius 1.
CRATERS = ((-0.32, -0.28, 0.17), (0.28, -0.36, 0.11), (0.38, 0.12, 0.19), (-0.12, 0.34, 0.14), (-0.5, 0.12, 0.09),
           (0.06, -0.02, 0.07), (0.14, 0.56, 0.08))


def radial(name, *stops):
    body = "".join(tag("stop", offset=offset, stop_color=colour, stop_opacity=opacity) for offset, colour, opacity in stops)
    return tag("radialGradient", body, id=name, cx=0.5, cy=0.5, r=0.5)


def face(cx, cy, r):
    """The lit moon, with its craters and a soft rim."""
    body = tag("defs", radial("face", (0, MOON_LIGHT, 1), (0.7, MOON_MID, 1), (1, MOON_DARK, 1)))
    body += circle(cx, cy, r, "url(#face)", stroke="#8a7550", stroke_width=2)
    for x, y, radius in CRATERS:
        body += circle(cx + x * r, cy + y * r, radius * r, "#cdb98a", stroke="#a8946c", stroke_width=1.5)
        body += circle(cx + x * r + radius * r * 0.25, cy + y * r - radius * r * 0.25, radius * r * 0.55, "#e9dbb2")
    return body


def shadow(cx, cy, r, light):
    """The dark part of the face at this share of light, which waxes from the right."""
    if light >= 1:
        return ""
    if light <= 0:
        return circle(cx, cy, r, SHADOW, fill_opacity=0.88)
    rx = r * abs(1 - 2 * light)
    sweep = 0 if light < 0.5 else 1
    outline = (f"M{cx} {cy - r}A{r} {r} 0 0 0 {cx} {cy + r}"
               f"A{rx:.2f} {r} 0 0 {sweep} {cx} {cy - r}Z")
    return path(outline, SHADOW, fill_opacity=0.88)


for phase in range(PHASES):
    light = phase / (PHASES - 1)
    # The face leaves room in its square for the rings and the glow of the full moon.
    centre, radius = SIZE / 2, SIZE * 0.37
    svg(f"{FOLDER}/moon_phase_{phase:02d}", SIZE, SIZE, face(centre, centre, radius) + shadow(centre, centre, radius, light),
        **SHEET)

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

# What covers the moon on the page until the finger wipes it away: a patch of cloud.
svg(f"{FOLDER}/moon_cloud", 32, 32, tag("defs", radial("cloud", (0, "#2c3766", 1), (0.55, "#243058", 0.9),
                                                    (1, "#1b2448", 0))) + circle(16, 16, 16, "url(#cloud)"), **SHEET)

# A point of a rune, unlit and lit, the glow that follows the finger, and the line between two points.
svg(f"{FOLDER}/rune_point", 48, 48, circle(24, 24, 18, "#ffffff", fill_opacity=0.35, stroke="#ffffff", stroke_width=3) +
    circle(24, 24, 7, "#ffffff"), **SHEET)
glow = tag("defs", radial("glow", (0, "#ffffff", 1), (0.45, "#ffffff", 0.6), (1, "#ffffff", 0)))
svg(f"{FOLDER}/rune_point_lit", 48, 48, glow + circle(24, 24, 24, "url(#glow)") + circle(24, 24, 9, "#ffffff"), **SHEET)
svg(f"{FOLDER}/rune_glow", 64, 64, tag("defs", radial("fingerglow", (0, "#fff6d0", 0.95), (0.5, "#ffe8a0", 0.5),
                                                      (1, "#ffe8a0", 0))) + circle(32, 32, 32, "url(#fingerglow)"), **SHEET)
svg(f"{FOLDER}/rune_line", 32, 12, rect(0, 2, 32, 8, 4, "#ffffff", fill_opacity=0.8), border=[6, 0, 6, 0], **SHEET)
# The moon button of the HUD beneath the live moon.
svg(f"{FOLDER}/moon_button", 72, 72, circle(36, 36, 34, "#141c3a", fill_opacity=0.75, stroke="#f2d98a", stroke_width=3),
    **SHEET)
# The ring that takes a rune's colour around its picture.
svg(f"{FOLDER}/rune_ring", 88, 88, circle(44, 44, 40, "none", stroke="#ffffff", stroke_width=6), **SHEET)
