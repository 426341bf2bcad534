"""The equip screen's pictures: the knight's figure on his stand with the hand that grips his sword, the frames of his
five slots and the shapes that stand in them while they are empty, the lit slot, the portrait frame and its carved
corners, the glow over the arm list, the category chooser's pictures, and the marks of the gear tip: arrows that
compare, jewel sockets, the values' icons and the suit's two tiers."""
from bake import svg, write_yaml
from _rulers import both
from shapes import circle, ellipse, glyph, gradient, group, path, polygon, rect, star_points

FOLDER = "Textures/UI/gear"
INK, GOLD, STEEL = "#3b2413", "#e7b448", "#9aa3ad"
SLOTS = {1: "broadsword", 2: "cloak", 3: "gem-pendant", 4: "round-shield", 5: "ring"}

# The figure: a knight in plate, his visor closed, under a red tabard with a gilt griffin, on a two-tiered stone stand, in a warm light
# from the upper left. He is drawn about x = 0, each side with its mirror image, from the stand up.
STEEL = gradient("plate", "#eef1f4", "#a9b1ba", "#5d6670")
SHADE = {"stroke": INK, "stroke_width": 3}
light = ('<defs><radialGradient id="backlight" cx=".5" cy=".42" r=".5"><stop offset="0" stop-color="#fff6d8" '
         'stop-opacity=".95"/><stop offset=".6" stop-color="#f6deaa" stop-opacity=".45"/><stop offset="1" '
         'stop-color="#f6deaa" stop-opacity="0"/></radialGradient></defs>' + ellipse(0, 200, 150, 190, "url(#backlight)"))
stand = (ellipse(0, 424, 124, 16, "#2b1a10", opacity=.45) +
         ellipse(0, 414, 112, 18, "url(#palette-stone)", **SHADE) + ellipse(0, 408, 104, 13, "none", stroke=GOLD,
                                                                             stroke_width=3) +
         ellipse(0, 400, 88, 12, "url(#palette-stone)", **SHADE) + ellipse(-30, 397, 34, 4, "#ffffff", opacity=.35))
leg = (path("M7 296H36L34 346H10Z", "url(#plate)", **SHADE) +
       ellipse(22, 350, 15, 11, "url(#plate)", **SHADE) + circle(22, 350, 3, GOLD) +
       path("M10 360H34L32 388H13Z", "url(#plate)", **SHADE) + path("M16 366V384", stroke="#ffffff", stroke_width=3,
                                                                    opacity=.55) +
       path("M8 386H34Q46 388 48 398H8Z", "url(#plate)", **SHADE))
arm = (path("M54 176H80L82 232H58Z", "url(#plate)", **SHADE) +
       ellipse(70, 238, 15, 11, "url(#plate)", **SHADE) +
       path("M58 246H84L86 288H62Z", "url(#plate)", **SHADE) + path("M64 252V282", stroke="#ffffff",
                                                                    stroke_width=3, opacity=.5) +
       path("M60 288Q74 282 88 290L90 312Q76 322 62 312Z", "url(#plate)", **SHADE) +
       path("M64 300H86M64 308H86", stroke=INK, stroke_width=1.5) +
       # the pauldron in two lames
       path("M34 138Q82 128 92 178Q76 188 54 180Q46 158 34 152Z", "url(#plate)", **SHADE) +
       path("M52 172Q70 176 90 170", stroke=INK, stroke_width=2) + circle(60, 150, 3, GOLD))
tasset = (path("M0 262H44L52 300Q26 308 0 306Z", "url(#plate)", **SHADE) +
          path("M2 278H46M2 292H49", stroke=INK, stroke_width=1.6))
