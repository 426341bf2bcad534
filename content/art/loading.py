"""The vistas behind the loading bar and the opening story, their templates, and the game's logo."""
import math
import random
from types import SimpleNamespace

from bake import svg, write_yaml
from shapes import circle, ellipse, glyph, group, lettering, path, polygon, rect, tag

WIDTH, HEIGHT = 640, 1136
SHORE = 770
FOLDER = "Textures/UI/LOAD"


def palette(sky, sun, far, near, lit, shade, roof, wood, spark, peak):
    """`sky` runs from the zenith to the horizon; `peak` is the height of the mountains."""
    return SimpleNamespace(**locals())


VISTAS = {
    "highlands": palette(["#141c42", "#3b3f7c", "#b8647a", "#f7a45c", "#ffe3a0"], "#fff1c4", "#a8748e", "#4a4070",
                         "#f0c79a", "#7c6078", "#2f5fa8", "#101a24", "#ffc861", 190),
    "reedmere": palette(["#0b2630", "#175258", "#3f8f7e", "#a5cf92", "#f2f2b8"], "#fbffd9", "#5f9d8c", "#24585a",
                        "#d5dcae", "#4f7370", "#a8642f", "#081a1c", "#c8ff7a", 90),
    "hollowpeaks": palette(["#150f2e", "#33235c", "#6a4a9a", "#b08cc8", "#e8d4ee"], "#ffffff", "#8d78b8", "#3a3068",
                           "#d6d0ea", "#5d5688", "#a8324a", "#0d0c1e", "#9fdcff", 300),
}
DAWN = palette(["#1c1838", "#4a3a6c", "#c46a62", "#f5a35a", "#ffe2a4"], "#fff3c8", "#7c5a78", "#3c3458",
               "#f2c490", "#6a5066", "#7a2c2c", "#120e1a", "#ffd36b", 190)
NIGHT = palette(["#050818", "#0c1434", "#1a2a58", "#34497e", "#6478a8"], "#dfe8ff", "#32426e", "#182244",
                "#8494bc", "#323c62", "#1c3468", "#060a14", "#ffc861", 190)


def stops(colors):
    last = len(colors) - 1
    return "".join(tag("stop", offset=i / last, stop_color=color, stop_opacity=opacity)
                   for i, (color, opacity) in enumerate(c if isinstance(c, tuple) else (c, 1) for c in colors))


def gradient(name, *colors, across=False):
    return tag("linearGradient", stops(colors), id=name, x2=int(across), y2=int(not across))


def halo(name, color):
    return tag("radialGradient", stops([(color, 0.95), (color, 0.4), (color, 0.12), (color, 0)]), id=name)


def blur(name, amount):
    return tag("filter", tag("feGaussianBlur", stdDeviation=amount), id=name, x=-0.5, y=-2, width=2, height=5)


def sky(p):
    dice = random.Random(1)
    stars = [circle(dice.uniform(0, WIDTH), y, dice.uniform(0.5, 1.4), "#fff", opacity=(1 - y / 420) * 0.8)
             for y in (dice.uniform(0, 420) for _ in range(130))]
    return (gradient("heaven", *p.sky) + halo("sunGlow", p.sun) + rect(0, 0, WIDTH, HEIGHT, fill=p.sky[-1]) +
            rect(0, 0, WIDTH, 700, fill="url(#heaven)") + group(*stars) + circle(128, 505, 250, "url(#sunGlow)") +
            circle(128, 505, 38, p.sun))


def clouds(p):
    dice = random.Random(5)
    banks = []
    for x, y in [(150, 150), (470, 95), (420, 215), (200, 45)]:
        for _ in range(6):
            cx, cy, length = x + dice.uniform(-50, 50), y + dice.uniform(-13, 13), dice.uniform(45, 90)
            banks += [ellipse(cx, cy, length, 9, p.sky[2], opacity=0.6), ellipse(cx - 8, cy + 6, length * 0.8, 3.5, p.sky[4], opacity=0.5)]
    return blur("soft", 3) + group(*banks, filter="url(#soft)")


def ridge(seed, base, height, color, haze):
    """A mountain range whose western faces catch the light, fading into haze at its foot."""
    dice = random.Random(seed)
    name = f"ridge{seed}"
    peaks = []
    for x in dice.sample(range(-20, WIDTH + 80, 105), 7):
        top = base - height * dice.uniform(0.7, 1) * (0.5 + 0.5 * min(1, abs(x - 128) / 260))
        reach = (base - top) * 1.1 + 50

        def slope(end):
            return [(x + end * i / 7 + dice.uniform(-7, 7) * bool(i), top + (base + 50 - top) * i / 7) for i in range(8)]

        west, east, spine = slope(-reach), slope(reach), slope(reach * 0.15)
        peaks += [polygon(west[::-1] + east, color), polygon(west[::-1] + spine, haze, opacity=0.2)]
    return (gradient(name, (haze, 0), (haze, 0.55)) + group(*peaks) + rect(0, base + 28, WIDTH, SHORE - base - 28, fill=color) +
            rect(0, base - 70, WIDTH, SHORE - base + 70, fill=f"url(#{name})"))


