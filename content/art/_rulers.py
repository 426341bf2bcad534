"""The rulers of the two races, drawn about x = 0 from the crown to below the waist, for whatever shows one of them."""
from shapes import circle, ellipse, gradient, group, palette, path, polygon, rect, star_points, tag

# A figure is drawn about x = 0, on a card of this size.
WIDTH, HEIGHT = 280, 420
INK = "#24150a"
LINE = {"stroke": INK, "stroke_width": 2}
GOLD = palette("gold")


def both(*shapes):
    """A right half and its mirror image."""
    return group(*shapes) + group(*shapes, transform="scale(-1 1)")


def glow(name, color, x, y, radius):
    stops = "".join(tag("stop", offset=at, stop_color=color, stop_opacity=alpha) for at, alpha in ((0, .9), (.4, .35), (1, 0)))
    return tag("radialGradient", stops, id=name) + circle(x, y, radius, f"url(#{name})")


def strands(color, *curves):
    return "".join(path(curve, stroke=color, stroke_width=1.8, opacity=.7) for curve in curves)


def eye(x, y, iris):
    return (ellipse(x, y - 1, 13, 8, "#7a3c22", opacity=.25) +
            path(f"M{x - 9} {y + 1}Q{x} {y - 7} {x + 9} {y}Q{x} {y + 6} {x - 9} {y + 1}Z", "#fffaf0") +
            circle(x - .5, y, 3.9, iris) + circle(x - .5, y, 1.9, INK) +
            path(f"M{x - 9} {y + 1}Q{x} {y - 7} {x + 10} {y}", stroke=INK, stroke_width=2) +
            path(f"M{x - 6} {y + 7}q7 3 14 -2", stroke="#9a5a38", stroke_width=1.2, opacity=.6))


def braid(x, y, knots):
    plait = "".join(ellipse(x + (-3, 3)[i % 2], y + i * 12, 12 - i * .6, 9, "url(#copper)", stroke="#5c220a", stroke_width=1.5)
                    for i in range(knots))
    end = y + knots * 12
    return (path(f"M{x - 7} {end}q-5 18 7 32q12 -14 7 -32Z", "url(#copper)", **LINE) + plait +
            rect(x - 11, end - 8, 22, 13, 3, GOLD, **LINE))


def dwarf():
    paints = (gradient("copper", "#e88a34", "#b8501a", "#7c2e0e") + gradient("ruddy", "#c9805a", "#f2b88c", "#e09a6c") +
              gradient("plate", "#e8eef4", "#94a3b4", "#4a5666") + gradient("horn", "#fff8e4", "#d8bf8c", "#8c6c3c") +
              gradient("cloak", "#9c2a20", "#4c100e") + gradient("mail", "#5c6878", "#2a313c"))
    rings = "".join(path(f"M{x + y % 20 // 2} {y}q5 7 10 0", stroke="#9aa8b8", stroke_width=1.2, opacity=.5)
                    for y in range(300, 420, 10) for x in range(-100, 95, 11))
    body = (path("M-90 240Q-150 280-146 424H146Q150 280 90 240Z", "url(#cloak)", **LINE) +
            path("M-92 250-106 424H106L92 250Z", "url(#mail)", **LINE) + rings +
            both(path("M62 290Q104 280 136 322L128 346Q96 318 60 322Z", "url(#plate)", **LINE),
                 path("M48 236Q118 222 138 304Q96 284 54 298Z", "url(#plate)", **LINE),
                 path("M56 293Q96 279 135 298", stroke="#e6b04a", stroke_width=5),
                 *(circle(x, y, 3.4, GOLD, stroke=INK) for x, y in ((80, 274), (100, 273), (118, 278)))))
    head = (both(path("M44 130Q82 170 72 244L30 240Z", "url(#copper)", **LINE)) +
            path("M-50 130V196Q-48 236 0 240Q48 236 50 196V130Z", "url(#ruddy)", **LINE) +
            both(ellipse(32, 190, 15, 10, "#dc6a4c", opacity=.4), eye(23, 169, "#3f7fb8")) +
            path("M-52 178Q-74 230-60 280Q-44 346 0 386Q44 346 60 280Q74 230 52 178Q44 204 24 202H-24Q-44 204-52 178Z",
                 "url(#copper)", **LINE) +
            both(strands("#6c280c", "M54 214Q62 250 48 292", "M14 252Q22 300 8 352", "M28 256Q36 290 24 334"),
                 strands("#ffb060", "M6 256Q11 296 2 340", "M21 254Q28 282 20 314"), braid(46, 268, 6)) +
            path("M-15 224Q0 220 15 224Q0 240-15 224Z", "#b8584a", stroke="#5c220a", stroke_width=1.5) +
            both(path("M0 200Q30 190 44 214Q52 232 68 232Q50 252 30 234Q16 218 0 218Z", "#e0822e", stroke="#5c220a", stroke_width=2),
                 strands("#ffc078", "M8 205Q30 202 42 228"),
                 path("M7 162Q22 146 48 148L43 154L50 159Q26 156 9 167Z", "#a8440f", stroke="#5c220a", stroke_width=1.2)) +
            path("M-7 166Q-9 182-16 191Q-19 203-7 203Q0 209 7 203Q19 203 16 191Q9 182 7 166", "#eda178", stroke="#8a4628", stroke_width=1.6) +
            ellipse(-2, 192, 6, 4, "#ffd8b8", opacity=.8))
    helm = (both(path("M46 130Q112 128 116 76Q116 50 98 32Q102 92 42 98Z", "url(#horn)", **LINE),
                 strands("#7c5c30", "M78 86l14 28", "M90 72l20 18"), path("M44 94 58 92Q68 110 64 130L50 134Z", GOLD, **LINE)) +
            path("M-56 138Q-58 72 0 62Q58 72 56 138Z", "url(#plate)", **LINE) +
            path("M-42 116Q-40 86-16 76", stroke="#fff", stroke_width=5, opacity=.6) +
            path("M-8 130-6 64 0 50 6 64 8 130Z", GOLD, **LINE) +
            path("M-59 126Q0 112 59 126V148Q28 138 8 143L0 160-8 143Q-28 138-59 148Z", GOLD, **LINE) +
            both(*(circle(x, y, 2.6, "#7c5014") for x, y in ((22, 131), (36, 133), (50, 135)))) +
            polygon([(0, 117), (10, 131), (0, 146), (-10, 131)], palette("red"), **LINE))
    return paints + body + head + helm


