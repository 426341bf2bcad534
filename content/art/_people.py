"""The parts of the people drawn from the waist up in the style of the rulers, about x = 0: faces, hair and beards,
bodies, and what they wear on their heads and over their shoulders."""
from _rulers import GOLD, INK, LINE, both, eye, strands
from shapes import circle, ellipse, palette, path, polygon, rect

MOUTH = "#8a4a3c"


def nose(skin, line):
    return (path("M-7 168Q-9 184-15 193Q-18 204-7 204Q0 210 7 204Q18 204 15 193Q9 184 7 168", skin, stroke=line,
                 stroke_width=1.6) + ellipse(-2, 194, 6, 4, "#fff0e0", opacity=.5))


def face(skin, line, iris, brow, narrow=False):
    """Ears, the face, its eyes, brows and nose; a narrow face is a young one."""
    half = 42 if narrow else 50
    return (both(ellipse(half + 2, 184, 8, 14, f"url(#{skin})", **LINE)) +
            path(f"M-{half} 130V194Q-{half - 4} 236 0 242Q{half - 4} 236 {half} 194V130Z", f"url(#{skin})", **LINE) +
            both(ellipse(half - 16, 198, 11, 7, "#e07a60", opacity=.3), eye(19 if narrow else 22, 172, iris),
                 path(f"M6 158Q20 {150 if narrow else 148} 38 157", stroke=brow, stroke_width=4 if narrow else 6)) +
            nose(f"url(#{skin})", line))


def mouth():
    return path("M-11 221Q0 228 11 221", stroke=MOUTH, stroke_width=2.6)


def beard(colour, streak, long=False):
    """A full beard that leaves the mouth in sight; a long one reaches the chest."""
    low = 330 if long else 278
    return (path(f"M-52 180Q-66 230-50 {low - 30}Q-30 {low} 0 {low + 10}Q30 {low} 50 {low - 30}Q66 230 52 180"
                 "Q46 206 26 208Q12 200 0 214Q-12 200-26 208Q-46 206-52 180Z", colour, **LINE) +
            both(strands(streak, f"M30 226Q34 {low - 30} 18 {low - 4}", "M12 234Q16 270 6 " + str(low))) +
            path("M-12 222Q0 218 12 222Q0 232-12 222Z", "#a8504a", stroke="#3e1c10", stroke_width=1.5) +
            both(path("M0 206Q24 198 38 212Q46 224 54 226Q40 236 26 226Q14 216 0 216Z", colour, stroke=INK,
                      stroke_width=1.5)))


def short_hair(colour):
    return path("M-52 150Q-58 86 0 80Q58 86 52 150Q44 118 20 112Q0 124-22 112Q-44 118-52 150Z", colour, **LINE)


def long_hair(colour, shine):
    """Hair that falls behind the shoulders; drawn before the face."""
    return (path("M-46 140Q-60 84 0 80Q60 84 46 140L62 270Q40 286 24 256L30 170H-30L-24 256Q-40 286-62 270Z", colour,
                 **LINE) + both(strands(shine, "M44 160Q50 210 54 256", "M36 180Q40 220 38 250")))


def fringe(colour):
    """The hair over the forehead of a face framed by long hair."""
    return path("M-44 152Q-44 112 0 106Q44 112 44 152Q34 130 14 126Q0 136-16 126Q-34 130-44 152Z", colour, **LINE)


def torso(robe, collar):
    return (path("M-90 240Q-150 280-146 424H146Q150 280 90 240Z", f"url(#{robe})", **LINE) +
            path("M-34 238Q0 268 34 238L40 254Q0 290-40 254Z", collar, **LINE))


# The headwear and what is worn over the body, each in front of the face.
def hood(cloth, shade):
    back = path("M-70 210Q-80 96 0 78Q80 96 70 210L96 250H-96Z", f"url(#{cloth})", **LINE)
    rim = (path("M-70 210Q-80 96 0 78Q80 96 70 210Q62 150 46 128Q0 104-46 128Q-62 150-70 210Z", f"url(#{cloth})",
                **LINE) + path("M-56 190Q-60 140-40 122", stroke=shade, stroke_width=4, opacity=.6))
    return back, rim


def helmet():
    return (path("M-56 150Q-60 84 0 76Q60 84 56 150Z", "url(#steel)", **LINE) +
            path("M-40 126Q-38 96-16 86", stroke="#fff", stroke_width=5, opacity=.6) +
            path("M-60 136Q0 122 60 136V154Q0 140-60 154Z", GOLD, **LINE) +
            rect(-5, 140, 10, 44, 3, "url(#steel)", **LINE) +
            path("M0 76Q-6 40 20 22Q16 50 30 62Q14 66 8 78Z", palette("red"), **LINE))


def witch_hat():
    return (path("M-108 146Q-70 118 0 116Q70 116 108 140Q86 158 44 150Q0 140-44 152Q-86 162-108 146Z", "url(#felt)",
                 **LINE) +
            path("M-50 130Q-34 84-10 46Q8 18 40 14Q62 18 78 42Q54 36 38 46Q36 90 50 128Q0 140-50 130Z", "url(#felt)",
                 **LINE) +
            path("M-50 130-44 112Q0 122 45 110L50 128Q0 140-50 130Z", palette("teal"), **LINE) +
            polygon([(0, 112), (9, 122), (0, 134), (-9, 122)], GOLD, **LINE))


def horned_cap():
    return (both(path("M46 128Q104 120 110 62Q112 40 96 26Q100 84 40 96Z", "url(#horn)", **LINE),
                 strands("#7c5c30", "M76 92l14 24", "M88 76l18 16")) +
            path("M-56 146Q-58 80 0 72Q58 80 56 146Z", "url(#iron)", **LINE) +
            path("M-59 132Q0 118 59 132V150Q0 136-59 150Z", "#6a4020", **LINE) +
            both(*(circle(x, 140, 3, "#c8ccd4", stroke=INK, stroke_width=1) for x in (14, 32, 48))))


def crown(band):
    points = [(-50, 134), (-56, 84), (-34, 108), (-18, 70), (0, 100), (18, 70), (34, 108), (56, 84), (50, 134)]
    return (path("M-56 150Q-58 96 0 92Q58 96 56 150Z", band, **LINE) + polygon(points, GOLD, **LINE) +
            "".join(circle(x, y, 5, palette("gem" if x else "red"), stroke=INK, stroke_width=1.2)
                    for x, y in ((-56, 84), (-18, 70), (18, 70), (56, 84), (0, 118))))


def strap(colour, buckle=True):
    """A belt across the chest, from the right shoulder to the left hip."""
    return (path("M60 246L86 262-70 424H-104Z", colour, **LINE) +
            (rect(-12, 330, 22, 18, 3, GOLD, **LINE) if buckle else ""))


def mail_coat():
    return "".join(path(f"M{x + y % 20 // 2} {y}q5 7 10 0", stroke="#9aa8b8", stroke_width=1.2, opacity=.5)
                   for y in range(300, 420, 10) for x in range(-100, 95, 11))


def mantle(fur):
    return both(path("M0 244Q64 228 110 264Q134 286 138 320Q100 300 62 304Q30 298 0 296Z", f"url(#{fur})", **LINE),
                strands("#8c7452", "M40 252q10 16 4 30", "M76 258q12 14 10 32", "M106 274q10 12 12 28"))


def pendant(stone):
    return (path("M-40 250Q0 300 40 250", stroke=GOLD, stroke_width=3) +
            polygon([(0, 282), (12, 298), (0, 316), (-12, 298)], stone, **LINE))
