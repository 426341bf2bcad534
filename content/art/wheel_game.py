"""The wheel of fortune: a painted wheel in quarters, its pointer and bulbs, the vault chest with its doors, key holes
and locks, the key, the prize chests, the heroes who keep the wheel, and the frames of its two little animations."""
import math

from _keepers import keeper
from _kit import OUTLINE
from bake import svg
from shapes import circle, ellipse, glyph, gradient, group, lettering, palette, path, polygon, rect, star_points, tag

ATLAS = "Atlas/wheel_game"
SHEET = {"sheet": "wheel_game", "wide": True}
QUARTER = 221
SEGMENTS = {"Wheel": ("#c8362b", "#f3e2b8"), "Orange_table": ("#dd7a1e", "#fbe7c0"),
            "Green_table": ("#3c8a3a", "#e9f0cf"), "Blue_table": ("#2f64a8", "#e3ecf6")}


def frame(name, width, height, body, folder=ATLAS):
    svg(f"{folder}/{name}", width, height, body, **SHEET)


def arc_point(cx, cy, radius, degrees):
    angle = math.radians(degrees)
    return cx + radius * math.cos(angle), cy + radius * math.sin(angle)


def sector(cx, cy, radius, start, end, fill, **more):
    x1, y1 = arc_point(cx, cy, radius, start)
    x2, y2 = arc_point(cx, cy, radius, end)
    return path(f"M{cx} {cy}L{x1:.2f} {y1:.2f}A{radius} {radius} 0 0 1 {x2:.2f} {y2:.2f}Z", fill, **more)


def quarter(dark, light):
    """A quarter of the wheel with its hub at the bottom left: two segments, the rim with studs, and a quarter hub."""
    cx, cy, rim = 0, QUARTER, 212
    body = sector(cx, cy, rim, -90, 0, palette("brass"), stroke=OUTLINE, stroke_width=3)
    body += sector(cx, cy, rim - 14, -90, -45, dark) + sector(cx, cy, rim - 14, -45, 0, light)
    for start, colour in ((-90, "#ffffff22"), (-45, "#00000014")):
        body += sector(cx, cy, rim - 50, start, start + 45, colour)
    for degrees in (-90, -45, 0):
        x, y = arc_point(cx, cy, rim - 14, degrees)
        body += path(f"M{cx} {cy}L{x:.1f} {y:.1f}", stroke=palette("gold"), stroke_width=5)
    for degrees in (-78.75, -56.25, -33.75, -11.25):
        x, y = arc_point(cx, cy, rim - 7, degrees)
        body += circle(x, y, 3.5, "#fff3c4", stroke=OUTLINE, stroke_width=1)
    body += sector(cx, cy, 44, -90, 0, palette("gold"), stroke=OUTLINE, stroke_width=3)
    body += sector(cx, cy, 24, -90, 0, palette("wood"))
    return body


for name, (dark, light) in SEGMENTS.items():
    frame(name, QUARTER, QUARTER, quarter(dark, light), ATLAS if name == "Wheel" else "Atlas/wheel_game_tables")


def wedge_light():
    apex_x, apex_y, reach = 125, 253, 212
    glow = gradient("winGlow", "#ffffff", "#ffd84a")
    return (glow + sector(apex_x, apex_y, reach, -112.5, -67.5, "url(#winGlow)", opacity=.6) +
            sector(apex_x, apex_y, reach - 4, -111, -69, "none", stroke="#fff8c8", stroke_width=8))


frame("Winning", 250, 250, wedge_light())


def key(size=64):
    s = size / 64
    return group(path("M14 34a12 12 0 1 1 0.1 0z", stroke=OUTLINE, stroke_width=9) +
                 path("M14 34a12 12 0 1 1 0.1 0z", stroke=palette("gold"), stroke_width=6) +
                 path("M26 34h30M48 34v10M56 34v8", stroke=OUTLINE, stroke_width=9) +
                 path("M26 34h30M48 34v10M56 34v8", stroke=palette("gold"), stroke_width=6) +
                 circle(14, 34, 4, "#fff3c4"), transform=f"scale({s:.3f})")