def wizard():
    paints = (gradient("snow", "#ffffff", "#dfe2ee", "#9ea6c4") + gradient("fair", "#b88468", "#f4cca8", "#e6b48e") +
              gradient("robe", "#4468c8", "#22347c", "#141c4c") + gradient("felt", "#5a7ee0", "#2c4298", "#1a2560", across=True))
    body = (path("M-40 236Q-104 250-116 310L-128 424H128L116 310Q104 250 40 236Z", "url(#robe)", **LINE) +
            both(strands("#0e1438", "M88 330Q84 380 94 424", "M66 340V424"),
                 path("M36 230Q100 238 118 308Q76 322 30 300Z", "#5a3a9c", **LINE),
                 path("M34 297Q76 317 115 304", stroke="#e6b04a", stroke_width=5), path("M24 310 30 424", stroke="#e6b04a", stroke_width=8),
                 polygon(star_points(78, 278, 11, 4.5), GOLD)))
    head = (both(path("M34 140Q64 170 60 214Q62 246 72 266Q40 266 24 236Z", "url(#snow)", **LINE),
                 strands("#8890b0", "M48 180Q52 226 58 252")) +
            path("M-40 136V192Q-36 236 0 242Q36 236 40 192V136Z", "url(#fair)", **LINE) + both(eye(19, 174, "#2f9c8c")) +
            path("M-41 190Q-52 250-32 300Q-16 346 6 392Q8 360 24 326Q54 256 41 190Q34 212 18 210H-18Q-34 212-41 190Z", "url(#snow)", **LINE) +
            both(strands("#8890b0", "M34 240Q32 280 18 314", "M12 250Q16 290 5 338")) +
            path("M-10 225Q0 223 10 225Q0 235-10 225Z", "#b8685c") +
            both(path("M0 207Q22 200 31 222Q36 244 32 268Q22 240 14 228Q8 220 0 220Z", "#fff", stroke="#6c7498", stroke_width=1.5),
                 path("M6 165Q22 152 46 166Q36 165 38 170Q22 162 7 170Z", "#fff", stroke="#6c7498", stroke_width=1.2)) +
            path("M-4 172Q-5 190-10 200Q-9 207-4 206Q0 212 4 206Q9 207 10 200Q5 190 4 172", "#f0c09a", stroke="#9a6444", stroke_width=1.4))
    hat = (path("M-104 150Q-70 120 0 118Q70 118 104 142Q84 160 44 152Q0 142-44 154Q-84 164-104 150Z", "url(#felt)", **LINE) +
           path("M-48 132Q-30 84-16 52Q0 18 34 20Q60 24 76 54Q52 42 34 50Q34 90 48 130Q0 142-48 132Z", "url(#felt)", **LINE) +
           path("M-48 132-42 115Q0 124 43 113L48 130Q0 142-48 132Z", GOLD, **LINE) + circle(0, 128, 9, palette("gem"), **LINE) +
           "".join(polygon(star_points(x, y, size, size * .42), "#ffe08a") for x, y, size in ((-10, 94, 9), (16, 76, 6), (6, 50, 5))))
    staff = (glow("aura", "#8ff0ff", -104, 212, 70) + path("M-98 424-104 240", stroke=INK, stroke_width=13) +
             path("M-98 424-104 240", stroke="#8a5a2c", stroke_width=9) +
             polygon([(-104, 180), (-90, 208), (-104, 238), (-118, 208)], palette("gem"), stroke="#e8ffff", stroke_width=1.5) +
             polygon([(-104, 180), (-104, 238), (-118, 208)], "#fff", opacity=.45) +
             path("M-122 214Q-122 240-104 246Q-86 240-86 214", stroke="#e6b04a", stroke_width=5) +
             "".join(rect(-114, y, 27, 10, 5, "#f0c09a", stroke="#7a4a2c", stroke_width=1.4) for y in (318, 327, 336, 345)))
    return paints + body + head + hat + staff
