"""The campaign's pictures: a painted landscape for each kind of map, the places that its levels stand for, bright
and plain, and the pointer, padlock, flag, key, cloud and title plates of the map screen."""
import math
import random

from bake import svg
from shapes import circle, ellipse, glyph, gradient, group, path, polygon, rect, tag

PAGE_W, PAGE_H = 640, 760
INK = {"stroke": "#3a2a1c", "stroke_width": 2}
SHADE = "#00000026"

# ground, ground in shadow, sky, trees, water, accent
LANDS = {
    "meadow": ("#8fbf5a", "#6f9e43", "#cfe8f0", "#2f6b35", "#4f9fd0", "#f2d37a"),
    "forest": ("#5d9a48", "#477a37", "#bcdcd8", "#1f4f2c", "#3f8fb8", "#c9a25a"),
    "hills": ("#a9b865", "#869449", "#d8e4ee", "#3c6a38", "#5a9cc4", "#d8b070"),
    "marsh": ("#7fa36a", "#5f8453", "#c4d8cc", "#31553a", "#5f9a92", "#b8c27a"),
    "snow": ("#e6eef2", "#c4d2da", "#d0e0f0", "#3a5a52", "#7fb0d4", "#ffffff"),
}


def tree(x, y, size, color):
    return group(ellipse(x, y + size * 0.9, size * 0.6, size * 0.18, SHADE),
                 rect(x - size * 0.08, y + size * 0.3, size * 0.16, size * 0.6, 0, "#6b4a2b"),
                 polygon([(x - size * 0.55, y + size * 0.5), (x, y - size * 0.7), (x + size * 0.55, y + size * 0.5)],
                         color, stroke="#1a2e1a", stroke_width=1.2),
                 polygon([(x, y - size * 0.7), (x + size * 0.55, y + size * 0.5), (x + size * 0.1, y + size * 0.5)],
                         SHADE))


def landscape(name, colours):
    ground, shadow, sky, trees, water, accent = colours
    rng = random.Random(name)
    parts = [gradient(f"sky-{name}", sky, ground), rect(0, 0, PAGE_W, PAGE_H, 0, ground)]
    # Gentle hills lit from the upper left.
    for index in range(5):
        y = 120 + index * 150 + rng.randint(-20, 20)
        parts.append(path(f"M-20 {y}C160 {y - 70} 420 {y + 60} 660 {y - 30}L660 {y + 90}L-20 {y + 90}Z",
                          shadow if index % 2 else ground))
    # A river across the page.
    river = f"M-20 {rng.randint(600, 680)}C180 {rng.randint(520, 600)} 380 {rng.randint(700, 760)} 660 {rng.randint(580, 660)}"
    parts += [path(river, "none", stroke="#e8f4f8", stroke_width=46), path(river, "none", stroke=water, stroke_width=38),
              path(river, "none", stroke="#ffffff55", stroke_width=4, stroke_dasharray="18 26")]
    # Fields and rocks, then trees at the edges so that the levels stand free.
    for _ in range(6):
        x, y = rng.randint(40, 600), rng.randint(60, 700)
        parts.append(polygon([(x, y), (x + 60, y - 16), (x + 100, y + 14), (x + 40, y + 30)], accent,
                             stroke="#00000022", stroke_width=1.5))
    for _ in range(26):
        side = rng.random() < 0.5
        x = rng.randint(0, 90) if side else rng.randint(550, 640)
        parts.append(tree(x, rng.randint(30, 740), rng.randint(22, 40), trees))
    for _ in range(10):
        parts.append(tree(rng.randint(100, 540), rng.randint(20, 90), rng.randint(18, 28), trees))
    parts.append(rect(0, 0, PAGE_W, PAGE_H, 0, "none", stroke="#5a3b1e", stroke_width=6))
    svg(f"Textures/pve/pve_map_{name}", PAGE_W, PAGE_H, group(*parts), sheet="pve_maps", scale=1, wide=True)


def road():
    """A faint road that the eye follows from the foot of the page to its top."""
    track = "M40 720C160 640 120 520 260 460S460 380 400 260S520 120 600 60"
    body = group(path(track, "none", stroke="#00000018", stroke_width=30),
                 path(track, "none", stroke="#e9d3a4", stroke_width=20),
                 path(track, "none", stroke="#b89560", stroke_width=3, stroke_dasharray="10 14"))
    svg("Textures/pve/pve_map_path", PAGE_W, PAGE_H, body, sheet="pve_maps", scale=1, wide=True)


