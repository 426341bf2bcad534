"""The event center's pictures: the plank of a list row, the banners of an event's title, the award's laurels, the
two peoples' standards of the clash, and the bands and marks of the festival's milestone strip."""
from _kit import OUTLINE, inset
from bake import svg
from shapes import circle, glyph, gradient, group, path, polygon, rect, tag

PARCHMENT = ("#f6e8c2", "#ecd7a4", "#d9bd80")
PARCHMENT_DOWN = ("#e2cf9c", "#d3b97e", "#bc9c5c")
BRASS_EDGE = "#a87c30"
GOLD_LIGHT = "#ffe08a"
SHEET = {"sheet": "event_center"}


def plank(width, height, colors, name):
    """A parchment plank with a brass rim and small corner studs, nine-sliced."""
    studs = "".join(circle(x, y, 4, GOLD_LIGHT, stroke=OUTLINE, stroke_width=1.5)
                    for x in (12, width - 12) for y in (12, height - 12))
    return (gradient(name, *colors) +
            inset(width, height, 2, 14, f"url(#{name})", stroke=OUTLINE, stroke_width=3) +
            inset(width, height, 7, 10, "none", stroke=BRASS_EDGE, stroke_width=2, opacity=.8) + studs)


def hills(width, height):
    """Low green hills along the bottom of a banner, in the painted style of the city; the text stays on parchment."""
    return (path(f"M0 {height}V{height - 22}Q{width * .2} {height - 40} {width * .4} {height - 26}"
                 f"T{width * .8} {height - 30}T{width} {height - 24}V{height}z", "#9fb86a", opacity=.5) +
            path(f"M0 {height}V{height - 12}Q{width * .3} {height - 26} {width * .6} {height - 14}"
                 f"T{width} {height - 16}V{height}z", "#6f8f45", opacity=.55))


def banner(name, width, height, sky):
    # The hills stay inside the banner's rounded rim.
    clip = tag("clipPath", inset(width, height, 3, 15), id=f"{name}rim")
    body = (gradient(f"{name}sky", *sky) + clip +
            inset(width, height, 2, 16, f"url(#{name}sky)", stroke=OUTLINE, stroke_width=3) +
            group(hills(width, height), clip_path=f"url(#{name}rim)") +
            inset(width, height, 8, 12, "none", stroke=BRASS_EDGE, stroke_width=3))
    svg(f"Textures/UI/decoration/{name}", width, height, body, border=(40, 20, 40, 44), **SHEET)


def rows():
    svg("Textures/UI/decoration/event_tiao", 120, 110, plank(120, 110, PARCHMENT, "plank"), border=24, **SHEET)
    svg("Textures/UI/decoration/event_tiao_down", 120, 110, plank(120, 110, PARCHMENT_DOWN, "plankDown"), border=24,
        **SHEET)
    svg("Textures/UI/decoration/event_tiao_boss", 120, 110, plank(120, 110, ("#f0d7b8", "#e2b98e", "#c98f62"), "plankBoss"),
        border=24, **SHEET)
    svg("Atlas/decoration/Event_mytiao", 120, 54,
        gradient("mine", "#fff1c4", "#f3d98a", "#ddb763") +
        inset(120, 54, 2, 10, "url(#mine)", stroke=OUTLINE, stroke_width=2.5), border=18, **SHEET)
    svg("Atlas/decoration/between line", 200, 6, rect(0, 2, 200, 2, 1, BRASS_EDGE), border=(8, 0, 8, 0), **SHEET)
    svg("Atlas/icon_event/event_flag", 40, 40,
        rect(8, 4, 4, 34, 1, "#6b4a24") + path("M12 6h22l-6 8 6 8H12z", "#f2c230", stroke=OUTLINE, stroke_width=2),
        **SHEET)


def banners():
    banner("Quests_tiao_horizon", 638, 174, ("#fbf0d2", "#f1deaf", "#e4c88c"))
    banner("bg_event_detail_crossworld", 605, 174, ("#e7eefb", "#cddcf3", "#a9c1e6"))