def pine(x, y, height, color, rim=None):
    tiers = []
    for i in range(5):
        half, foot = height * (0.27 - 0.045 * i), y - height * (0.08 + 0.16 * i)
        tip = foot - height * 0.3
        tiers.append(path(f"M{x - half} {foot}Q{x - half * .3} {foot - height * .1} {x} {tip}"
                          f"Q{x + half * .3} {foot - height * .1} {x + half} {foot}Q{x} {foot + height * .04} {x - half} {foot}Z", color))
        if rim:
            tiers.append(path(f"M{x - half} {foot}Q{x - half * .3} {foot - height * .1} {x} {tip}L{x - half * .3} {foot - height * .02}Z", rim, opacity=0.16))
    return rect(x - height * 0.015, y - height * 0.1, height * 0.03, height * 0.14, fill=color) + "".join(tiers)


def window(x, y, height=13):
    half = height * 0.24
    return (circle(x, y + height / 2, height * 1.2, "url(#lamp)", opacity=0.6) +
            path(f"M{x - half} {y + height}V{y + half}Q{x} {y - half} {x + half} {y + half}V{y + height}Z", "#ffdf85"))


def masonry(x, top, width, foot, fill):
    courses = [path(f"M{x} {y}h{width}", stroke="#000", stroke_width=0.6, opacity=0.1) for y in range(top + 8, foot, 8)]
    return rect(x, top, width, foot - top, fill=fill) + "".join(courses)


def wall(x, top, width, foot):
    merlons = [rect(left, top - 7, 7, 8, fill="url(#flat)") for left in range(x, x + width - 5, 12)]
    return masonry(x, top, width, foot, "url(#flat)") + "".join(merlons) + rect(x, top + 5, width, 3, fill="#000", opacity=0.2)


def tower(x, top, width, foot):
    half, tip = width / 2, top - width * 1.55
    roof = f"M{x - half - 7} {top}Q{x - half * .35} {top - width * .55} {x} {tip}Q{x + half * .35} {top - width * .55} {x + half + 7} {top}Q{x} {top + 7} {x - half - 7} {top}Z"
    flag = f"M{x} {tip - 17}q8 -4 13 0t13 1l-7 4l6 5q-7 2 -12 -1t-13 0Z"
    return (masonry(x - half, top, width, foot, "url(#round)") + rect(x - half - 3, top, width + 6, 13, 2, "url(#round)") +
            rect(x - half, top + 13, width, 3, fill="#000", opacity=0.25) + path(roof, "url(#slate)") +
            path(f"M{x} {tip + 2}v-20", stroke="#2a1c14", stroke_width=1.5) + path(flag, "#f2b632") +
            "".join(window(x - 2, y) for y in range(top + 26, foot - 30, 38)))


def castle(p):
    paints = (gradient("round", p.lit, p.lit, p.shade, p.near, across=True) + gradient("flat", p.lit, p.shade, p.shade, across=True) +
              gradient("slate", p.sky[3], p.roof, p.roof, p.sky[0], across=True) + gradient("crag", p.near, p.wood) + halo("lamp", "#ffc861"))
    keep = (tower(330, 470, 30, 640) + tower(452, 458, 30, 640) + wall(338, 500, 104, 650) + tower(390, 415, 44, 560) +
            wall(350, 548, 80, 650) + "".join(window(x, 566, 17) for x in (368, 390, 412)) +
            wall(262, 606, 260, 670) + tower(262, 566, 38, 676) + tower(522, 560, 38, 676) +
            tower(358, 602, 24, 674) + tower(422, 602, 24, 674) + window(390, 630, 42))
    outline = [(120, SHORE), (178, 738), (200, 700), (232, 670), (300, 674), (390, 670), (548, 672), (580, 700), (640, 716), (640, SHORE)]
    faces = [polygon([(x, y), (x - 26, y + 34), (x - 44, SHORE), (x + 2, y + 52), (x + 12, y + 14)], p.lit, opacity=0.13)
             for x, y in [(232, 670), (290, 680), (470, 678), (540, 676)]]
    road = path("M382 671C372 690 420 696 404 714S316 736 300 770H338C350 744 436 738 426 712S396 688 398 671Z", p.lit, opacity=0.5)
    return paints + keep + polygon(outline, "url(#crag)") + "".join(faces) + road


