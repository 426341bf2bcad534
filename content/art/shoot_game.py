"""The festival of the bow: the meadow with its bunting, three painted chests, the bow with its string drawn in three
steps, the arrow, and the burst of a hit and the light of a prize."""
from _kit import OUTLINE
from bake import svg
from shapes import circle, ellipse, gradient, palette, path, polygon, rect, star_points

SHEET = {"sheet": "shoot_game"}


def meadow():
    art = gradient("sky", "#8fc6e8", "#d9eef7") + rect(0, 0, 320, 435, 0, "url(#sky)")
    art += path("M0 250Q80 200 160 240T320 230V435H0Z", "#6fae4a") + path("M0 300Q120 260 320 300V435H0Z", "#5a9a3c")
    art += path("M0 40Q80 80 160 50T320 60", stroke="#5b3a1c", stroke_width=2)
    for i, colour in enumerate(("#d94a3a", "#f2c14e", "#3c7dc4", "#6cb04a") * 4):
        x = 10 + i * 20
        art += polygon([(x, 52 + (i % 2) * 4), (x + 14, 52 + (i % 2) * 4), (x + 7, 70)], colour, stroke=OUTLINE,
                       stroke_width=1)
    for x in (40, 280):
        art += rect(x - 3, 140, 6, 120, 0, palette("wood")) + polygon([(x, 120), (x + 40, 132), (x, 144)], "#d94a3a")
    return art


svg("Textures/Shoot/festival_bg", 320, 435, meadow(), scale=2)


def chest(body, band, gem):
    return (path("M10 56h120v56h-120z", body, stroke=OUTLINE, stroke_width=4) +
            path("M10 56q60-52 120 0z", body, stroke=OUTLINE, stroke_width=4) +
            path("M10 74h120M70 30v82", stroke=band, stroke_width=8) +
            rect(60, 66, 20, 22, 3, band, stroke=OUTLINE, stroke_width=2) +
            polygon(star_points(70, 36, 12, 5), gem, stroke=OUTLINE, stroke_width=2))


for number, (body, band, gem) in enumerate(((palette("red"), palette("gold"), "#ffe27a"),
                                            (palette("blue"), palette("silver"), "#bfe8ff"),
                                            (palette("green"), palette("gold"), "#ffffff")), 1):
    svg(f"Textures/Shoot/chest_{number}", 140, 120, chest(body, band, gem), **SHEET)
svg("Textures/Shoot/chest_shadow", 120, 36, ellipse(60, 18, 56, 14, OUTLINE, opacity=.3), **SHEET)
svg("Textures/Shoot/chest_selection", 180, 180, gradient("pick", "#fff6c0", "#ffd24a") +
    circle(90, 90, 86, "url(#pick)", opacity=.45) + circle(90, 90, 84, stroke="#fff3a0", stroke_width=4), **SHEET)
svg("Textures/Shoot/arrow", 28, 120,
    path("M14 18V112", stroke=palette("wood"), stroke_width=5) + polygon([(14, 0), (24, 22), (4, 22)], palette("steel"),
                                                                         stroke=OUTLINE, stroke_width=2) +
    polygon([(14, 92), (26, 118), (14, 108), (2, 118)], "#d94a3a", stroke=OUTLINE, stroke_width=1.5), **SHEET)
svg("Textures/Shoot/bow", 140, 200,
    path("M70 14C-10 60 -10 140 70 186", stroke=OUTLINE, stroke_width=14) +
    path("M70 14C-10 60 -10 140 70 186", stroke=palette("wood"), stroke_width=9) +
    rect(58, 90, 24, 24, 4, palette("gold"), stroke=OUTLINE, stroke_width=2), **SHEET)
for step, pull in ((1, 0), (2, 1.5), (3, 3)):
    svg(f"Atlas/icons/String000{step}", 8, 180, path(f"M4 0Q{4 + pull} 90 4 180", stroke="#efe4c8", stroke_width=2))
svg("Textures/Shoot/hit_burst", 180, 180,
    "".join(polygon(star_points(90, 90, 88, 30, 8), "#ffd24a", opacity=.7) for _ in range(1)) +
    circle(90, 90, 30, "#ffffff", opacity=.8), **SHEET)
svg("Textures/Shoot/magic_light", 200, 200, gradient("light", "#ffffff", "#b58cff") +
    circle(100, 100, 96, "url(#light)", opacity=.5) + circle(100, 100, 50, "#ffffff", opacity=.6), **SHEET)
