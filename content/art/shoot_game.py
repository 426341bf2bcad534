"""The festival of the bow: the meadow with its bunting, three painted chests, the bow pointing up at them with its
string drawn in three steps, the arrow, and the burst of a hit and the light of a prize; and for each season's festival
its own range, chests and what drifts over them."""
from _kit import OUTLINE
from bake import svg
from shapes import circle, ellipse, glyph, gradient, palette, path, polygon, rect, star_points

SHEET = {"sheet": "shoot_game"}


def meadow(sky=("#8fc6e8", "#d9eef7"), hills=("#6fae4a", "#5a9a3c"), line="#5b3a1c",
           bunting=("#d94a3a", "#f2c14e", "#3c7dc4", "#6cb04a"), flag="#d94a3a", pennant=None, name="sky"):
    """The range under its sky: two hills, a line of bunting, and a pole at each side that carries a flag, or a
    festival's own sign in place of it."""
    art = gradient(name, *sky) + rect(0, 0, 320, 435, 0, f"url(#{name})")
    art += path("M0 250Q80 200 160 240T320 230V435H0Z", hills[0]) + path("M0 300Q120 260 320 300V435H0Z", hills[1])
    art += path("M0 40Q80 80 160 50T320 60", stroke=line, stroke_width=2)
    for i, colour in enumerate(bunting * (16 // len(bunting))):
        x = 10 + i * 20
        art += polygon([(x, 52 + (i % 2) * 4), (x + 14, 52 + (i % 2) * 4), (x + 7, 70)], colour, stroke=OUTLINE,
                       stroke_width=1)
    for x in (40, 280):
        art += rect(x - 3, 140, 6, 120, 0, palette("wood"))
        art += pennant(x) if pennant else polygon([(x, 120), (x + 40, 132), (x, 144)], flag)
    return art


svg("Textures/Shoot/festival_bg", 320, 435, meadow(), scale=2)


def hallows():
    """Dusk at the harvest's end: a low orange moon, bats over the hills and lanterns carved from pumpkins."""
    def lantern(x):
        return glyph("pumpkin-lantern", x, 126, 40, "#f08a24", stroke=OUTLINE, stroke_width=4, paint_order="stroke")
    art = meadow(("#3b2a5c", "#e0884a"), ("#4a3b2a", "#2f2a22"), "#1e1410", ("#f08a24", "#5b3a8c", "#2b2b2b"),
                 pennant=lantern, name="dusk")
    art += circle(236, 150, 34, "#ffcf7a", opacity=.9)
    for x, y, size in ((70, 104, 26), (120, 88, 18), (196, 112, 22)):
        art += glyph("bat", x, y, size, "#1e1410")
    return art


def midwinter():
    """Snow on the hills, firs dusted white, and bunting of red, green and gold."""
    def fir(x):
        return glyph("pine-tree", x, 120, 48, "#2f6b3a", stroke="#ffffff", stroke_width=6, paint_order="stroke")
    art = meadow(("#9fb8d8", "#eef4fb"), ("#f4f8fc", "#dde8f2"), "#5b3a1c", ("#c8323a", "#2f7d3a", "#e8b84a"),
                 pennant=fir, name="winter")
    for x, y in ((30, 20), (90, 110), (150, 30), (210, 95), (270, 25), (300, 120), (60, 170), (240, 180)):
        art += circle(x, y, 2.5, "#ffffff", opacity=.9)
    return art


def sweethearts():
    """A rose evening: pink hills, bunting of hearts' colours and a heart on each pole."""
    def heart(x):
        return glyph("hearts", x, 126, 40, "#e0455f", stroke=OUTLINE, stroke_width=4, paint_order="stroke")
    return meadow(("#f3a6bf", "#fde4ec"), ("#e78fa8", "#cf6f8e"), "#7a2f45", ("#e0455f", "#ffffff", "#f48fb1"),
                  pennant=heart, name="rose")


def starsilver():
    """A clear night of the new year: stars over silvered hills, and a silver star on each pole."""
    def star(x):
        return polygon(star_points(x + 18, 128, 20, 8), palette("silver"), stroke=OUTLINE, stroke_width=2)
    art = meadow(("#141c44", "#3c4f8c"), ("#8c96b8", "#6b7596"), "#c8d0e8", ("#c8d0e8", "#5b6fb8", "#9a7fd8"),
                 pennant=star, name="night")
    for x, y, r in ((24, 24, 2), (64, 100, 1.5), (110, 20, 2.5), (150, 96, 1.5), (190, 28, 2), (232, 104, 2.5),
                    (276, 18, 1.5), (300, 90, 2), (88, 160, 1.5), (250, 170, 2)):
        art += circle(x, y, r, "#ffffff", opacity=.95)
    art += circle(248, 140, 22, "#f2f4ff", opacity=.9) + circle(258, 134, 20, "#3c4f8c")
    return art


for name, scene in (("hallows", hallows), ("midwinter", midwinter), ("sweethearts", sweethearts),
                    ("starsilver", starsilver)):
    svg(f"Textures/Shoot/festival_bg_{name}", 320, 435, scene(), scale=2)


def chest(body, band, gem):
    return (path("M10 56h120v56h-120z", body, stroke=OUTLINE, stroke_width=4) +
            path("M10 56q60-52 120 0z", body, stroke=OUTLINE, stroke_width=4) +
            path("M10 74h120M70 30v82", stroke=band, stroke_width=8) +
            rect(60, 66, 20, 22, 3, band, stroke=OUTLINE, stroke_width=2) +
            polygon(star_points(70, 36, 12, 5), gem, stroke=OUTLINE, stroke_width=2))


# Three chests for each festival: the plain one, and the seasons' own.
CHESTS = {
    "": ((palette("red"), palette("gold"), "#ffe27a"), (palette("blue"), palette("silver"), "#bfe8ff"),
         (palette("green"), palette("gold"), "#ffffff")),
    "hallows_": ((palette("orange"), palette("ink"), "#ffcf7a"), (palette("purple"), palette("orange"), "#ffe0a0"),
                 (palette("ink"), palette("orange"), "#f08a24")),
    "midwinter_": ((palette("red"), palette("white"), "#ffffff"), (palette("green"), palette("gold"), "#ffe27a"),
                   (palette("white"), palette("red"), "#c8323a")),
    "sweethearts_": ((palette("pink"), palette("red"), "#ffffff"), (palette("red"), palette("pink"), "#ffd6e0"),
                     (palette("white"), palette("pink"), "#e0455f")),
    "starsilver_": ((palette("silver"), palette("blue"), "#ffffff"), (palette("blue"), palette("silver"), "#e8ecff"),
                    (palette("purple"), palette("silver"), "#f2f4ff")),
}
for theme, looks in CHESTS.items():
    for number, (body, band, gem) in enumerate(looks, 1):
        svg(f"Textures/Shoot/chest_{theme}{number}", 140, 120, chest(body, band, gem), **SHEET)
# What drifts over each festival's range: leaves, snow, hearts and stars.
svg("Textures/Shoot/fx_leaf", 40, 40, glyph("maple-leaf", 20, 20, 34, "#e07a2a"), **SHEET)
svg("Textures/Shoot/fx_snow", 32, 32, glyph("snowflake-2", 16, 16, 30, "#ffffff"), **SHEET)
svg("Textures/Shoot/fx_heart", 36, 36, glyph("hearts", 18, 18, 32, "#f06a86"), **SHEET)
svg("Textures/Shoot/fx_star", 32, 32, polygon(star_points(16, 16, 15, 5), "#f2f4ff") + circle(16, 16, 4, "#ffffff"),
    **SHEET)
svg("Textures/Shoot/chest_shadow", 120, 36, ellipse(60, 18, 56, 14, OUTLINE, opacity=.3), **SHEET)
svg("Textures/Shoot/chest_selection", 180, 180, gradient("pick", "#fff6c0", "#ffd24a") +
    circle(90, 90, 86, "url(#pick)", opacity=.45) + circle(90, 90, 84, stroke="#fff3a0", stroke_width=4), **SHEET)
svg("Textures/Shoot/arrow", 28, 120,
    rect(11.5, 18, 5, 94, 0, palette("wood"), stroke=OUTLINE, stroke_width=1) +
    polygon([(14, 0), (24, 22), (4, 22)], palette("steel"), stroke=OUTLINE, stroke_width=2) +
    polygon([(14, 92), (26, 118), (14, 108), (2, 118)], "#d94a3a", stroke=OUTLINE, stroke_width=1.5), **SHEET)
# The bow as the archer sees it over his hand, pointing where it shoots: the grip ahead, the limbs sweeping back to
# their tips and the string across between them, drawn back towards him in three steps.
BOW = "M8 164C20 134 44 124 70 124C96 124 120 134 132 164"
svg("Textures/Shoot/bow", 140, 200,
    path(BOW, stroke=OUTLINE, stroke_width=14) + path(BOW, stroke=palette("wood"), stroke_width=9) +
    "".join(circle(x, 164, 5, palette("gold"), stroke=OUTLINE, stroke_width=2) for x in (8, 132)) +
    rect(57, 115, 26, 18, 4, palette("gold"), stroke=OUTLINE, stroke_width=2), **SHEET)
for step, pull in ((1, 0), (2, 5), (3, 10)):
    svg(f"Atlas/icons/String000{step}", 124, 24, path(f"M2 4Q62 {4 + 2 * pull} 122 4", stroke="#efe4c8",
                                                      stroke_width=2))
svg("Textures/Shoot/hit_burst", 180, 180,
    "".join(polygon(star_points(90, 90, 88, 30, 8), "#ffd24a", opacity=.7) for _ in range(1)) +
    circle(90, 90, 30, "#ffffff", opacity=.8), **SHEET)
svg("Textures/Shoot/magic_light", 200, 200, gradient("light", "#ffffff", "#b58cff") +
    circle(100, 100, 96, "url(#light)", opacity=.5) + circle(100, 100, 50, "#ffffff", opacity=.6), **SHEET)