frame("wi2401", 64, 64, key())
frame("i2401", 96, 96, circle(48, 48, 44, palette("purple"), stroke=OUTLINE, stroke_width=3) +
      group(key(), transform="translate(16 18)"))


def chest(lid, body, band, gem=None):
    art = (ellipse(48, 74, 38, 6, OUTLINE, opacity=.25) +
           path("M10 38h76v34h-76z", body, stroke=OUTLINE, stroke_width=3) +
           path("M10 38q38-34 76 0z", lid, stroke=OUTLINE, stroke_width=3) +
           path("M10 50h76M48 24v48", stroke=band, stroke_width=6) + rect(42, 44, 12, 14, 2, band, stroke=OUTLINE,
                                                                           stroke_width=2))
    if gem:
        art += polygon(star_points(48, 24, 10, 4), gem, stroke=OUTLINE, stroke_width=1.5)
    return art


CHESTS = {"wg_bronze": (palette("wood"), palette("wood"), palette("bronze")),
          "wg_silver": (palette("steel"), palette("wood"), palette("silver")),
          "wg_gold": (palette("gold"), palette("wood"), palette("gold")),
          "wg_platinum": (palette("white"), palette("purple"), palette("silver"), "#bfe8ff")}
for name, colours in CHESTS.items():
    frame(name, 96, 80, chest(*colours))


def vault_back():
    return (circle(32, 32, 31, palette("gold"), stroke=OUTLINE, stroke_width=2) +
            circle(32, 32, 25, "#2a1a10", stroke=OUTLINE, stroke_width=1) + circle(32, 32, 20, "#3b2415"))


frame("chest_back", 64, 64, vault_back())


def door(upper):
    """A half of the vault's round door: a wooden leaf bound in iron, with the edge where the two meet."""
    if upper:
        shape = "M5 100V70A90 70 0 0 1 185 70V100Z"
        rivets = [(30, 82), (95, 40), (160, 82)]
    else:
        shape = "M5 0V30A90 70 0 0 0 185 30V0Z"
        rivets = [(30, 18), (95, 60), (160, 18)]
    art = path(shape, palette("wood"), stroke=OUTLINE, stroke_width=4)
    for x in (50, 95, 140):
        art += path(f"M{x} 100V40" if upper else f"M{x} 0V60", stroke="#00000030", stroke_width=3)
    art += path("M5 %d H185" % (92 if upper else 8), stroke=palette("steel"), stroke_width=10)
    art += "".join(circle(x, y, 5, palette("brass"), stroke=OUTLINE, stroke_width=1.5) for x, y in rivets)
    return art


frame("Door1", 190, 100, door(True))
frame("Door2", 190, 100, door(False))

# A ring, so that the lock under it shows through.
frame("key_hole", 45, 45, circle(22.5, 22.5, 18, "#1c120b", opacity=.45) +
      circle(22.5, 22.5, 18, stroke=OUTLINE, stroke_width=7) + circle(22.5, 22.5, 18, stroke=palette("brass"), stroke_width=4))
frame("key_hole_open", 36, 45, ellipse(18, 22.5, 16, 20, "#fff09a", opacity=.75) +
      ellipse(18, 22.5, 9, 13, "#ffffff"))


def padlock(open_shackle, body):
    shackle = "M8 16V10a7 7 0 0 1 14 0" if open_shackle else "M8 16V10a7 7 0 0 1 14 0V16"
    return (path(shackle, stroke=OUTLINE, stroke_width=5) + path(shackle, stroke=palette("steel"), stroke_width=3) +
            rect(4, 15, 22, 15, 3, body, stroke=OUTLINE, stroke_width=2) + circle(15, 22, 2.5, OUTLINE))


frame("Lock", 30, 30, padlock(False, palette("gold")))
frame("Lock_black", 30, 30, padlock(True, "#4a3a2c"))


def pointer():
    return (path("M30 4L44 92H16Z", palette("gold"), stroke=OUTLINE, stroke_width=3) +
            path("M30 14L36 86H24Z", "#fff3c4", opacity=.6) +
            circle(30, 112, 26, palette("red"), stroke=OUTLINE, stroke_width=3) +
            circle(30, 112, 14, palette("gold"), stroke=OUTLINE, stroke_width=2) + circle(25, 106, 4, "#ffffffaa"))