def award():
    laurel = "".join(path(f"M{cx} 150q{side * 60}-20 {side * 86}-110", "none", stroke="#6f8f45", stroke_width=6)
                     for cx, side in ((220, -1), (300, 1)))
    leaves = "".join(
        path(f"M{220 - i * 14 * 1} {140 - i * 18}q-16-10-22 4q14 8 22-4z", "#86ca52", stroke=OUTLINE, stroke_width=1.5) +
        path(f"M{300 + i * 14} {140 - i * 18}q16-10 22 4q-14 8-22-4z", "#86ca52", stroke=OUTLINE, stroke_width=1.5)
        for i in range(6))
    svg("Textures/UI/decoration/Award_Pattern", 520, 180,
        laurel + leaves + glyph("sparkles", 90, 60, 44, GOLD_LIGHT) + glyph("sparkles", 430, 50, 36, GOLD_LIGHT) +
        glyph("trophy-cup", 260, 90, 100, "url(#awardGold)", stroke=OUTLINE, stroke_width=3) +
        gradient("awardGold", "#ffe9a0", "#f2c230", "#b8860b"), **SHEET)


def standard(name, colours, figure, figure_colour):
    """A people's standard: a swallow-tailed banner on a pole, its people's face upon it."""
    body = (gradient(name, *colours) +
            rect(24, 6, 10, 228, 3, "#6b4a24", stroke=OUTLINE, stroke_width=2) +
            circle(29, 8, 9, GOLD_LIGHT, stroke=OUTLINE, stroke_width=2) +
            path("M34 22h170v170l-85-34-85 34z", f"url(#{name})", stroke=OUTLINE, stroke_width=4) +
            path("M44 32h150v144l-75-30-75 30z", "none", stroke=GOLD_LIGHT, stroke_width=3, opacity=.8) +
            glyph(figure, 119, 92, 110, figure_colour, stroke=OUTLINE, stroke_width=2))
    svg(f"Textures/UI/decoration/Brimholt/{name}", 220, 240, body, **SHEET)


def clash():
    standard("Brimholt_Krubhal", ("#c8643a", "#9c3f22", "#6e2712"), "dwarf-face", "#f6d7a8")
    standard("Brimholt_Ossiri", ("#5b7fd6", "#3a58a8", "#233a78"), "wizard-face", "#e6ecff")
    svg("Textures/UI/decoration/Brimholt/Brimholt_VS", 96, 96,
        circle(48, 48, 44, "#3a2410", stroke=GOLD_LIGHT, stroke_width=4) +
        glyph("crossed-swords", 48, 48, 64, "#f2e6c8", stroke=OUTLINE, stroke_width=2), **SHEET)
    svg("Textures/UI/decoration/Brimholt/Brimholt_Trophy", 80, 80,
        gradient("trophy", "#ffe9a0", "#f2c230", "#b8860b") +
        glyph("trophy-cup", 40, 42, 72, "url(#trophy)", stroke=OUTLINE, stroke_width=3), **SHEET)


def milestones():
    for index, colours in enumerate((("#f7d774", "#e0a93a"), ("#f2a65a", "#d9702c"), ("#e2705a", "#b93a2b")), 1):
        svg(f"Textures/UI/decoration/milestone_band{index}", 32, 16,
            gradient(f"band{index}", *colours) + rect(0, 0, 32, 16, 0, f"url(#band{index})", opacity=.55), **SHEET)
    svg("Textures/UI/decoration/milestone_pole", 8, 60, rect(2, 0, 4, 60, 2, "#6b4a24"), **SHEET)
    svg("Textures/UI/decoration/milestone_flag", 40, 30,
        path("M4 2h32l-8 12 8 12H4z", "#f2c230", stroke=OUTLINE, stroke_width=2), **SHEET)
    svg("Textures/UI/decoration/milestone_arrow_left", 20, 24,
        polygon([(18, 2), (2, 12), (18, 22)], "#f2c230", stroke=OUTLINE, stroke_width=2), **SHEET)
    svg("Textures/UI/decoration/milestone_arrow_right", 20, 24,
        polygon([(2, 2), (18, 12), (2, 22)], "#f2c230", stroke=OUTLINE, stroke_width=2), **SHEET)


rows()
banners()
award()
clash()
milestones()
