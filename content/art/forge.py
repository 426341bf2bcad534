"""The forge of the strengthen tab, the skill pictures of arms, and the small marks of the gear screens.

The forge is a brick stove with an iron mouth, two oak doors that slide apart as the odds rise, a fire of seven
frames and a stone anvil disc; everything is lit warm, as the city is.
"""
from math import cos, pi, sin

from bake import svg, write_yaml
from shapes import circle, ellipse, glyph, gradient, group, path, polygon, rect, star_points

FOLDER = "Textures/UI/gear"
INK, GOLD, EMBER = "#3b2413", "#e7b448", "#f0832c"


def brick_wall(width, height, top):
    rows = []
    for row, y in enumerate(range(top, height, 18)):
        shift = 0 if row % 2 else 17
        for x in range(-shift, width, 34):
            shade = ("#8b4a2b", "#7b3f24", "#955233")[(x // 34 + row) % 3]
            rows.append(rect(x + 1, y + 1, 32, 16, 2, shade))
    return rect(0, top, width, height - top, 0, "#4a2514") + "".join(rows)


def stove():
    """The brick body with its arched, dark mouth, in which the fire and the doors are drawn."""
    body = (gradient("forge-glow", "#ffce6b", "#f07a22", "#6b2410") +
            brick_wall(300, 250, 20) +
            rect(0, 0, 300, 24, 6, "url(#palette-stone)", stroke=INK, stroke_width=2) +
            path("M60 250V120Q150 40 240 120V250Z", "#1e0f08", stroke="#2b170c", stroke_width=6) +
            ellipse(150, 232, 80, 16, "url(#forge-glow)", opacity=.55))
    svg(f"{FOLDER}/Stove", 300, 250, body)


def stove_exterior():
    """The iron rim of the mouth and the hood over it, drawn in front of the doors."""
    rim = (path("M52 250V118Q150 28 248 118V250", stroke="#2a2a30", stroke_width=12) +
           path("M52 250V118Q150 28 248 118V250", stroke="url(#palette-steel)", stroke_width=6) +
           "".join(circle(150 + 96 * cos(a), 118 - 70 * sin(a), 4, "url(#palette-brass)")
                   for a in (pi * i / 6 for i in range(1, 6))) +
           rect(20, 236, 260, 14, 4, "url(#palette-stone)", stroke=INK, stroke_width=2))
    svg(f"{FOLDER}/Stove_exterior", 300, 250, rim)


def stove_light():
    svg(f"{FOLDER}/Stove_light", 160, 160,
        gradient("forge-light", "#fff3b0", "#f7a53a") +
        circle(80, 80, 76, "url(#forge-light)", opacity=.35) + circle(80, 80, 46, "url(#forge-light)", opacity=.55))


def stove_door():
    """One oak door with iron bands; both doors use it."""
    planks = "".join(rect(4 + 24 * i, 4, 22, 172, 3, ("#8a5a2b", "#7a4d24", "#93622f")[i % 3]) for i in range(4))
    bands = "".join(rect(2, y, 96, 12, 2, "url(#palette-steel)", stroke=INK, stroke_width=1.5) +
                    circle(14, y + 6, 3, "#2a2a30") + circle(86, y + 6, 3, "#2a2a30") for y in (24, 84, 144))
    svg(f"{FOLDER}/Stove_Door", 100, 180, rect(0, 0, 100, 180, 6, "#4a2d14") + planks + bands +
        circle(82, 100, 7, "url(#palette-brass)", stroke=INK, stroke_width=1.5))


def fire(frame):
    """A tongue of flame that sways a little from frame to frame."""
    sway = 8 * sin(2 * pi * frame / 7)
    lick = 6 * cos(2 * pi * frame / 7)
    outer = f"M20 150Q{10 + sway} 90 {45 + sway} {40 + lick}Q{55 + sway} 80 60 60Q{80 - sway} 20 {88 + sway} 0" \
            f"Q{112 - sway} 60 100 {80 - lick}Q{118 + sway} 70 {125 - sway} 40Q150 100 130 150Z"
    inner = f"M45 150Q{40 + sway} 110 {62 + sway} {80 + lick}Q70 100 {86 - sway} {50 - lick}Q{104 + sway} 100 110 150Z"
    svg(f"{FOLDER}/Fire_{frame + 1}", 150, 150,
        gradient(f"fire-{frame}", "#ffe27a", EMBER, "#b8321a") + path(outer, f"url(#fire-{frame})", opacity=.92) +
        path(inner, "#fff1a8", opacity=.85))


def disc(index):
    """The stone anvil disc under the forge slot, in four quarters that are drawn one by one."""
    a0, a1 = pi / 2 * index - pi / 2, pi / 2 * (index + 1) - pi / 2
    points = [(60, 60)] + [(60 + 56 * cos(a0 + (a1 - a0) * t / 8), 60 + 56 * sin(a0 + (a1 - a0) * t / 8))
                           for t in range(9)]
    svg(f"{FOLDER}/Forging_disc_stuck{index}", 120, 120,
        polygon(points, "url(#palette-stone)", stroke=INK, stroke_width=2) +
        glyph("anvil", 60 + 28 * cos((a0 + a1) / 2), 60 + 28 * sin((a0 + a1) / 2), 26, "#5b4634", opacity=.55))


def arrows():
    for name, paint in (("enhance_arrow_normal", "url(#palette-gold)"), ("enhance_arrow_lack", "url(#palette-grey)")):
        svg(f"{FOLDER}/{name}", 80, 48, path("M4 16H48V4L76 24L48 44V32H4Z", paint, stroke=INK, stroke_width=3))
    # The tag that says the next level: a signpost of pale oak, with a body wide and tall enough to hold its word in
    # the same dark ink that the word has when it stands alone on the paper. It has the shape of the strip that the
    # strengthen tab gives it, so that its point is not flattened.
    svg(f"{FOLDER}/arrow_brown", 80, 28, path("M3 3H63L77 14L63 25H3Z", "#d9ae6c", stroke=INK, stroke_width=2.5))


def points_and_frames():
    # The coins leave a margin in their box: a row of them steps by less than a box, and they must not overlap.
    svg(f"{FOLDER}/skill_point_full", 30, 30, circle(15, 15, 8.5, "url(#palette-gold)", stroke=INK, stroke_width=2) +
        polygon(star_points(15, 15.5, 6, 2.6), "#fff3c4"))
    # A point still to open: the same coin, dark, with the star pressed into it.
    svg(f"{FOLDER}/skill_point_empty", 30, 30, circle(15, 15, 8.5, "#4a3524", stroke="#8a6a44", stroke_width=2) +
        polygon(star_points(15, 15.5, 6, 2.6), "none", stroke="#b08a55", stroke_width=1.3))
    # The boards under the skill slots of the level-up panel: gold for a skill that raises, purple for one that
    # weakens the foe, grey while the arm's experience has not reached it.
    for name, fill, edge, shine in (("gold", "#5a3d1e", "#e7b448", "#fff0b8"), ("purple", "#3e2452", "#b069f2", "#e6c8ff"),
                                    ("gray", "#3a3632", "#8a827a", "#c4beb6")):
        svg(f"{FOLDER}/sill_board_{name}", 140, 140,
            rect(3, 3, 134, 134, 16, fill, stroke=INK, stroke_width=3) +
            rect(8, 8, 124, 124, 12, stroke=edge, stroke_width=3) + rect(13, 13, 114, 114, 9, stroke=shine,
                                                                          stroke_width=1, opacity=.5), border=24)
    svg(f"{FOLDER}/Round_CheckBox", 96, 96,
        circle(48, 48, 44, stroke=GOLD, stroke_width=5) + circle(48, 48, 38, stroke="#fff3c4", stroke_width=2),
        border=8)
    svg(f"{FOLDER}/skillbg_default", 96, 96, circle(48, 48, 44, "#3d2a1b", stroke="#7a5a36", stroke_width=4) +
        glyph("padlock", 48, 48, 36, "#7a5a36"))
    svg(f"{FOLDER}/icon-frame_light", 120, 120,
        rect(4, 4, 112, 112, 14, stroke="#ffe27a", stroke_width=6) + rect(10, 10, 100, 100, 10, stroke="#fff7d0",
                                                                         stroke_width=2), border=20)
    svg(f"{FOLDER}/Equipment_bg", 120, 120,
        rect(2, 2, 116, 116, 14, "url(#palette-wood)", stroke=INK, stroke_width=3) +
        rect(10, 10, 100, 100, 10, "#3d2a1b", stroke="#a0784a", stroke_width=2), border=22)
    svg(f"{FOLDER}/Equipment_bg2", 120, 120,
        rect(2, 2, 116, 116, 14, "url(#palette-brass)", stroke=INK, stroke_width=3) +
        rect(10, 10, 100, 100, 10, "#4a3322", stroke="#e7c27a", stroke_width=2), border=22)
    svg(f"{FOLDER}/StrengthenSuccessBG", 320, 200, "".join(
        polygon([(160, 100), (160 + 200 * cos(a - .12), 100 + 120 * sin(a - .12)),
                 (160 + 200 * cos(a + .12), 100 + 120 * sin(a + .12))], "#ffe9a0", opacity=.4)
        for a in (2 * pi * i / 10 for i in range(10))))
    svg(f"{FOLDER}/Gemlock", 48, 48, circle(24, 24, 20, "#3d2a1b", stroke="#8a6a44", stroke_width=3) +
        glyph("padlock", 24, 24, 24, "#b89a6a"))
    svg(f"{FOLDER}/gem_empty", 48, 48, circle(24, 24, 20, "#2a1c12", stroke=GOLD, stroke_width=3) +
        circle(24, 24, 10, "#4a3524"))
    svg(f"{FOLDER}/forge_ring", 200, 200, "".join(
        circle(100 + 84 * cos(a), 100 + 84 * sin(a), 6 + 3 * (i % 3), "#ffd36b", opacity=.8)
        for i, a in enumerate(2 * pi * k / 14 for k in range(14))) + circle(100, 100, 84, stroke="#ffb347",
                                                                            stroke_width=4, opacity=.6))
    svg(f"{FOLDER}/forge_ring_ore", 200, 200, "".join(
        circle(100 + 84 * cos(a), 100 + 84 * sin(a), 5 + 2 * (i % 2), "#e89a5a", opacity=.8)
        for i, a in enumerate(2 * pi * k / 12 for k in range(12))) + circle(100, 100, 84, stroke="#c2703a",
                                                                            stroke_width=3, opacity=.6))
    svg(f"{FOLDER}/hammer_glint", 80, 40, polygon(star_points(40, 22, 18, 6), "#fff3b0", stroke=GOLD,
                                                   stroke_width=2))
    svg(f"{FOLDER}/rate_marker", 24, 48, path("M12 2L22 14V46H2V14Z", "url(#palette-gold)", stroke=INK,
                                               stroke_width=2))
    svg(f"{FOLDER}/Arms_ground", 115, 38, rect(1, 1, 113, 36, 10, "url(#palette-wood)", stroke=INK, stroke_width=2),
        border=12)
    svg(f"{FOLDER}/Arms_ground_2", 115, 38, rect(1, 1, 113, 36, 10, "#4a3a2e", stroke="#2a1c12", stroke_width=2),
        border=12)
    # The band of the stone tab's skill tips: solid, so that the slot cards it crosses do not show through.
    svg(f"{FOLDER}/black_Translucent", 64, 64, rect(0, 0, 64, 64, 10, "#1a120c"), border=16)
    svg(f"{FOLDER}/MagicRune", 96, 96, circle(48, 50, 40, "url(#palette-purple)", stroke=INK, stroke_width=3) +
        glyph("rune-stone", 48, 50, 56, "#efe0ff"))
    # The skill seal beside its count in the polish menu, as its item looks in the bag.
    svg(f"{FOLDER}/Lock", 96, 96, circle(48, 48, 40, "url(#palette-purple)", stroke=INK, stroke_width=3) +
        glyph("padlock", 48, 48, 54, "#e8e8f0"))
    svg(f"{FOLDER}/StrengthenSuccess", 120, 160,
        path("M60 4L112 40V120L60 156L8 120V40Z", "url(#palette-gold)", stroke=INK, stroke_width=4) +
        glyph("anvil-impact", 60, 80, 80, INK))
    svg(f"{FOLDER}/arms_result_shine", 320, 320, "".join(
        polygon([(160, 160), (160 + 160 * cos(a - .09), 160 + 160 * sin(a - .09)),
                 (160 + 160 * cos(a + .09), 160 + 160 * sin(a + .09))], "#ffe9a0", opacity=.45)
        for a in (2 * pi * i / 12 for i in range(12))))
    for name, paint in (("star_yellow", "url(#palette-gold)"), ("star_red", "url(#palette-red)")):
        svg(f"{FOLDER}/{name}", 32, 32, polygon(star_points(16, 17, 14, 6), paint, stroke=INK, stroke_width=2))
    # An empty star is a dark hollow with a pale gilt rim, which reads on a dark picture as on paper.
    svg(f"{FOLDER}/star_empty", 32, 32, polygon(star_points(16, 17, 14, 6), "#2a1c12", stroke=INK, stroke_width=3.5) +
        polygon(star_points(16, 17, 12, 5), "none", stroke="#d9b56a", stroke_width=1.6))
    # The legendary column lays its stars from just above and left of the frame's corner, each in a quarter of the
    # picture's width: the star keeps to the bottom right of its box, so the column lies along the frame's left edge
    # and never pokes out of it. The top left corner leaves its stud to the first star.
    for name, paint in (("legendary_star_yellow", "url(#palette-gold)"), ("legendary_star_red", "url(#palette-red)")):
        svg(f"{FOLDER}/{name}", 32, 32, polygon(star_points(20, 20.5, 11.5, 5), paint, stroke=INK, stroke_width=2))
    svg(f"{FOLDER}/legendary_star_empty", 32, 32,
        polygon(star_points(20, 20.5, 11.5, 5), "#2a1c12", stroke=INK, stroke_width=3) +
        polygon(star_points(20, 20.5, 9.8, 4.2), "none", stroke="#d9b56a", stroke_width=1.4))
    svg(f"{FOLDER}/legendary_frame", 120, 120, rect(3, 3, 114, 114, 12, stroke="url(#palette-gold)", stroke_width=6) +
        "".join(circle(x, y, 6, "url(#palette-red)", stroke=INK, stroke_width=1.5)
                for x, y in ((112, 8), (8, 112), (112, 112))), border=24)


def stone_marks():
    """The colour plates of stone slots, the slot frame, and the order button of the stone list."""
    for grade, paint in ((1, "#3f7fbf"), (3, "#c9962f")):
        svg(f"{FOLDER}/skill_color_{grade}", 120, 150, rect(2, 2, 116, 146, 14, paint, stroke=INK, stroke_width=3) +
            rect(10, 10, 100, 130, 10, stroke="#fff3c4", stroke_width=2, opacity=.6), border=20)
        svg(f"{FOLDER}/skill_color_{grade}_Dark", 120, 150,
            rect(2, 2, 116, 146, 14, "#4a3a2e", stroke=INK, stroke_width=3), border=20)
    svg("Textures/UI/decoration/kuang", 64, 64, rect(3, 3, 58, 58, 8, stroke=GOLD, stroke_width=5), border=16)
    for name, up, paint in (("Sequence_button_high", True, "url(#palette-wood)"),
                            ("Sequence_button_high_down", True, "url(#palette-brass)"),
                            ("Sequence_button_Low", False, "url(#palette-wood)"),
                            ("Sequence_button_Low_down", False, "url(#palette-brass)")):
        arrow = "M32 14L48 38H16Z" if up else "M32 50L48 26H16Z"
        svg(f"Textures/UI/button/{name}", 64, 64, rect(2, 2, 60, 60, 12, paint, stroke=INK, stroke_width=3) +
            path(arrow, "#fff3c4", stroke=INK, stroke_width=2))


stone_marks()
stove()
stove_exterior()
stove_light()
stove_door()
for frame in range(7):
    fire(frame)
for quarter in range(4):
    disc(quarter)
arrows()
points_and_frames()

# Skills: what a skill raises, lit and dark, with the frame of its rarity and the troop it serves.
SKILLS = {"Attack": "crossed-swords", "Life": "heart-plus", "TroopLimit": "rally-the-troops", "Load": "knapsack",
          "Speed": "horseshoe", "Atkdebuff": "broken-shield", "Lifdebuff": "broken-heart", "Crit": "sword-wound",
          "CritRate": "bullseye"}
TROOPS = {1: "cartwheel", 2: "horse-head", 3: "broadsword", 4: "bow-arrow", 99: "minions"}
icons = {}
for name, shape in SKILLS.items():
    icons[f"skill_{name}_Light"] = {"glyph": shape, "palette": "gold", "backing": "orange", "shape": "round"}
    icons[f"skill_{name}_dark"] = {"glyph": shape, "palette": "grey", "backing": "dark", "shape": "round"}
    icons[f"{name}_Light"] = icons[f"skill_{name}_Light"]
    icons[f"{name}_dark"] = icons[f"skill_{name}_dark"]
icons["skill_random"] = {"glyph": "rolling-dices", "palette": "cream", "backing": "purple", "shape": "round"}
for troop, shape in TROOPS.items():
    icons[f"troop_type{troop}_Light"] = {"glyph": shape, "palette": "cream", "backing": "green", "shape": "round"}
    icons[f"troop_type{troop}_dark"] = {"glyph": shape, "palette": "grey", "backing": "dark", "shape": "round"}
for grade, rim in (("_1", "silver"), ("_3", "gold")):
    icons[f"Aperture_Light{grade}"] = {"glyph": "sparkles", "palette": "gold", "backing": "none", "rim": rim,
                                       "shape": "round"}
    icons[f"Aperture_dark{grade}"] = {"glyph": "sparkles", "palette": "grey", "backing": "none", "rim": "silver",
                                      "shape": "round"}
for name, shape, paint in (("nature_icon_attack", "crossed-swords", "red"), ("nature_icon_blood", "heart-plus", "red"),
                           ("nature_icon_lead", "rally-the-troops", "blue")):
    icons[name] = {"glyph": shape, "palette": "cream", "backing": paint, "shape": "round", "size": 48}
write_yaml("art/forge_skills.icons.yaml", {"folder": FOLDER, "defaults": {"size": 96}, "icons": icons,
                                           "aliases": {"Textures/UI/icon/resource_icon_gems": "icon_gem"}})