def land(p):
    dice = random.Random(3)
    woods = [pine(x, SHORE - dice.uniform(0, 10) - max(0, x - 470) * 0.2, dice.uniform(30, 62), p.wood, p.sky[3])
             for x in [*range(0, 280, 11), *range(400, WIDTH + 10, 11)]]
    shore = group(ridge(7, 650, p.peak, p.far, p.sky[4]), ridge(11, 720, p.peak * 0.7, p.near, p.sky[3]), castle(p), *woods, id="shore")
    glints = [ellipse(128 + dice.gauss(0, 14 + i), SHORE + 14 + i * 4.5, dice.uniform(8, 34), 1.1, p.sun, opacity=0.55 - i * 0.012) for i in range(40)]
    lake = (gradient("water", p.sky[3], p.sky[2], p.sky[1], p.sky[0]) + gradient("deep", (p.sky[1], 0.25), (p.wood, 0.75), p.wood) + blur("ripple", "5 1") +
            rect(0, SHORE, WIDTH, HEIGHT - SHORE, fill="url(#water)") +
            group(tag("use", href="#shore", transform=f"translate(0 {SHORE * 1.6}) scale(1 -0.6)"), filter="url(#ripple)", opacity=0.7) +
            rect(0, SHORE, WIDTH, HEIGHT - SHORE, fill="url(#deep)") + group(*glints))
    bank = path(f"M0 960Q120 950 230 1010T640 965V{HEIGHT}H0Z", p.wood)
    frame = [pine(x, y, height, p.wood, p.sky[2]) for x, y, height in [(8, 1000, 400), (70, 1000, 210), (636, 1000, 350), (580, 1010, 170)]]
    return shore + lake + bank + "".join(frame)


def mist(p):
    wisps = [ellipse(x, 40 + 8 * math.sin(x), 110, 9, p.sky[4], opacity=0.2) for x in (150, 330, 490)]
    return blur("haze", 8) + group(*wisps, filter="url(#haze)")


def logo():
    gilt = gradient("gilt", "#fff8dc", "#f8d574", "#d8962c", "#f4c95d")
    rule = path("M110 268Q220 258 300 266M340 266Q420 258 530 268", stroke="#f4c95d", stroke_width=2.5)
    name = lettering("VELLGARD", 320, 246, 88, "url(#gilt)", "#24150a", 10)
    return (gilt + blur("drop", 6) + group(lettering("VELLGARD", 320, 253, 88, "#000", "#000", 14), filter="url(#drop)", opacity=0.6) +
            glyph("crown", 320, 128, 92, "url(#gilt)") + name + rule + polygon([(320, 256), (331, 266), (320, 276), (309, 266)], "url(#gilt)"))


def bar_frame():
    finial = (path("M52 14Q34 14 30 26Q18 22 4 33Q18 44 30 40Q34 52 52 52Z", "url(#gilt)", stroke="#24150a", stroke_width=2) +
              polygon([(41, 25), (48, 33), (41, 41), (34, 33)], "#2f6fc0", stroke="#24150a"))
    return (gradient("gilt", "#fff0b8", "#e6b04a", "#a86a1c") + rect(51, 16, 418, 34, 12, stroke="#24150a", stroke_width=7) +
            rect(51, 16, 418, 34, 12, stroke="url(#gilt)", stroke_width=4) + finial + group(finial, transform="translate(520 0) scale(-1 1)"))


def still(p, top=0):
    return group(sky(p), group(clouds(p), transform="translate(0 300)"), land(p), transform=f"translate(0 {-top})")


for name, colors in VISTAS.items():
    layers = [("sky", sky, 0, HEIGHT, 0), ("clouds", clouds, 300, 260, 7), ("land", land, 0, HEIGHT, 0), ("mist", mist, 725, 80, 12)]
    for part, paint, _, height, _ in layers:
        svg(f"{FOLDER}/{name}_{part}", WIDTH, height, paint(colors), scale=None if part == "land" else 1)
    write_yaml(f"Prefabs/loading/{name}.yaml", {
        "type": "LoadingScenery", "spark": "glow", "sparks": 26, "sparkColor": colors.spark,
        "layers": [{"picture": f"{name}_{part}", "rect": [0, top, WIDTH, height], "drift": drift} for part, _, top, height, drift in layers]})

svg(f"{FOLDER}/loading_bg", WIDTH, HEIGHT, still(VISTAS["highlands"]), scale=1)
svg("Textures/FTE/fte_scene1", WIDTH, 960, still(NIGHT, top=20))
# The first-time tutorial opens on the same keep at daybreak.
svg("Textures/FTE/fte_scene2", WIDTH, 960, still(DAWN, top=20))
svg(f"{FOLDER}/loading_bar_frame", 520, 66, bar_frame())
for language in ["en", "ko", "zt", "zs", "pt", "ru"]:
    svg(f"{FOLDER}/loading_background_{language}", WIDTH, 392, logo())
