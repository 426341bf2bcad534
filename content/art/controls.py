"""Buttons, tabs, bars, sliders, switches and input fields."""
from _kit import BRASS, FACES, OUTLINE, inset, picture
from shapes import circle, gradient, group, palette, path, rect

SYMBOLS = {  # strokes in a box of 64, and the face they lie on
    "back": ("M38 18 24 32 38 46", "blue"),
    "previous": ("M37 20 25 32 37 44", "blue"),
    "next": ("M27 20 39 32 27 44", "blue"),
    "first": ("M31 21 20 32 31 43M44 21 33 32 44 43", "blue"),
    "last": ("M33 21 44 32 33 43M20 21 31 32 20 43", "blue"),
    "home": ("M16 32 32 17 48 32M22 30V46H42V30", "blue"),
    "close": ("M22 22 42 42M42 22 22 42", "red"),
    "info": ("M32 19V19.5M32 30V45", "blue"),
    "plus": ("M20 32H44M32 20V44", "green"),
    "minus": ("M20 32H44", "blue"),
    "go": ("M18 32H45M35 21 46 32 35 43", "green"),
}
ROUND_SYMBOLS = {"close", "info", "plus", "minus"}
GREYED_SYMBOLS = {"back", "previous", "next", "first", "last", "go", "plus", "minus"}


def face(width, height, radius, color, pressed):
    """A brass-rimmed face over its shadow; pressed, it sinks onto the shadow and loses its gloss."""
    body = height - 3
    top, middle, bottom = FACES[color]
    layers = [
        gradient("face", *((bottom, middle, middle) if pressed else (top, middle, bottom))),
        inset(width, body, 0, radius, OUTLINE),
        inset(width, body, 1, radius, palette("grey") if color == "grey" else BRASS),
        inset(width, body, 3.2, radius, "url(#face)", stroke=OUTLINE, stroke_opacity=.55, stroke_width=1),
    ]
    if not pressed:
        layers.append(rect(6, 5.5, width - 12, body * .4, radius - 5, "url(#gloss)", opacity=.8))
    shadow = rect(.5, 4, width - 1, body - 1, radius, "#000", opacity=.3)
    return shadow + group(*layers, transform="translate(0 2)" if pressed else None)


def symbol(strokes, pressed):
    return group(path(strokes, stroke=OUTLINE, stroke_width=9, opacity=.6),
                 path(strokes, stroke="#fff6dc", stroke_width=6),
                 transform=f"translate(0 {2 if pressed else 0})")


def buttons():
    for suffix, pressed in (("", False), ("_down", True)):
        for color in FACES:
            picture(f"button_{color}{suffix}", 96, 68, face(96, 68, 13, color, pressed), border=(18, 14, 18, 17))
        for name, (strokes, color) in SYMBOLS.items():
            radius = 32 if name in ROUND_SYMBOLS else 13
            picture(f"button_{name}{suffix}", 64, 67, face(64, 67, radius, color, pressed), symbol(strokes, pressed))
            if name in GREYED_SYMBOLS and not pressed:
                picture(f"button_{name}_grey", 64, 67, face(64, 67, radius, "grey", False), symbol(strokes, False))


def tabs():
    for name, color, rim in (("tab_normal", "tan", "#96703a"), ("tab_selected", "blue", BRASS)):
        picture(name, 64, 64, gradient("face", *FACES[color]), inset(64, 64, 1, 12, rim),
                inset(64, 64, 3, 12, "url(#face)"), rect(6, 5, 52, 22, 7, "url(#gloss)", opacity=.5), border=14)


def bars():
    picture("bar_track", 48, 24, inset(48, 24, 0, 12, BRASS), inset(48, 24, 1.8, 12, "#1b1109"),
            border=(12, 11, 12, 11))
    for name, color in (("green", "green"), ("blue", "blue"), ("red", "red"), ("gold", "orange")):
        picture(f"bar_{name}", 48, 24, gradient("face", *FACES[color]), inset(48, 24, 3, 12, "url(#face)"),
                rect(8, 4.5, 32, 6, 3, "url(#gloss)"), border=(12, 11, 12, 11))
    picture("slider_thumb", 48, 48, circle(24, 25.5, 22, "#000", opacity=.3), circle(24, 23.5, 22, "#5b3a12"),
            circle(24, 23.5, 20.5, palette("gold")), circle(24, 23.5, 13, stroke="#a86f1c", stroke_opacity=.55,
                                                            stroke_width=1.5))
    picture("scroll_thumb", 8, 32, inset(8, 32, .5, 4, "#8a6230", opacity=.8), border=(3, 6, 3, 6))


def fields():
    for name, rim, width in (("frame_input", "#96703a", 2), ("frame_input_active", "#326fb2", 3)):
        picture(name, 48, 48, inset(48, 48, 0, 10, rim), inset(48, 48, width, 10, "#e6dabb"),
                rect(width, width + 3, 48 - 2 * width, 45 - 2 * width, 7, "#fffcf2"), border=14)


def toggles():
    box = inset(48, 48, 3, 12, "#96703a") + inset(48, 48, 5.5, 12, "#fffcf2")
    tick = "M13 25 21 34 38 12"
    picture("check_off", 48, 48, box)
    picture("check_on", 48, 48, box, path(tick, stroke="#1d5518", stroke_width=9),
            path(tick, stroke="#6dbd42", stroke_width=6))
    ring = circle(24, 24, 21, "#96703a") + circle(24, 24, 18.5, "#fffcf2")
    picture("radio_off", 48, 48, ring)
    picture("radio_on", 48, 48, ring, gradient("face", *FACES["green"]),
            circle(24, 24, 12, "url(#face)", stroke="#1d5518"))
    for name, colors, x in (("switch_off", ("#2b1c10", "#55412c"), 24), ("switch_on", FACES["green"][::-1], 72)):
        picture(name, 96, 48, gradient("face", *colors), inset(96, 48, 2, 24, BRASS),
                inset(96, 48, 4.5, 24, "url(#face)"),
                circle(x, 24, 19, palette("gold" if name == "switch_on" else "stone"), stroke="#5b3a12",
                       stroke_width=1.5))


buttons()
tabs()
bars()
fields()
toggles()