head = (path("M-24 126Q0 140 24 126L30 150Q0 166-30 150Z", "url(#plate)", **SHADE) +
        # the visor closed over the face, so that the figure stands for any knight: an eye slit and breathing holes
        ellipse(0, 98, 27, 31, "url(#plate)", **SHADE) +
        rect(-21, 88, 42, 8, 3, INK) + path("M-16 90H-4M4 90H16", stroke="#ffffff", stroke_width=1.5, opacity=.35) +
        circle(-9, 112, 2.2, INK) + circle(-3, 117, 2.2, INK) + circle(3, 117, 2.2, INK) + circle(9, 112, 2.2, INK) +
        path("M0 100V128", stroke="#5d6670", stroke_width=2) +
        # the helm over it with a gilt ridge, and a red plume
        path("M-36 108Q-40 42 0 36Q40 42 36 108L28 112Q28 72 0 68Q-28 72-28 112Z", "url(#plate)", **SHADE) +
        path("M0 36V68", stroke=GOLD, stroke_width=5) + path("M-22 52Q-10 44 0 44", stroke="#ffffff", stroke_width=3,
                                                              opacity=.6) +
        path("M0 38Q-6 14 18 4Q10 20 26 22Q8 26 6 40Z", "url(#palette-red)", stroke=INK, stroke_width=2))
torso = (path("M-58 148Q0 124 58 148L62 232Q58 268 0 274Q-58 268-62 232Z", "url(#plate)", **SHADE) +
         gradient("tabard", "#b23a30", "#8f2d26", "#561915") +
         path("M-40 150Q0 140 40 150L48 298Q0 316-48 298Z", "url(#tabard)", **SHADE) +
         path("M-34 156Q0 148 34 156M-42 292Q0 308 42 292", stroke=GOLD, stroke_width=4) +
         glyph("griffin-symbol", 0, 196, 58, GOLD) +
         rect(-48, 236, 96, 14, 4, "#4a2d14", stroke=INK, stroke_width=2) + rect(-9, 233, 18, 20, 3, GOLD,
                                                                                 stroke=INK, stroke_width=2))
figure = (STEEL + group(light, stand, both(leg), both(tasset), torso, both(arm), head, transform="translate(150 0)"))
svg(f"{FOLDER}/body", 300, 440, figure, sheet="gear_knight")

# The gauntlet that closes over the grip of a worn sword.
svg(f"{FOLDER}/Hand", 60, 60,
    ellipse(30, 32, 20, 16, "url(#palette-steel)", stroke=INK, stroke_width=3) +
    path("M14 26Q30 16 46 26M16 34Q30 26 44 34M18 42Q30 36 42 42", "none", stroke="#4b5563", stroke_width=2.5),
    sheet="gear_knight")

# A slot: a round gilt frame with a dark well; its empty shape, dim; and the same, lit, while an arm is held over it.
svg(f"{FOLDER}/gear_slot_frame", 120, 120,
    circle(60, 60, 54, "#2a1a10", stroke="url(#palette-gold)", stroke_width=7) +
    circle(60, 60, 44, "none", stroke="#6b4a2a", stroke_width=2), sheet="gear_knight")
icons = {}
for slot, shape in SLOTS.items():
    icons[f"slot_empty_{slot}"] = {"glyph": shape, "palette": "grey", "backing": "none", "size": 80}
    icons[f"slot_lit_{slot}"] = {"glyph": shape, "palette": "gold", "backing": "none", "size": 80}
# The mount's empty place beside a knight's arms.
icons["slot_empty_mount"] = {"glyph": "horse-head", "palette": "grey", "backing": "none", "size": 80}
# The same shapes on a dark ground, for the empty slots of a knight's rows.
for slot, name in zip(SLOTS, ("icon_sword3", "icon_cloak3", "icon_necklace3", "icon_shield3", "icon_ring3")):
    icons[name] = {"glyph": SLOTS[slot], "palette": "grey", "backing": "dark", "size": 68}

# The portrait's frame, in two gilt bands, and the carved corner that sits in two of its corners.
svg(f"{FOLDER}/double_deck", 96, 96,
    rect(3, 3, 90, 90, 12, "none", stroke="url(#palette-gold)", stroke_width=6) +
    rect(12, 12, 72, 72, 8, "none", stroke="url(#palette-bronze)", stroke_width=3), border=24, sheet="gear_knight")
