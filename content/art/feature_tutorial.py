"""The feature tutorials' guide: the steward Halvek, and the marks he points with."""
from bake import svg
from shapes import circle, ellipse, gradient, group, palette, path, polygon, rect, tag

INK = "#24150a"
LINE = {"stroke": INK, "stroke_width": 2}
GOLD = palette("gold")


def both(*shapes):
    """A right half and its mirror image."""
    return group(*shapes) + group(*shapes, transform="scale(-1 1)")


def eye(x, y):
    return (path(f"M{x - 8} {y + 1}Q{x} {y - 6} {x + 8} {y}Q{x} {y + 5} {x - 8} {y + 1}Z", "#fffaf0") +
            circle(x - .5, y, 3.5, "#5a7a3a") + circle(x - .5, y, 1.7, INK) +
            path(f"M{x - 8} {y + 1}Q{x} {y - 6} {x + 9} {y}", stroke=INK, stroke_width=2) +
            path(f"M{x - 10} {y - 10}Q{x} {y - 15} {x + 10} {y - 9}", stroke="#d8d8d0", stroke_width=4))


def steward():
    """An old steward of the court, in the green of the realm, with his chain of office and the day's scroll."""
    paints = (gradient("tunic", "#4c8c3c", "#2c5c24", "#16341a") + gradient("skin", "#c4906c", "#f0c4a0", "#dca682") +
              gradient("beard", "#ffffff", "#e4e4dc", "#a8a8a0") + gradient("cap", "#a8302a", "#6c1612", across=True) +
              gradient("paper", "#fff8e4", "#ecd8a8", "#c8a868"))
    body = (path("M-44 236Q-112 252-124 318L-134 424H134L124 318Q112 252 44 236Z", "url(#tunic)", **LINE) +
            both(path("M30 236Q70 250 92 300L70 424H40L44 300Z", "#3c2414", opacity=.35),
                 path("M44 238Q96 252 118 316", stroke="#e6b04a", stroke_width=4)) +
            path("M-46 262Q0 318 46 262", stroke=GOLD, stroke_width=7) +
            "".join(circle(x, y, 5, GOLD, **LINE) for x, y in ((-34, 280), (-18, 292), (18, 292), (34, 280))) +
            circle(0, 300, 13, GOLD, **LINE) + circle(0, 300, 6, palette("red")))
    scroll = (group(rect(-18, -44, 36, 88, 4, "url(#paper)", **LINE) +
                    ellipse(0, -44, 22, 8, "#e8d098", **LINE) + ellipse(0, 44, 22, 8, "#e8d098", **LINE) +
                    path("M-10 -24H10M-10 -12H10M-10 0H6M-10 12H10", stroke="#8a6a3a", stroke_width=2) +
                    path("M-6 44V66l6-6 6 6V44", palette("red"), **LINE),
                    transform="translate(92 352) rotate(-18)") +
              ellipse(78, 364, 20, 15, "url(#skin)", **LINE))
    head = (path("M-40 134V190Q-36 234 0 240Q36 234 40 190V134Z", "url(#skin)", **LINE) +
            both(eye(18, 172), ellipse(28, 196, 10, 6, "#e08a6c", opacity=.35),
                 path("M40 150Q54 150 52 172Q50 190 40 190", "url(#skin)", **LINE)) +
            path("M-42 196Q-50 250-30 300Q-12 340 0 352Q12 340 30 300Q50 250 42 196Q36 214 18 212H-18Q-36 214-42 196Z",
                 "url(#beard)", **LINE) +
            both(path("M0 208Q20 200 32 218Q38 232 30 244Q24 226 12 222Q6 220 0 220Z", "#fff", stroke="#8a8a80",
                      stroke_width=1.5),
                 path("M30 260Q22 290 8 320", stroke="#b8b8b0", stroke_width=1.6),
                 path("M14 262Q12 292 4 330", stroke="#b8b8b0", stroke_width=1.6)) +
            path("M-9 226Q0 224 9 226Q0 234-9 226Z", "#a85a4c") +
            path("M-4 170Q-5 188-10 198Q-9 205-4 204Q0 210 4 204Q9 205 10 198Q5 188 4 170", "#e8b08c", stroke="#9a6444",
                 stroke_width=1.4))
    cap = (path("M-52 146Q-60 96-20 84Q30 72 58 100Q70 118 56 146Q0 128-52 146Z", "url(#cap)", **LINE) +
           path("M-54 148Q0 124 58 146L56 130Q0 110-52 132Z", GOLD, **LINE) +
           path("M40 104Q92 60 120 70Q96 82 78 110Q62 126 44 118Z", "#f4ecd8", **LINE) +
           path("M46 112Q84 84 112 74", stroke="#c8bca0", stroke_width=1.5) +
           circle(44, 118, 7, palette("gem"), **LINE))
    return paints + body + scroll + head + cap


