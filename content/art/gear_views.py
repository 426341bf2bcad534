"""The equip screen's pictures: the knight's figure on his stand with the hand that grips his sword, the frames of his
five slots and the shapes that stand in them while they are empty, the lit slot, the portrait frame and its carved
corners, the glow over the arm list, the category chooser's pictures, and the marks of the gear tip: arrows that
compare, jewel sockets, the values' icons and the suit's two tiers."""
from bake import svg, write_yaml
from shapes import circle, ellipse, glyph, gradient, group, path, polygon, rect, star_points

FOLDER = "Textures/UI/gear"
INK, GOLD, STEEL = "#3b2413", "#e7b448", "#9aa3ad"
SLOTS = {1: "broadsword", 2: "cloak", 3: "gem-pendant", 4: "round-shield", 5: "ring"}

# The figure: a knight in mail and tabard on a round stand, drawn from the stand up, lit from the upper left.
figure = (
    gradient("tabard", "#8f2d26", "#5e1b17") + gradient("mail", "#c9ced4", "#6e767f") +
    ellipse(150, 418, 118, 20, "#2b1a10", opacity=.55) +
    ellipse(150, 408, 104, 16, "url(#palette-stone)", stroke=INK, stroke_width=3) +
    path("M118 300L108 398H140L148 310Z", "url(#mail)", stroke=INK, stroke_width=3) +
    path("M182 300L192 398H160L152 310Z", "url(#mail)", stroke=INK, stroke_width=3) +
    path("M102 392H142V406H96Z", "#3a2416", stroke=INK, stroke_width=3) +
    path("M198 392H158V406H204Z", "#3a2416", stroke=INK, stroke_width=3) +
    path("M96 150Q150 124 204 150L214 246Q206 300 150 318Q94 300 86 246Z", "url(#mail)", stroke=INK, stroke_width=4) +
    path("M116 150H184L192 312Q150 330 108 312Z", "url(#tabard)", stroke=INK, stroke_width=3) +
    path("M150 170V290M126 214H174", "none", stroke=GOLD, stroke_width=8) +
    rect(104, 244, 92, 16, 4, "#4a2d14", stroke=INK, stroke_width=2) + rect(142, 242, 16, 20, 3, GOLD, stroke=INK) +
    path("M96 154Q70 160 62 200L56 268Q66 276 76 270L88 206Z", "url(#mail)", stroke=INK, stroke_width=4) +
    path("M204 154Q230 160 238 200L244 268Q234 276 224 270L212 206Z", "url(#mail)", stroke=INK, stroke_width=4) +
    ellipse(150, 108, 34, 40, "#e2b894", stroke=INK, stroke_width=4) +
    path("M114 104Q116 62 150 60Q184 62 186 104Q170 92 150 94Q130 92 114 104Z", "#5b3a22", stroke=INK,
         stroke_width=3) +
    circle(137, 110, 3.5, INK) + circle(163, 110, 3.5, INK) + path("M140 128Q150 134 160 128", stroke=INK,
                                                                    stroke_width=3) +
    path("M120 146Q150 160 180 146", "none", stroke="#6e767f", stroke_width=10)
)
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
svg(f"{FOLDER}/Rise", 32, 36, polygon([(16, 2), (30, 20), (21, 20), (21, 34), (11, 34), (11, 20), (2, 20)],
                                      "#3fa34d", stroke=INK, stroke_width=2))
svg(f"{FOLDER}/Decline", 32, 36, polygon([(16, 34), (30, 16), (21, 16), (21, 2), (11, 2), (11, 16), (2, 16)],
                                         "#c0392b", stroke=INK, stroke_width=2))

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
svg(f"{FOLDER}/lv_bar", 48, 48, circle(24, 24, 21, "url(#palette-gold)", stroke=INK, stroke_width=3) +
    '<lettering text="Lv" x="24" y="31" size="19" fill="#3b2413"/>')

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