svg(f"{FOLDER}/corner_pattern", 90, 90,
    path("M6 84V30Q6 6 30 6H84", "none", stroke="url(#palette-gold)", stroke_width=7) +
    path("M18 72Q20 30 40 22Q30 42 46 46Q32 50 34 68Z", "url(#palette-gold)", stroke=INK, stroke_width=2) +
    circle(22, 22, 7, "url(#palette-bronze)", stroke=INK, stroke_width=2), sheet="gear_knight")

# The glow that runs round the arm list when its order changes.
svg(f"{FOLDER}/bottombar-light-frame", 96, 96,
    rect(4, 4, 88, 88, 14, "none", stroke="#fde68a", stroke_width=8, stroke_opacity=.9) +
    rect(10, 10, 76, 76, 10, "none", stroke="#f59e0b", stroke_width=4, stroke_opacity=.6), border=28)

# The bar behind the arm list: planks under a gilt rail.
svg(f"{FOLDER}/gear_list_bar", 160, 120,
    rect(0, 0, 160, 120, 0, "url(#palette-wood)") +
    "".join(path(f"M0 {y}H160", stroke="#4a2d14", stroke_width=2) for y in (30, 60, 90)) +
    rect(0, 0, 160, 8, 0, "url(#palette-gold)"), border=[16, 16, 16, 16], repeat=False)

# Arrows that compare an arm with the one worn: green up, red down.
# They are as small as a figure's letters, since a gear table sets each one before its number at its own size.
svg(f"{FOLDER}/Rise", 16, 18, polygon([(8, 1), (15, 10), (10.5, 10), (10.5, 17), (5.5, 17), (5.5, 10), (1, 10)],
                                      "#3fa34d", stroke=INK, stroke_width=1))
svg(f"{FOLDER}/Decline", 16, 18, polygon([(8, 17), (15, 8), (10.5, 8), (10.5, 1), (5.5, 1), (5.5, 8), (1, 8)],
                                         "#c0392b", stroke=INK, stroke_width=1))

# Jewel sockets: the setting of a normal and of a crit socket, and the lock of a crit socket.
svg(f"{FOLDER}/Gem_bg", 64, 64, circle(32, 32, 28, "#2a1c12", stroke="url(#palette-silver)", stroke_width=5))
svg(f"{FOLDER}/GemCrit_bg", 64, 64,
    polygon(star_points(32, 33, 30, 22, 8), "#2a1212", stroke="url(#palette-gold)", stroke_width=4))
svg(f"{FOLDER}/crit_lock", 64, 64,
    polygon(star_points(32, 33, 30, 22, 8), "#3f3a36", stroke="#1c1917", stroke_width=3) +
    path("M24 32V26A8 8 0 0 1 40 26V32", stroke="#d6d3d1", stroke_width=4) + rect(20, 32, 24, 16, 3, "#a8a29e"))

# The values' icons that the forge does not have, and the level bar.
for name, shape, paint in (("nature_icon_hero", "laurel-crown", "gold"), ("nature_icon_tactical", "chess-knight", "teal"),
                           ("nature_icon_atkdebuff", "broken-shield", "purple"),
                           ("nature_icon_lifdebuff", "broken-heart", "purple"),
                           ("nature_icon_crit", "sword-wound", "orange")):
    icons[name] = {"glyph": shape, "palette": "cream", "backing": paint, "shape": "round", "size": 48}
svg(f"{FOLDER}/lv_bar", 48, 48, circle(24, 24, 21, "url(#palette-gold)", stroke=INK, stroke_width=3),
    caption="Common.Lv", caption_at="middle")

# A suit's two tiers, lit and dim.
for tier in (1, 2):
    marks = "".join(circle(20 + 16 * i - 8 * (tier - 1), 24, 6, "{fill}", stroke=INK, stroke_width=2)
                    for i in range(tier))
    for name, fill in ((f"T_{tier}", "url(#palette-gold)"), (f"T_{tier}_1", "#6b6360")):
        svg(f"{FOLDER}/{name}", 48, 48, rect(2, 2, 44, 44, 10, "#3a2a20", stroke=INK, stroke_width=2) +
            marks.replace("{fill}", fill))