frame("NewPointer", 60, 140, pointer())


def bulbs(size=420, count=24, radius=200):
    art = circle(size / 2, size / 2, radius, stroke="#ffe9a0", stroke_width=3, opacity=.5)
    for i in range(count):
        x, y = arc_point(size / 2, size / 2, radius, i * 360 / count)
        art += circle(x, y, 9, "#fff3a0", opacity=.9) + circle(x, y, 4, "#ffffff")
    return art


frame("rolling_circle", 420, 420, bulbs())

# Stretched across the screen. Every menu's title and the map's bar show it, so it lies on the interface's sheet,
# which is always loaded, and not on the wheel's, which only the wheel needs.
svg(f"{ATLAS}/title_bar", 256, 76, rect(0, 0, 256, 76, 0, palette("wood")) + rect(0, 68, 256, 8, 0, palette("brass")) +
    path("M0 68H256", stroke=OUTLINE, stroke_width=2), sheet="interface")
frame("Bottom_bg", 64, 64, rect(0, 0, 64, 64, 6, palette("wood"), stroke=OUTLINE, stroke_width=2))
# The black that masks every pop-up's screen behind it is this one too, so it also lies on the interface's sheet: on
# the wheel's, a square of 16 texels kept the whole sheet of 5 MiB in memory on every screen with a pop-up or a list.
svg(f"{ATLAS}/square_black", 8, 8, rect(0, 0, 8, 8, 0, "#000000"), sheet="interface")
frame("pillar", 40, 200, rect(6, 0, 28, 200, 4, palette("stone"), stroke=OUTLINE, stroke_width=2) +
      rect(0, 0, 40, 16, 3, palette("stone"), stroke=OUTLINE, stroke_width=2) +
      rect(0, 184, 40, 16, 3, palette("stone"), stroke=OUTLINE, stroke_width=2))
frame("plant", 80, 100, path("M40 96C20 60 10 40 14 14C30 30 36 52 40 96C44 52 50 30 66 14C70 40 60 60 40 96Z",
                             palette("green"), stroke=OUTLINE, stroke_width=2) +
      rect(22, 84, 36, 16, 4, palette("bronze"), stroke=OUTLINE, stroke_width=2))
for name, colour in (("banner_up", "red"), ("banner_down", "red"), ("banner_center", "red")):
    wide = 72 if name == "banner_center" else 40
    frame(name, wide, 40, rect(0, 4, wide, 32, 2, palette(colour), stroke=OUTLINE, stroke_width=2) +
          path(f"M0 10H{wide}M0 30H{wide}", stroke=palette("gold"), stroke_width=2))
# A button whose word another language says otherwise has a picture for it too, named after the language.
for name, face, text in (("gem_spin_button", "blue", None), ("token_spin_button", "purple", None),
                         ("spin_button", "green", "SPIN"), ("stop_button", "red", "STOP"),
                         ("spin_button_fr", "green", "TOURNER")):
    art = circle(60, 60, 56, palette(face), stroke=OUTLINE, stroke_width=4) + circle(60, 60, 44, "#ffffff22")
    art += (lettering(text, 60, 70, 28, "#fff3d6", outline=OUTLINE, max_width=84) if text else
            glyph("cut-diamond" if face == "blue" else "token", 60, 60, 52, "#fff3d6"))
    frame(name, 120, 120, art)


def standing_free(width, height, body):
    """A keeper on the open curtain: his cloak runs past the card, so it fades out before the card's right and lower
    edges instead of stopping at a straight cut."""
    fades = (gradient("wheelFadeAcross", "#fff", "#fff", "#fff", "#fff", "#000", across=True) +
             gradient("wheelFadeDown", "#fff", "#fff", "#fff", "#fff", "#fff", "#000"))
    masks = "".join(tag("mask", rect(0, 0, width, height, fill=f"url(#{fade})"), id=name, maskUnits="userSpaceOnUse",
                        x=0, y=0, width=width, height=height)
                    for name, fade in (("wheelEdgeRight", "wheelFadeAcross"), ("wheelEdgeLow", "wheelFadeDown")))
    return fades + masks + group(group(body, mask="url(#wheelEdgeRight)"), mask="url(#wheelEdgeLow)")