def base(bright):
    grass = "#a8d46a" if bright else "#7c9a58"
    return group(ellipse(75, 100, 66, 18, SHADE), ellipse(75, 94, 64, 20, grass, **INK))


def building(kind, bright):
    wall = "#f4e2bc" if bright else "#cbb48c"
    roof = {"camp": "#c8452f", "tower": "#3f6fb8", "bridge": "#8a6a44", "fort": "#6b4a8a", "ruin": "#8f8f8f",
            "keep": "#b8322a"}[kind]
    roof = roof if bright else "#6b5a4a"
    glow = [circle(75, 60, 56, "#fff6b0" if bright else "none", opacity=0.35)] if bright else []
    if kind == "camp":
        body = [polygon([(30, 92), (62, 38), (94, 92)], roof, **INK), polygon([(62, 38), (94, 92), (70, 92)], SHADE),
                polygon([(78, 92), (102, 54), (124, 92)], wall, **INK), path("M62 38v-14", **INK),
                polygon([(62, 24), (78, 28), (62, 32)], "#f2d37a")]
    elif kind == "tower":
        body = [rect(56, 30, 38, 64, 2, wall, **INK), polygon([(50, 32), (75, 4), (100, 32)], roof, **INK),
                rect(68, 70, 14, 24, 6, "#6b4423"), rect(68, 44, 14, 12, 2, "#ffd977")]
    elif kind == "bridge":
        body = [path("M20 84Q75 34 130 84", "none", stroke="#7a5430", stroke_width=14),
                path("M20 84Q75 34 130 84", "none", stroke=wall, stroke_width=8), rect(28, 70, 12, 24, 1, roof, **INK),
                rect(110, 70, 12, 24, 1, roof, **INK)]
    elif kind == "fort":
        body = [rect(30, 46, 90, 48, 2, wall, **INK)] + [rect(x, 36, 12, 12, 0, wall, **INK) for x in range(30, 120, 20)]
        body += [rect(64, 62, 22, 32, 8, "#6b4423"), polygon([(28, 46), (44, 20), (60, 46)], roof, **INK),
                 polygon([(90, 46), (106, 20), (122, 46)], roof, **INK)]
    elif kind == "ruin":
        body = [polygon([(34, 94), (34, 48), (52, 40), (60, 60), (72, 44), (72, 94)], wall, **INK),
                polygon([(84, 94), (84, 58), (100, 50), (116, 66), (116, 94)], wall, **INK),
                rect(44, 66, 14, 28, 6, "#6b4423"), polygon([(40, 94), (60, 88), (70, 94)], "#8f8f8f")]
    else:  # keep
        body = [rect(22, 50, 106, 44, 2, wall, **INK), rect(54, 20, 42, 74, 2, wall, **INK),
                polygon([(48, 22), (75, -4), (102, 22)], roof, **INK), rect(66, 64, 18, 30, 8, "#6b4423"),
                polygon([(18, 52), (34, 30), (50, 52)], roof, **INK), polygon([(100, 52), (116, 30), (132, 52)], roof, **INK),
                path("M75 -4v-10", **INK), polygon([(75, -14), (92, -10), (75, -6)], "#f2d37a")]
    return group(*glow, base(bright), *body)


def level_icon(kind):
    for bright in (False, True):
        suffix = "_Brilliant" if bright else ""
        svg(f"Textures/UI/decoration/pve_level_{kind}{suffix}", 150, 120,
            group(building(kind, bright), transform="translate(0 14)"), sheet="pve_marks")


def alliance_boss_camp():
    """The camp in which an alliance's boss waits on a campaign map: a stockade behind a war banner."""
    for bright in (False, True):
        suffix = "_Brilliant" if bright else ""
        wood, banner = ("#b07a44", "#c0392b") if bright else ("#8a6a4c", "#8a4a40")
        glow = [circle(75, 58, 58, "#ffb3a0", opacity=0.35)] if bright else []
        body = [glyph("palisade", 70, 62, 96, fill=wood, stroke="#3a2a1c", stroke_width=1),
                path("M104 94V4", **INK), polygon([(105, 6), (142, 12), (133, 27), (142, 42), (105, 38)], banner, **INK),
                glyph("crossed-swords", 122, 23, 22, fill="#f2d37a")]
        svg(f"Textures/UI/decoration/PVE_Barriers6{suffix}", 150, 120,
            group(*glow, base(bright), *body, transform="translate(0 14)"), sheet="pve_marks")


