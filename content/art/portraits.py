"""The rulers of the two races, as the race choice and the HUD show them; the keeper of each race's keep, the smith and
the sage, who lead a new ruler through the tutorial; and the tutorial's markers."""
import random

from _rulers import GOLD, HEIGHT, INK, LINE, WIDTH, dwarf, glow, wizard
from _masters import sage, smith
from _stewards import dwarf_keeper, wizard_keeper
from bake import svg
from shapes import circle, gradient, group, palette, path, polygon, rect, tag


def backdrop(colors, light, mote, hills):
    dice = random.Random(4)
    motes = "".join(circle(dice.uniform(-140, 140), dice.uniform(0, 280), dice.uniform(.7, 2), mote, opacity=dice.uniform(.3, .9))
                    for _ in range(50))
    peaks = [(-140, 190), (-112, 140), (-84, 200), (-40, 160), (40, 210), (96, 170), (118, 132), (140, 176), (140, 420), (-140, 420)]
    return (gradient("air", *colors) + rect(-WIDTH / 2, 0, WIDTH, HEIGHT, 0, "url(#air)") + motes +
            polygon(peaks, hills, opacity=.7) + glow("light", light, 0, 170, 170))


RACES = {1: (dwarf(), backdrop(("#24100e", "#7c2c14", "#e8862c"), "#ffb050", "#ffcf70", "#2c120c")),
         2: (wizard(), backdrop(("#0c1030", "#2c2870", "#3a8ca0"), "#8fb8ff", "#ffffff", "#10143a"))}


def clipped(shape, *layers):
    return tag("clipPath", shape, id="crop") + group(*layers, clip_path="url(#crop)")


def rulers():
    for race, (figure, scenery) in RACES.items():
        card = clipped(rect(3, 3, WIDTH - 6, HEIGHT - 6, 18, "#000"), group(scenery, figure, transform=f"translate({WIDTH / 2} 0)"))
        rim = rect(3, 3, WIDTH - 6, HEIGHT - 6, 18, stroke=palette("brass"), stroke_width=5)
        svg(f"Textures/ChooseRace/race_card_{race}", WIDTH, HEIGHT, card + rim)
        face = clipped(circle(48, 48, 44, "#000"), group(scenery, figure, transform="translate(48 -34) scale(.47)"))
        svg(f"Textures/UI/decoration/hud_ruler_{race}", 96, 96,
            circle(48, 48, 47.5, INK) + face + circle(48, 48, 44, stroke=GOLD, stroke_width=4), sheet="interface")
    for name, figure, height in (("Vethra_1", dwarf_keeper(), 328), ("Vethra_2", wizard_keeper(), 328),
                                 ("Orvanel", sage(), 328), ("Calvard2", smith(), 628)):
        svg(f"Textures/UI/fte/character_{name}", 425, height, group(figure, transform=f"translate(140 {height - 328}) scale(.78)"))
    blur = tag("filter", tag("feGaussianBlur", stdDeviation=7), id="spread", x=-.2, y=-.2, width=1.4, height=1.4)
    svg("Textures/ChooseRace/race_frame", WIDTH + 48, HEIGHT + 48,
        blur + rect(24, 24, WIDTH, HEIGHT, 20, stroke="#ffd45a", stroke_width=14, filter="url(#spread)") +
        rect(24, 24, WIDTH, HEIGHT, 20, stroke="#fff0b8", stroke_width=4))


def markers():
    def marker(name, width, height, body, border=None):
        svg(f"Textures/UI/fte/{name}", width, height, body, border=border)

    marker("fte_light", 56, 56, rect(8, 8, 40, 40, 11, stroke="#ffd45a", stroke_width=12, opacity=.4) +
           rect(8, 8, 40, 40, 11, stroke="#fff0b8", stroke_width=4), border=20)
    marker("arrow1", 48, 44, polygon([(4, 14), (24, 14), (24, 4), (45, 22), (24, 40), (24, 30), (4, 30)], GOLD, **LINE))
    marker("ui_fte_bottom", 32, 32, rect(0, 0, 32, 32, 0, "#f0e2be"))
    marker("fte_frame", 160, 160, rect(12, 12, 136, 136, 14, stroke="#462b15", stroke_width=16) +
           rect(12, 12, 136, 136, 14, stroke="#e6bb58", stroke_width=4), border=70)
    hand = path("M6 26H14L26 18Q32 16 31 22L29 25H58Q64 29 58 33H42V49Q42 54 36 54H20L14 50H6Z", "#fff3d6", **LINE)
    fingers = path("M32 33H42M32 40H42M32 47H42M14 26V50", stroke=INK, stroke_width=1.5)
    for name, turn in (("right", ""), ("down", "rotate(90 32 32)"), ("left", "matrix(-1 0 0 1 64 0)"), ("up", "rotate(-90 32 32)")):
        marker(f"pointing_{name}", 64, 64, group(hand, fingers, transform=turn or "scale(1)"))


rulers()
markers()