frame("Wheelgame_girl1", 260, 440, standing_free(260, 440, keeper("#f1c9a0", "teal", "gold", "#6b3b1f")))
HEROES = {"merrowin": ("#e9bf97", "green", "gold", "#3c2a1a", True), "dastren": ("#d9a57a", "red", "silver", "#1f1a16", True),
          "halvek": ("#f0c8a2", "blue", "gold", "#c9a04a", True), "yselmar": ("#f6d3b3", "purple", "silver", "#e6e1d6", False),
          "seluna": ("#f3cfae", "pink", "gold", "#8a3b22", False)}
# The wheel sets each hero this far past the screen's left edge; a picture carries as much more empty room on its left
# as its hero stands further out than Halvek, so that every keeper shows as much of himself.
MARGINS = {"merrowin": 100, "dastren": 35, "halvek": 0, "yselmar": 35, "seluna": 0}
for name, look in HEROES.items():
    margin = MARGINS[name]
    svg(f"Textures/Wheel/wheel_avatar_{name}", 260 + margin, 440,
        standing_free(260 + margin, 440, group(keeper(*look), transform=f"translate({margin} 0)")))


def hole_opening(step):
    """A burst of light that grows out of a key hole, in seven steps."""
    share = step / 7
    art = circle(50, 44, 10 + 30 * share, "#fff09a", opacity=round(0.85 - 0.6 * share, 2))
    for i in range(8):
        x, y = arc_point(50, 44, 12 + 30 * share, i * 45 + step * 8)
        art += polygon(star_points(x, y, 6, 2, 4), "#ffffff", opacity=round(1 - share * .7, 2))
    return art


for step in range(1, 8):
    frame(f"a{step:05}", 100, 88, hole_opening(step))


def chest_opening(step):
    """Rays that turn behind the opened vault, in four steps."""
    art = circle(75, 75, 60, "#fff3a0", opacity=.35)
    for i in range(12):
        start = i * 30 + step * 7.5
        art += sector(75, 75, 74, start, start + 12, "#ffe066", opacity=.6)
    return art + circle(75, 75, 30, "#ffffff", opacity=.5)


for step in range(1, 5):
    frame(f"b{step:05}", 150, 150, chest_opening(step))

svg("Textures/UI/decoration/payment_light", 240, 240,
    "".join(sector(120, 120, 118, i * 30, i * 30 + 14, "#fff0a0", opacity=.55) for i in range(12)) +
    circle(120, 120, 70, "#fff6c0", opacity=.5))
svg("Textures/UI/background/wheel_back_gradient", 64, 256, gradient("backFade", "#00000000", "#000000aa") +
    rect(0, 0, 64, 256, 0, "url(#backFade)"))


def fairground():
    """The tent of the wheel: striped canvas, a string of lanterns, and boards underfoot."""
    art = rect(0, 0, 640, 960, 0, "#3a2216")
    for i in range(0, 640, 80):
        art += path(f"M{i} 0L{i + 40} 0L{i + 52} 760L{i - 12} 760Z", "#7a2a20", opacity=.85)
        art += path(f"M{i + 40} 0L{i + 80} 0L{i + 92} 760L{i + 28} 760Z", "#e6d2a8", opacity=.22)
    art += path("M0 70Q160 150 320 90T640 120", stroke="#24150a", stroke_width=3)
    for x, y in ((40, 96), (120, 124), (200, 126), (280, 104), (360, 92), (440, 104), (520, 118), (600, 120)):
        art += ellipse(x, y + 16, 12, 16, "#ffcf5a", stroke=OUTLINE, stroke_width=2) + circle(x, y + 14, 5, "#fff6d0")
    for y in range(760, 960, 40):
        art += rect(0, y, 640, 40, 0, palette("wood"), stroke=OUTLINE, stroke_width=1.5, opacity=.9)
    return art + rect(0, 740, 640, 24, 0, "#00000055")


svg("Textures/Wheel/wheel_bg", 640, 960, fairground(), scale=1)
