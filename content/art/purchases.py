"""The gem store's pictures: the gem heaps of its packages, from a pouch to a chest, and its large golden digits."""
from _kit import OUTLINE
from bake import svg
from shapes import ellipse, glyph, lettering, palette, path, polygon

SHEET = {"sheet": "payment"}


def stone(x, y, size, tint=0):
    """A cut gem whose girdle is centred on (x, y); `tint` turns it from blue toward violet."""
    hues = [("#8fe8ff", "#dcfaff", "#3fb5ee", "#1f82d0"), ("#c9b5ff", "#efe6ff", "#8e6be8", "#5a3bb8")][tint]
    light, shine, mid, dark = hues
    s = size / 54
    pt = lambda px, py: (round(x + (px - 32) * s, 1), round(y + (py - 25) * s, 1))
    crown = [pt(5, 25), pt(17, 10), pt(47, 10), pt(59, 25)]
    return (polygon([*crown, pt(32, 57)], stroke="#0d2a4a", stroke_width=max(2, 4 * s)) +
            polygon([pt(5, 25), pt(17, 10), pt(22, 25)], light) + polygon([pt(17, 10), pt(32, 10), pt(22, 25)], shine) +
            polygon([pt(32, 10), pt(47, 10), pt(42, 25)], light) + polygon([pt(47, 10), pt(59, 25), pt(42, 25)], mid) +
            polygon([pt(32, 10), pt(42, 25), pt(22, 25)], shine) +
            polygon([pt(5, 25), pt(22, 25), pt(32, 57)], mid) + polygon([pt(22, 25), pt(42, 25), pt(32, 57)], light) +
            polygon([pt(42, 25), pt(59, 25), pt(32, 57)], dark))


def heap(stones):
    return "".join(stone(*placed) for placed in stones)


def shadow(width=70):
    return ellipse(52, 92, width / 2, 7, "#24150a", opacity=0.25)


def pouch():
    return (path("M28 50q-6 30 24 36q30-6 24-36q-4-12-24-14q-20 2-24 14z", palette("wood"), stroke=OUTLINE,
                 stroke_width=3) +
            path("M36 38q16-8 32 0", stroke="#c8a060", stroke_width=5))


def chest(open_lid):
    body = (path("M14 56h76v32h-76z", palette("wood"), stroke=OUTLINE, stroke_width=3) +
            path("M14 66h76M52 56v32", stroke=palette("brass"), stroke_width=5))
    lid = (path("M14 56q38-34 76 0z", palette("wood"), stroke=OUTLINE, stroke_width=3) if not open_lid else
           path("M18 50l8-30h52l8 30z", palette("wood"), stroke=OUTLINE, stroke_width=3))
    return lid, body


STALLS = {
    1: shadow(44) + heap([(52, 66, 40)]),
    2: shadow(60) + heap([(38, 72, 34), (66, 72, 34), (52, 56, 36)]),
    3: shadow(64) + pouch() + heap([(44, 42, 26), (62, 40, 24), (53, 30, 26)]),
    4: shadow(80) + heap([(30, 76, 30), (52, 78, 32), (74, 76, 30), (40, 58, 30), (64, 58, 30), (52, 40, 32, 1)]),
}
# A chest without its lid, heaped over; then the open chest, overflowing.
STALLS[5] = shadow(90) + heap([(30, 50, 28), (52, 44, 32, 1), (74, 50, 28)]) + chest(False)[1]
lid, body = chest(True)
STALLS[6] = (shadow(96) + lid + heap([(28, 52, 28), (46, 46, 30, 1), (60, 48, 28), (78, 52, 28), (40, 36, 24),
                                      (64, 34, 26, 1), (52, 26, 24)]) + body +
             glyph("sparkles", 86, 20, 22, "#fff3d6"))

for level, layers in STALLS.items():
    svg(f"Atlas/payment/payment_stall{level}", 104, 104, layers, **SHEET)

# The gems of a special offer's price, each on a coin of its own colour.
PRICES = {50: ("blue", 1), 100: ("teal", 2), 240: ("green", 3), 375: ("gold", 3), 665: ("orange", 4),
          1600: ("purple", 5)}
for gems, (colour, stones) in PRICES.items():
    spread = [(32 + (i - (stones - 1) / 2) * 9, 34 - abs(i - (stones - 1) / 2) * 3, 22) for i in range(stones)]
    svg(f"Atlas/payment/payment_{gems}", 64, 64,
        ellipse(32, 34, 28, 28, palette(colour), stroke=OUTLINE, stroke_width=3) + heap(spread) +
        lettering(str(gems), 32, 60, 16, "#fff3d6", outline=OUTLINE, outline_width=3), **SHEET)

for digit in range(10):
    svg(f"Atlas/payment/payment_{digit}", 40, 56,
        lettering(str(digit), 20, 50, 58, palette("gold"), outline=OUTLINE, outline_width=5), **SHEET)

# The package icons that the catalogue names: a pouch, heap or chest of gems on a velvet ground, with its count.
PACKAGES = {"10g": 1, "50g": 1, "100g": 2, "220g": 3, "240g": 3, "345g": 4, "375g": 4, "600g": 5, "665g": 5,
            "1400g": 6, "1600g": 6, "4500g": 6}
for name, level in PACKAGES.items():
    svg(f"Atlas/payment/{name}", 104, 104,
        path("M8 20q0-12 12-12h64q12 0 12 12v64q0 12-12 12h-64q-12 0-12-12z", palette("purple"), stroke=OUTLINE,
             stroke_width=3) +
        f'<g transform="translate(8 2) scale(0.84)">{STALLS[level]}</g>' +
        lettering(name[:-1], 52, 96, 22, "#fff3d6", outline=OUTLINE, outline_width=4), **SHEET)
svg("Atlas/payment/BuyJisong_icon", 104, 104,
    path("M8 20q0-12 12-12h64q12 0 12 12v64q0 12-12 12h-64q-12 0-12-12z", palette("red"), stroke=OUTLINE,
         stroke_width=3) + f'<g transform="translate(8 2) scale(0.84)">{STALLS[6]}</g>' +
    glyph("crown", 52, 22, 30, palette("gold")), **SHEET)
