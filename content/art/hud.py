"""The bars, tabs and markers of the HUD."""
import math

from _kit import BRASS, OUTLINE, inset, picture
from shapes import circle, glyph, gradient, group, palette, path, polygon, rect

RIM = "#a87c30"
SMOKE = "#1b1109"


def bars():
    picture("hud_top", 640, 150,
            gradient("wood", "#5e3c1f", "#462b15", "#2f1c0d"), rect(0, 0, 640, 96, 0, "url(#wood)"),
            rect(0, 0, 640, 96, 0, "#000", filter="url(#grain)", opacity=.5),
            rect(0, 96, 640, 51, 0, SMOKE, opacity=.9), rect(0, 95, 640, 1.5, 0, RIM, opacity=.7),
            rect(0, 146, 640, 3, 0, BRASS), rect(0, 149, 640, 1, 0, OUTLINE))
    picture("hud_clock", 96, 34, path("M1 0 10 28Q12 33 18 33H78Q84 33 86 28L95 0", SMOKE, fill_opacity=.88, stroke=RIM,
                                      stroke_width=1.5))
    picture("hud_ticker", 640, 50,
            rect(0, 0, 640, 50, 0, "#f0e2be", opacity=.96), rect(0, 0, 54, 50, 0, SMOKE, opacity=.85),
            rect(0, 0, 640, 2, 0, RIM), glyph("chat-bubble", 27, 26, 30, palette("gold")))
    picture("hud_row", 64, 58, rect(.75, .75, 70, 60, 0, SMOKE, fill_opacity=.88, stroke=RIM, stroke_width=1.5), border=8)
    picture("hud_group", 64, 64, rect(0, 0, 90, 64, 18, "#fff", opacity=.5), border=(20, 20, 4, 20))


def faces():
    for name, paint, opacity, rim in (("hud_tab", SMOKE, .85, RIM), ("hud_tab_selected", "url(#face)", 1, "#e6bb58")):
        picture(name, 48, 44, gradient("face", "#4a8fd0", "#24548f"),
                rect(1, 1, 46, 60, 12, paint, fill_opacity=opacity, stroke=rim, stroke_width=1.5), border=(14, 14, 14, 2))
    for name, paint, rim in (("city_background", "#1b1109b0", RIM), ("city_background2", "#9a6a1cd0", "#ffe08a")):
        picture(name, 232, 76, inset(232, 76, 1, 14, paint, stroke=rim, stroke_width=2))
    for name, colors in (("hud_view", ("#4f9a48", "#1f5226")), ("button_switchview_down", ("#1f5226", "#356f34"))):
        picture(name, 106, 98, gradient("face", *colors), inset(106, 98, 1, 17, OUTLINE),
                inset(106, 98, 3.5, 17, "url(#face)", stroke=BRASS, stroke_width=3))
    picture("button_tool bar_selected", 90, 90, inset(90, 90, 0, 14, "#ffe9b0", opacity=.2))
    picture("hud_calendar", 72, 72, inset(72, 72, 3, 13, "#f7ecd0"),
            path("M3 28V13Q3 3 13 3H59Q69 3 69 13V28Z", palette("red")),
            inset(72, 72, 3, 13, stroke=BRASS, stroke_width=3))


def markers():
    for name, turn in (("up", 0), ("right", 90), ("down", 180), ("left", 270)):
        strokes = (path("M7 21 16 11 25 21", stroke=paint, stroke_width=width) for paint, width in ((OUTLINE, 8), ("#f4c95d", 5)))
        picture(f"hud_arrow_{name}", 32, 32, group(*strokes, transform=f"rotate({turn} 16 16)"))
    for frame, radius in enumerate((8, 9.5, 11), 1):
        picture(f"redDot_hint{frame}", 26, 26, circle(13, 13, radius, palette("red"), stroke="#fff3d6", stroke_width=2))

    def tip(degrees):
        return 58 + 58 * math.cos(math.radians(degrees)), 58 + 58 * math.sin(math.radians(degrees))

    picture("hud_rays", 116, 116,
            '<radialGradient id="ray" gradientUnits="userSpaceOnUse" cx="58" cy="58" r="58"><stop offset=".5" '
            'stop-color="#ffe9a0"/><stop offset="1" stop-color="#ffe9a0" stop-opacity="0"/></radialGradient>',
            *(polygon([(58, 58), tip(angle), tip(angle + 16)], "url(#ray)") for angle in range(0, 360, 30)))


def alarms():
    blur = '<filter id="spread" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="{}"/></filter>'
    picture("rankBack", 94, 76, blur.format(3), rect(8, 2, 78, 72, 16, "#ff3b24", filter="url(#spread)"))
    picture("hud_alarm", 56, 56, inset(56, 56, 4, 18, "#ff2a1a30", stroke="#ff2a1a", stroke_width=5), border=20)
    picture("hud_warning", 192, 192,
            *(inset(192, 192, depth + .5, depth * .6, "none", stroke="#e8140a", stroke_width=1.4,
                    stroke_opacity=round(.7 * (1 - depth / 64) ** 2, 3)) for depth in range(64)), border=92)


bars()
faces()
markers()
alarms()
