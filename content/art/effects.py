"""What the shared effects are made of: sheets of rain, ripples, and the red edge that warns of an attack."""
import random

from bake import svg
from lowpoly import Model
from shapes import path, rect, tag


def rain(number):
    dice, sheet = random.Random(number), Model()
    for _ in range(60):
        x, y, length = dice.uniform(-5, 5), dice.uniform(-7.5, 7.5), dice.uniform(.5, 1)
        sheet.face([(x, y, 0), (x + .02, y + length, 0), (x + .035, y, 0)], ["#dcecff99", "#dcecff00", "#dcecff99"])
    sheet.save(f"Meshes/rain_{number}")


def ripples(size=128):
    dice = random.Random(1)
    crests = [(dice.uniform(0, size), dice.uniform(0, size), dice.uniform(5, 11)) for _ in range(16)]
    strokes = [path(f"M{x + dx:.1f} {y + dy:.1f}q{half:.1f} -3 {2 * half:.1f} 0", stroke="#fff", stroke_width=1.4)
               for x, y, half in crests for dx in (-size, 0) for dy in (-size, 0, size)]
    svg("Textures/effects/ripples", size, size, "".join(strokes), repeat=True)


def red_edge():
    fade = tag("radialGradient", tag("stop", offset=.62, stop_color="#d01808", stop_opacity=0) +
               tag("stop", offset=1, stop_color="#d01808", stop_opacity=.85), id="fade", r=.7)
    svg("Textures/effects/red_edge", 128, 192, fade + rect(0, 0, 128, 192, 0, "url(#fade)"), scale=1)


rain(1)
rain(2)
ripples()
red_edge()
