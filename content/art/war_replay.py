"""The battlefield of a replayed castle battle: the meadow before the walls, the wall with its gate, the banners under
each side's troops, the ground of a troop's place, and the siege ram."""
import random

from bake import svg
from shapes import ellipse, glyph, gradient, group, path, polygon, rect

EDGE = {"stroke": "#3a2a1c", "stroke_width": 1.6}
SHADE = "#00000030"
rng = random.Random(7)


def tree(x, y, size):
    return group(ellipse(x, y + size * 0.55, size * 0.6, size * 0.18, SHADE),
                 rect(x - size * 0.08, y, size * 0.16, size * 0.5, 1, "#6b4423"),
                 polygon([(x - size * 0.5, y + size * 0.1), (x, y - size * 0.9), (x + size * 0.5, y + size * 0.1)],
                         "#3f7a34", **EDGE),
                 polygon([(x, y - size * 0.9), (x + size * 0.5, y + size * 0.1), (x + size * 0.05, y + size * 0.1)],
                         "#00000022"))


def field():
    width, height = 640, 720
    parts = [tag_defs(), rect(0, 0, width, height, 0, "url(#meadow)")]
    # The road from the attackers' camp to the gate.
    parts.append(path("M250 720C270 560 360 470 300 330S330 150 320 0H360C372 150 346 210 372 330S330 560 400 720Z",
                      "#c9a46a", stroke="#8a6a3f", stroke_width=2))
    for _ in range(60):
        x, y = rng.uniform(0, width), rng.uniform(0, height)
        parts.append(ellipse(x, y, rng.uniform(6, 16), rng.uniform(2, 5), "#ffffff14"))
    for x, y, size in ((40, 90, 54), (92, 60, 40), (590, 110, 56), (548, 70, 38), (30, 420, 44), (604, 460, 48),
                       (70, 640, 50), (582, 650, 46), (20, 260, 36), (616, 300, 34)):
        parts.append(tree(x, y, size))
    svg("Atlas/war_replay/replay_field", width, height, group(*parts))


def tag_defs():
    return "<defs>" + gradient("meadow", "#6fa04c", "#86b45a", "#7aa850", "#5e9142") + "</defs>"


def wall():
    width, height = 600, 150
    stone, dark = "#cdbb9a", "#a38f6d"
    parts = [rect(0, 40, width, 96, 2, stone, **EDGE), rect(0, 118, width, 18, 0, SHADE)]
    parts += [rect(x, 22, 26, 22, 1, stone, **EDGE) for x in range(6, width - 20, 44)]
    for row, y in enumerate(range(52, 128, 18)):
        for x in range(0 if row % 2 else 22, width, 44):
            parts.append(rect(x, y, 40, 14, 2, dark, opacity=0.35))
    for x in (60, 540):
        parts += [rect(x - 34, 6, 68, 130, 2, stone, **EDGE), rect(x + 8, 6, 26, 130, 0, SHADE),
                  polygon([(x - 40, 8), (x, -30 + 32), (x + 40, 8)], "#b0413e", **EDGE)]
    parts += [path("M260 136V92a40 40 0 0 1 80 0V136Z", "#6b4423", **EDGE),
              path("M270 136V96M285 136V86M300 136V82M315 136V86M330 136V96", stroke="#3a2a1c", stroke_width=2)]
    svg("Atlas/war_replay/replay_wall", width, height, group(*parts))


def banner(name, cloth, trim):
    size = 120
    parts = [ellipse(60, 108, 46, 10, SHADE),
             path("M18 8H102V86L60 112L18 86Z", cloth, **EDGE),
             path("M26 16H94V82L60 102L26 82Z", "none", stroke=trim, stroke_width=3)]
    svg(f"Atlas/war_replay/{name}", size, size, group(*parts))


def place():
    svg("Atlas/war_replay/replay_place", 120, 120,
        group(ellipse(60, 70, 54, 30, "#00000022"), ellipse(60, 68, 50, 26, "#c9a46a55", stroke="#8a6a3f66",
                                                          stroke_width=2)))


def ram():
    svg("Atlas/war_replay/replay_ram", 160, 120,
        group(ellipse(80, 104, 70, 12, SHADE),
              polygon([(20, 60), (80, 18), (140, 60)], "#8a5a32", **EDGE),
              rect(18, 58, 124, 34, 3, "#a8703e", **EDGE),
              rect(4, 68, 152, 12, 6, "#6b4423", **EDGE),
              ellipse(6, 74, 8, 10, "#9a9a9a", **EDGE),
              *[ellipse(x, 96, 13, 13, "#5a3a1e", **EDGE) for x in (40, 80, 120)],
              glyph("crossed-swords", 80, 46, 26, "#f4c95d")))


field()
wall()
banner("replay_banner_attack", "#b0413e", "#f4c95d")
banner("replay_banner_defend", "#3e64b0", "#e8e0c8")
place()
ram()
