"""Portraits of castles, for the lists of skins."""
from colorsys import hls_to_rgb

from bake import svg, write_yaml
from shapes import ellipse, group, path, polygon, rect
from skins import CASTLES, MARCHES

EDGE = {"stroke": "#3a2a1c", "stroke_width": 1.4}
SHADE = "#00000026"


def tone(hue, lightness, saturation):
    return "#" + "".join(f"{round(255 * part):02x}" for part in hls_to_rgb(hue / 360, lightness, saturation))


def arch(x, y, width, height, fill):
    return path(f"M{x - width / 2} {y}v{width / 2 - height}a{width / 2} {width / 2} 0 0 1 {width} 0V{y}Z", fill, **EDGE)


def tower(x, foot, width, height, wall, roof, domed):
    top, half = foot - height, width / 2 + 3
    peak = top - width * (0.85 if domed else 1.2)
    cap = (path(f"M{x - half} {top}Q{x - half - 4} {peak + 9} {x} {peak}Q{x + half + 4} {peak + 9} {x + half} {top}Z",
                roof, **EDGE) if domed else polygon([(x - half, top), (x, peak), (x + half, top)], roof, **EDGE))
    return group(rect(x - width / 2, top, width, height, 1, wall, **EDGE), rect(x + width / 6, top, width / 3, height, 0, SHADE),
                 arch(x, top + 17, 5, 10, "#ffd977"), cap, polygon([(x, peak), (x + half, top), (x + 2, top)], SHADE),
                 path(f"M{x} {peak}v-11", **EDGE), polygon([(x, peak - 11), (x + 11, peak - 8), (x, peak - 5)], "#f4c95d"))


def castle(name, hue, tier=3, domed=False, stone=(40, 0.82, 0.25)):
    wall, roof = tone(*stone), tone(hue, 0.45, 0.62)
    parts = [ellipse(80, 136, 76, 20, tone(95, 0.3, 0.42)), ellipse(80, 132, 74, 18, tone(95, 0.42, 0.42))]
    if tier > 1:
        parts += [tower(x, 120, 19, 52, wall, roof, domed) for x in (54, 106)]
    parts.append(tower(80, 120, 28, 44 + 9 * tier, wall, roof, domed))
    parts += [rect(x, 97, 8, 9, 0, wall, **EDGE) for x in range(40, 120, 12)]
    parts += [rect(32, 103, 96, 33, 1, wall, **EDGE), rect(32, 129, 96, 7, 0, SHADE), arch(80, 136, 20, 25, "#6b4423")]
    parts += [polygon([(x, 107), (x + 9, 107), (x + 9, 124), (x + 4.5, 120), (x, 124)], roof) for x in (52, 99)]
    parts += [tower(x, 139, 21, 33 + 4 * tier, wall, roof, domed) for x in (30, 130)]
    svg(f"Atlas/icon_skins/{name}", 160, 160, group(*parts))


for race, hue in ((1, 215), (2, 172)):
    for tier in (1, 2, 3):
        castle(f"portrait_w51_{tier}_1_{race}", hue, tier, domed=race == 2)
for index, (picture, _, hue) in enumerate(CASTLES):
    castle(f"portrait_w51_1_1_{picture}", hue, domed=index % 3 == 1, stone=(hue, 0.84 - 0.14 * (index % 2), 0.25))

write_yaml("art/march_skins.icons.yaml", {
    "folder": "Atlas/icon_skins",
    "defaults": {"size": 128, "backing": "none"},
    "icons": {"march_skin_0": {"glyph": "mounted-knight", "palette": "gold"},
              **{f"march_skin_{id}": {"glyph": skin[1], "palette": "silver"} for id, skin in MARCHES.items()}},
})
write_yaml("strings/skin_names.yaml", {
    **{f"CastleSkin.NameText{number}": skin[1] for number, skin in enumerate(CASTLES, 1)},
    **{f"MarchSkin.NameText{id}": skin[0] for id, skin in MARCHES.items()},
})
