"""The pictures of the timed offers: the beginner offer's banner and chest, the badges of the store's rows, the
grounds and golden digits of the offer panes, and the HUD's sale notices."""
from _kit import BRASS, OUTLINE, inset
from bake import svg
from shapes import circle, glyph, gradient, lettering, palette, path, polygon, rect, star_points

GOLD_LIGHT = "#ffe08a"
VELVET = ("#7d2a3c", "#561a2a", "#3a0f1c")


def ribbon(width, height, colors):
    """A banner with notched tails, its face shaded from top to bottom."""
    tail = height * .35
    return (gradient("ribbon", *colors) +
            path(f"M0 {tail}h{tail * 1.4}v{height - tail}H0l{tail}-{(height - tail) / 2}z", colors[-1], stroke=OUTLINE,
                 stroke_width=3) +
            path(f"M{width} {tail}h-{tail * 1.4}v{height - tail}H{width}l-{tail}-{(height - tail) / 2}z", colors[-1],
                 stroke=OUTLINE, stroke_width=3) +
            rect(tail, 2, width - 2 * tail, height - tail - 4, 8, "url(#ribbon)", stroke=OUTLINE, stroke_width=3) +
            rect(tail + 6, 8, width - 2 * tail - 12, height - tail - 16, 5, "none", stroke=GOLD_LIGHT, stroke_width=2,
                 opacity=.8))


def glow(cx, cy, r, colour="#ffe9a0"):
    return (f'<radialGradient id="glow" cx=".5" cy=".5" r=".5"><stop offset="0" stop-color="{colour}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>' +
            circle(cx, cy, r, "url(#glow)"))


def beginner():
    svg("Atlas/background/Beginners-offer_tiao", 480, 85, ribbon(480, 85, ("#e2705a", "#b93a2b", "#831f19")))
    svg("Atlas/background/Beginners-offer_gamble", 323, 287,
        glow(161, 150, 150) + glyph("sparkles", 60, 60, 50, GOLD_LIGHT) + glyph("sparkles", 270, 90, 38, GOLD_LIGHT) +
        glyph("open-treasure-chest", 161, 160, 230, palette("gold"), stroke=OUTLINE, stroke_width=4))
    svg("Textures/UI/decoration/free", 198, 122,
        polygon(star_points(99, 61, 58, 44, 14), palette("red"), stroke=OUTLINE, stroke_width=3) +
        glyph("present", 99, 61, 62, "#fff3d6"))
    for name, colors in (("Most-Popular", ("#559bdc", "#326fb2", "#1f4a85")),
                         ("Best-Value", ("#86ca52", "#4fa134", "#2c7524"))):
        svg(f"Textures/UI/decoration/{name}", 200, 44, ribbon(200, 44, colors))
    svg("Atlas/background/payment_sale", 120, 120,
        circle(60, 60, 56, palette("red"), stroke=OUTLINE, stroke_width=3) +
        glyph("price-tag", 60, 60, 76, "#fff3d6"))


def rows():
    """The frames of a store row, unselected and selected; nine-sliced with a border of 16."""
    svg("Textures/UI/decoration/square_black_4", 64, 64,
        inset(64, 64, 2, 14, "#24150a", fill_opacity=.45, stroke="#a87c30", stroke_width=2), border=16)
    svg("Textures/UI/decoration/square_black2", 64, 64,
        inset(64, 64, 2, 14, "#3a2410", fill_opacity=.75, stroke=GOLD_LIGHT, stroke_width=4), border=16)


def tool():
    """The grounds of the offer panes, their corner ornaments, the gem and the digits of a chest's worth."""
    sheet = {"sheet": "offer_tool"}
    for name, colors, mark in (("beginnerOfferBg", VELVET, "crown"), ("default_reward_chest", VELVET, "chest"),
                               ("default_freebie_bg", ("#2f6b4a", "#1f4d35", "#123022"), "present"),
                               ("default_mystery_bg", ("#4b3a7d", "#342660", "#201540"), "locked-chest")):
        svg(f"Atlas/offer_tool/{name}", 280, 160,
            gradient("ground", *colors) + rect(0, 0, 280, 160, 18, "url(#ground)", stroke=BRASS, stroke_width=4) +
            glyph(mark, 220, 96, 110, "#ffffff", opacity=.08) +
            rect(8, 8, 264, 144, 12, "none", stroke=GOLD_LIGHT, stroke_width=1.5, opacity=.6), border=28, **sheet)
    corner = path("M4 60V24Q4 4 24 4h36", stroke=BRASS, stroke_width=6) + circle(14, 14, 6, palette("gold"))
    svg("Atlas/offer_tool/offer_left_bottom", 64, 64, f'<g transform="translate(0 64) scale(1 -1)">{corner}</g>', **sheet)
    svg("Atlas/offer_tool/offer_right_bottom", 64, 64, f'<g transform="translate(64 64) scale(-1 -1)">{corner}</g>',
        **sheet)
    svg("Atlas/offer_tool/reward_gem_icon", 48, 48, glyph("cut-diamond", 24, 24, 42, palette("blue"), stroke=OUTLINE,
                                                          stroke_width=2), **sheet)
    for digit in range(10):
        svg(f"Atlas/offer_tool/o{digit}", 32, 48,
            lettering(str(digit), 16, 42, 46, palette("gold"), outline=OUTLINE, outline_width=5), **sheet)


def sales():
    """The HUD's sale notices, by the picture that the realm names."""
    for name, backing, mark in (("sale_gems", "purple", "cut-diamond"), ("sale_fair", "green", "wheat")):
        svg(f"Atlas/icons/{name}", 64, 64,
            circle(32, 32, 29, palette(backing), stroke=OUTLINE, stroke_width=3) +
            glyph(mark, 32, 32, 38, "#fff3d6") + glyph("price-tag", 48, 48, 22, palette("gold")))


beginner()
rows()
tool()
sales()


def boxes():
    """The free offer's boxes, closed and opened."""
    sheet = {"sheet": "offer_tool"}
    lid = path("M18 44h124v26h-124z", palette("red"), stroke=OUTLINE, stroke_width=4)
    body = (path("M26 70h108v70h-108z", palette("red"), stroke=OUTLINE, stroke_width=4) +
            rect(72, 70, 16, 70, 0, palette("gold")))
    svg("Atlas/offer_tool/freebie_box", 160, 160,
        body + lid + rect(72, 44, 16, 26, 0, palette("gold")) +
        path("M80 44q-30-34-40-8q10 14 40 8q30 6 40-8q-10-26-40 8z", palette("gold"), stroke=OUTLINE, stroke_width=3),
        **sheet)
    svg("Atlas/offer_tool/freebie_box_open", 160, 160,
        glow(80, 70, 70) + body +
        path("M18 40l124-18 4 26-124 18z", palette("red"), stroke=OUTLINE, stroke_width=4), **sheet)


boxes()
svg("Atlas/icons/gems", 40, 40, glyph("cut-diamond", 20, 20, 36, palette("blue"), stroke=OUTLINE, stroke_width=2))

for digit in range(10):
    svg(f"Atlas/payment/g{digit}", 36, 56, lettering(str(digit), 18, 50, 56, palette("gold"), outline=OUTLINE, outline_width=5),
        sheet="payment")
