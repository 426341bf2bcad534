"""The signs and effects over the slots of every town, and the cameras' starting places."""
import _land
from bake import svg, write, write_yaml
from shapes import circle, glyph, gradient, lettering, palette, path, polygon, star_points, tag

INK = "#2a1a0c"
SHIELD = "M4 5Q20 0 36 5V22Q36 35 20 42Q4 35 4 22Z"


def sign(name, width, height, body):
    svg(f"Atlas/city/{name}", width, height, body)


def shield(top, bottom):
    return (gradient("field", top, bottom) + path(SHIELD, INK, stroke=INK, stroke_width=5, opacity=.75)
            + path(SHIELD, "url(#field)", stroke=palette("gold"), stroke_width=2.4))


def bubble(name, symbol, color):
    body = path("M24 57L15 43A21 21 0 1 1 33 43Z", "#fff6dc", stroke=INK, stroke_width=2)
    sign(name, 48, 60, body + circle(24, 24, 17.5, color) + symbol)


def soft_disc(name, color):
    stops = tag("stop", stop_color=color) + tag("stop", offset=1, stop_color=color, stop_opacity=0)
    sign(name, 32, 32, tag("radialGradient", stops, id="disc") + circle(16, 16, 16, "url(#disc)"))


for digit in range(10):
    sign(f"lv{digit}", 20, 28, lettering(str(digit), 10, 22, 24, "#ffffff", INK, 3.5))
for race, colors in {1: ("#4a8fdc", "#1d478c"), 2: ("#9468dc", "#4a2a8c")}.items():
    sign(f"Shield_{race}", 40, 46, shield(*colors))
    sign(f"Shield_light_{race}", 40, 46, shield("#7fd04a", "#2a7a2a"))
    sign(f"levelup_icon_{race}", 40, 40, glyph("upgrade", 20, 20, 36, palette("green"), stroke=INK, stroke_width=12))
for count in (1, 2, 3):
    stars = (polygon(star_points(25 + (i - (count - 1) / 2) * 15, 11, 9, 4.2), palette("gold"), stroke=INK,
                     stroke_width=1.4)
             for i in range(count))
    sign(f"Star{count}", 50, 22, "".join(stars))
sign("slot_lock", 52, 52, circle(26, 26, 24, INK, opacity=.8, stroke=palette("gold"), stroke_width=2)
     + glyph("padlock", 26, 25, 34, palette("gold")))
sign("city_spark", 24, 24, polygon(star_points(12, 12, 12, 2.6, 4), "#fff3b0"))
for frame, angle in enumerate((-35, -10, 25, 45)):
    swung = tag("g", glyph("flat-hammer", 24, 24, 26, "#fff6dc"), transform=f"rotate({angle} 24 26)")
    bubble(f"city_hammer{frame}", swung, "#b8702a")
bubble("city_notice", lettering("!", 24, 35, 32, "#ffffff"), "#e0901c")
bubble("city_treat", glyph("hearts", 24, 25, 24, "#ffffff"), "#3a9a58")
sign("city_warning", 26, 26, circle(13, 13, 11, "#d8342c", stroke="#fff6dc", stroke_width=2)
     + lettering("!", 13, 20, 19, "#ffffff"))
soft_disc("city_puff", "#ffffff")

gates = {"dwarf_": "1", "elf_": "2", "": "rq", "qandor_": "qh"}
write_yaml("art/city/signs.icons.yaml", {"aliases": {
    f"Textures/building/{prefix}kingdom_gate_0": f"bi_{look}_26_1" for prefix, look in gates.items()
} | {"Textures/UI/Level/Shield": "Atlas/city/Shield_1"}})

views = {"pcityCra": _land.MIDDLE, "pfieldCra": _land.FIELDS}
for race in (1, 2):
    write(f"Data/c_{race}.txt", "".join(f"{name}{suffix}:{x / 100},{(_land.HEIGHT - y) / 100},-10\n"
                                        for name, (x, y) in views.items() for suffix in ("", "FTE")))