def backdrop():
    """A window of the great hall behind him, in the warm light of the afternoon."""
    return (gradient("hall", "#3a2414", "#6c4424", "#a8743c") + rect(-140, 0, 280, 420, 0, "url(#hall)") +
            path("M-90 420V150Q-90 60 0 50Q90 60 90 150V420Z", "#f4d48a", opacity=.35) +
            path("M-70 420V160Q-70 84 0 74Q70 84 70 160V420Z", "#ffe8b0", opacity=.3) +
            path("M0 74V420M-70 200H70", stroke="#6c4424", stroke_width=6, opacity=.5))


def clipped(shape, *layers):
    return tag("clipPath", shape, id="crop") + group(*layers, clip_path="url(#crop)")


def portrait():
    width, height = 425, 328
    figure = group(backdrop(), steward(), transform="translate(140 0) scale(.78)")
    svg("Textures/UI/fte/character_Halvek", width, height, figure)


def marks():
    def mark(name, width, height, body, border=None):
        svg(f"Textures/UI/fte/{name}", width, height, body, border=border)

    # The frame that pulses around what the player is to touch: a gold edge in a warm glow.
    blur = tag("filter", tag("feGaussianBlur", stdDeviation=4), id="halo", x=-.3, y=-.3, width=1.6, height=1.6)
    mark("fte_highlight", 72, 72,
         blur + rect(12, 12, 48, 48, 12, stroke="#ffd45a", stroke_width=10, filter="url(#halo)") +
         rect(12, 12, 48, 48, 12, stroke="#fff0b8", stroke_width=4) + rect(15, 15, 42, 42, 9, stroke="#c8902a", stroke_width=1.5),
         border=26)
    # The guide's dialog: parchment in a carved wooden frame with gold corners.
    corners = "".join(path(f"M{x} {y}l{sx * 22} 0l{-sx * 22} {sy * 22}Z", GOLD, **LINE)
                      for x, y, sx, sy in ((6, 6, 1, 1), (154, 6, -1, 1), (6, 154, 1, -1), (154, 154, -1, -1)))
    mark("fte_dialog", 160, 160,
         rect(4, 4, 152, 152, 16, "#5a381c", **LINE) + rect(12, 12, 136, 136, 10, "#f0e2be", stroke="#e6bb58", stroke_width=3) +
         rect(16, 16, 128, 128, 8, stroke="#d8c49a", stroke_width=1.5) + corners, border=40)
    # The guide's picture frame: dark wood with a gold rim, the picture laid in from inside.
    mark("fte_portrait", 96, 96,
         rect(2, 2, 92, 92, 10, "#3a2414", **LINE) + rect(6, 6, 84, 84, 7, stroke="#e6bb58", stroke_width=3) +
         rect(9, 9, 78, 78, 5, "#24150a"), border=14)
    # A pennant that marks a tab.
    mark("fte_flag", 56, 64,
         path("M12 6V60", stroke=INK, stroke_width=5) + path("M12 6V60", stroke="#8a5a2c", stroke_width=3) +
         path("M14 8Q30 4 50 12Q40 20 50 30Q30 22 14 30Z", palette("red"), **LINE) +
         path("M18 14Q30 11 40 15", stroke="#ffb0a0", stroke_width=2) + circle(12, 6, 4, GOLD, **LINE))
    # The hand that shows a drag: closed on something, with the trail of its move.
    hand = path("M18 30Q18 20 26 20H40Q48 20 48 28V46Q48 58 36 58H28Q18 58 18 48Z", "#fff3d6", **LINE)
    knuckles = path("M26 28V36M33 27V36M40 28V36", stroke=INK, stroke_width=1.5)
    thumb = path("M18 38Q8 36 8 44Q10 50 18 50", "#fff3d6", **LINE)
    trail = "".join(path(f"M{x} {y}h-{length}", stroke="#fff0b8", stroke_width=3, opacity=.8)
                    for x, y, length in ((14, 24, 10), (12, 32, 8), (14, 40, 10)))
    mark("fte_drag_hand", 64, 64, trail + thumb + hand + knuckles)


portrait()
marks()