# The chooser of categories: every arm, then each slot, dim and lit.
for index, shape in enumerate(("swords-emblem",) + tuple(SLOTS.values())):
    icons[f"gear_cat_{index}"] = {"glyph": shape, "palette": "cream", "backing": "brown", "shape": "round"}
    icons[f"gear_cat_{index}_on"] = {"glyph": shape, "palette": "gold", "backing": "orange", "shape": "round",
                                     "rim": "gold"}

# The medal of a skill level: the empty medal, the lit one, and its figure for levels 1 to 4.
svg(f"{FOLDER}/Star_Medalno", 48, 48, circle(24, 24, 21, "#4a3524", stroke=INK, stroke_width=3))
svg(f"{FOLDER}/Star_Medal", 48, 48, circle(24, 24, 21, "url(#palette-gold)", stroke=INK, stroke_width=3))
for level in range(1, 5):
    svg(f"{FOLDER}/Star_Medalno{level}", 48, 48,
        "".join(circle(24 + 9 * (i - (level - 1) / 2), 24, 4, "#fff3c4", stroke=INK, stroke_width=1)
                for i in range(level)))

# The chooser of stone colours on the stone tab: each colour, then every stone, dim and lit.
for colour, backing in (("red", "red"), ("blue", "blue"), ("green", "green"), ("grey", "dark"), ("all", "brown")):
    icons[f"stone_cat_{colour}"] = {"glyph": "rune-stone", "palette": "cream", "backing": backing, "shape": "round"}
    icons[f"stone_cat_{colour}_on"] = {"glyph": "rune-stone", "palette": "gold", "backing": backing, "shape": "round",
                                       "rim": "gold"}

write_yaml("art/gear_views.icons.yaml", {"folder": FOLDER, "defaults": {"size": 96}, "icons": icons})

# The paper under a report's split lines and the dark back of the values, which the gear screens borrow.
svg("Textures/UI/PVE/Report_SplitBox_tiao", 200, 8, rect(0, 3, 200, 2, 1, "url(#palette-gold)"), border=[8, 0, 8, 0])
svg("Textures/UI/PVE/Pve_black", 64, 32, rect(0, 0, 64, 32, 10, "#1a120c", opacity=.72), border=12)

# The red edge of an arm that the chosen knight is too young for, and the light about a worn arm's slot.
svg(f"{FOLDER}/gear_red_frame", 104, 104, rect(3, 3, 98, 98, 12, "none", stroke="#d1352b", stroke_width=6), border=20)
svg(f"{FOLDER}/gear_slot_glow", 128, 128,
    '<defs><radialGradient id="glow" r=".5"><stop offset=".62" stop-color="#ffffff" stop-opacity="0"/>'
    '<stop offset=".82" stop-color="#ffffff" stop-opacity=".85"/><stop offset="1" stop-color="#ffffff" '
    'stop-opacity="0"/></radialGradient></defs>' + circle(64, 64, 64, "url(#glow)"))
svg("Textures/UI/decoration/Brown_Gradients", 64, 64,
    gradient("brown", "#6b4526", "#3e2714") + rect(0, 0, 64, 64, 10, "url(#brown)"), border=16)

# The little gilt leaves at the end of the tip's skill bar.
svg(f"{FOLDER}/tip_wing", 26, 34,
    path("M13 2Q24 12 13 32Q2 12 13 2Z", "url(#palette-gold)", stroke=INK, stroke_width=2) +
    path("M13 8V26", stroke=INK, stroke_width=1.5))

# The knight's details: the band behind every other troop row and the gilt rule under the knight's name.
svg("Textures/UI/icon/Pve_Brown", 64, 32, rect(0, 0, 64, 32, 6, "#6b4526", opacity=.35), border=[12, 8, 12, 8])
svg(f"{FOLDER}/title_bg_patten_1", 200, 8,
    rect(0, 3, 200, 2, 1, "url(#palette-gold)") + circle(100, 4, 3.5, "url(#palette-gold)"), border=[20, 0, 20, 0])