def marks():
    svg("Textures/UI/PVE/pve_pointer", 60, 60,
        group(polygon([(30, 58), (6, 22), (20, 22), (20, 2), (40, 2), (40, 22), (54, 22)], "#f2c040",
                      stroke="#7a4a10", stroke_width=3),
              polygon([(30, 58), (40, 22), (40, 2), (34, 2), (34, 22), (30, 50)], "#00000022")), sheet="pve_marks")
    svg("Textures/UI/PVE/pve_padlock", 56, 70,
        group(path("M14 32V22a14 14 0 0 1 28 0v10", "none", stroke="#4a4a52", stroke_width=7),
              rect(6, 30, 44, 36, 6, "#d8a838", stroke="#6b4a10", stroke_width=2.5),
              circle(28, 44, 5, "#3a2a10"), rect(26, 46, 4, 12, 1, "#3a2a10")), sheet="pve_marks")
    svg("Textures/UI/PVE/pve_flag", 40, 56,
        group(path("M6 54V4", "none", stroke="#5a3b1e", stroke_width=4),
              polygon([(8, 6), (38, 12), (26, 20), (38, 28), (8, 30)], "#2f8a3a", stroke="#1a4a20", stroke_width=1.5),
              glyph("laurel-crown", 20, 18, 14, "#f2d37a")), sheet="pve_marks")
    svg("Textures/UI/PVE/pve_key", 46, 54,
        group(circle(23, 14, 11, "none", stroke="#c8901a", stroke_width=6),
              path("M23 25v26M23 42h10M23 50h8", "none", stroke="#c8901a", stroke_width=6),
              circle(23, 14, 11, "none", stroke="#fff2a0", stroke_width=2)), sheet="pve_marks")
    puffs = [(140, 190, 70), (230, 150, 90), (350, 140, 100), (460, 180, 80), (300, 200, 90)]
    svg("Textures/pve/pve_cloud", 600, 300,
        group(*[circle(x, y + 10, r, "#9fb4c8", opacity=0.3) for x, y, r in puffs],
              *[circle(x, y, r, "#ffffff") for x, y, r in puffs], opacity=0.55), sheet="pve_clouds")
    for number, (top, bottom) in {1: ("#7a4a24", "#4a2a14"), 2: ("#3a3a6a", "#1a1a3a")}.items():
        svg(f"Textures/UI/PVE/PVEmap_Title{number}", 420, 60,
            group(gradient(f"plate{number}", top, bottom),
                  path("M10 6H410L400 30L410 54H10L20 30Z", f"url(#plate{number})", stroke="#e8c060", stroke_width=3)),
            border=(30, 10, 30, 10), sheet="pve_marks")
    # The rays fade out before the picture's nearest edges, so that a sunburst ends round rather than in the picture's
    # rectangle, which would cut its longer rays square.
    fade = tag("radialGradient", "".join(tag("stop", offset=offset, stop_color="#fff0a0", stop_opacity=opacity)
                                         for offset, opacity in ((0, 0.8), (0.75, 0.65), (1, 0))),
               id="raysFade", gradientUnits="userSpaceOnUse", cx=100, cy=70, r=70)
    rays = [polygon([(100, 70), (100 + 110 * math.cos(a), 70 + 110 * math.sin(a)),
                     (100 + 110 * math.cos(a + 0.18), 70 + 110 * math.sin(a + 0.18))], "url(#raysFade)")
            for a in [i * math.pi / 8 for i in range(16)]]
    svg("Textures/UI/icon/pve_rays", 200, 140, group(fade, *rays), sheet="pve_marks")


for land, colours in LANDS.items():
    landscape(land, colours)
road()
for building_kind in ("camp", "tower", "bridge", "fort", "ruin", "keep"):
    level_icon(building_kind)
alliance_boss_camp()
marks()
