"""The gamble: its boxes shut and open, the glow behind a chosen box, its keepers, and the lock of the advanced game."""
from _keepers import keeper
from _kit import OUTLINE
from _stewards import dwarf_keeper, wizard_keeper
from bake import svg
from shapes import circle, ellipse, gradient, group, palette, path, polygon, rect, star_points

SHEET = {"sheet": "gamble"}


def box(opened):
    """A gift box on its side of the grid: a lid tied with ribbon, or the lid thrown back and light within."""
    art = ellipse(74, 118, 60, 8, OUTLINE, opacity=.25)
    art += rect(18, 52, 112, 66, 6, palette("purple"), stroke=OUTLINE, stroke_width=3)
    art += rect(66, 52, 16, 66, 0, palette("gold"), stroke=OUTLINE, stroke_width=2)
    if opened:
        art += path("M18 52L40 8H132L130 52Z", palette("purple"), stroke=OUTLINE, stroke_width=3, opacity=.9)
        art += ellipse(74, 54, 54, 12, "#fff3b0", opacity=.9) + ellipse(74, 54, 34, 7, "#ffffff")
        for x, y in ((40, 30), (104, 22), (74, 12)):
            art += polygon(star_points(x, y, 7, 2.5, 4), "#fff6c8")
    else:
        art += rect(10, 34, 128, 24, 5, palette("purple"), stroke=OUTLINE, stroke_width=3)
        art += rect(66, 34, 16, 24, 0, palette("gold"), stroke=OUTLINE, stroke_width=2)
        art += path("M74 34C56 10 40 18 52 32M74 34C92 10 108 18 96 32", palette("gold"), stroke=OUTLINE,
                    stroke_width=2)
    return art



svg("Textures/UI/gamble/box_closed", 148, 128, box(False), **SHEET)
svg("Textures/UI/gamble/box_open", 148, 128, box(True), **SHEET)
svg("Textures/UI/gamble/box_glow", 224, 212, gradient("boxGlow", "#fff6c0", "#ffd24a") +
    ellipse(112, 106, 108, 100, "url(#boxGlow)", opacity=.55) + ellipse(112, 106, 70, 64, "#ffffff", opacity=.35),
    **SHEET)
def bust(look):
    """The head and shoulders of a keeper, on a round ground."""
    return f'<g transform="translate(-3 -48) scale(0.6)">{keeper(*look)}</g>'


svg("Textures/UI/gamble/osmyr", 150, 150, bust(("#e6bc94", "purple", "gold", "#4a2c1a", True)), **SHEET)
svg("Textures/UI/decoration/character_faerin_imgages", 150, 150, bust(("#f3d2b0", "green", "silver", "#c8872c")) +
    path("M128 20Q150 80 128 140", stroke=palette("wood"), stroke_width=5) +
    path("M128 20L128 140", stroke="#e9dcc0", stroke_width=1.5), **SHEET)
# Vethra, the keeper of the keep, who offers the merchants' chests: as the dwarves know him, and as the wizards do.
for number, vethra in ((1, dwarf_keeper), (2, wizard_keeper)):
    svg(f"Atlas/icons/character_vethra_images{number}", 150, 254,
        group(vethra(), transform="translate(75 -30) scale(0.66)"))
svg("Atlas/icons/Multi_city_Lock", 64, 64,
    path("M20 30V22a12 12 0 0 1 24 0V30", stroke=OUTLINE, stroke_width=8) +
    path("M20 30V22a12 12 0 0 1 24 0V30", stroke=palette("steel"), stroke_width=5) +
    rect(12, 28, 40, 30, 5, palette("gold"), stroke=OUTLINE, stroke_width=3) + circle(32, 42, 4, OUTLINE) +
    rect(30, 43, 4, 8, 1, OUTLINE))
