"""The people who speak in the campaign's stories, from the waist up, drawn like the rulers about x = 0 and set on a
card of their own; and the hooded stranger who stands in for one whose portrait has not arrived yet. Each portrait
travels in a bundle of its own."""
from bake import svg
from _rulers import GOLD, INK, LINE, both, eye, glow, strands
from shapes import circle, ellipse, gradient, group, palette, path, polygon, rect

WIDTH, HEIGHT = 260, 440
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


def person(paints, body, head, before="", after=""):
    return paints + before + body + head + after


def scout():
    paints = (gradient("skin", "#c98a64", "#f4c6a0", "#e8ac84") + gradient("hood", "#5c9a48", "#2e6426", "#1c3e18") +
              gradient("tunic", "#8a6a40", "#5c4024"))
    back, rim = hood("hood", "#a8d890")
    body = (torso("tunic", "#3e2a16") + both(path("M90 240Q136 262 146 330L146 424H110L100 300Z", "url(#hood)", **LINE)) +
            strap("#4a2e18") +
            # The quiver's arrows over the left shoulder.
            "".join(path(f"M{x} 250 {x + 16} 196", stroke="#6a4a2a", stroke_width=4) +
                    polygon([(x + 16, 196), (x + 8, 204), (x + 22, 206)], "#e8e0d0", stroke=INK, stroke_width=1)
                    for x in (-104, -94, -84)))
    head = (long_hair("#7a4a24", "#b07a44") + face("skin", "#9a5a38", "#4a7a3a", "#5a3418", narrow=True) +
            fringe("#7a4a24") + mouth())
    return person(paints, body, head, before=back, after=rim)


def captain():
    paints = (gradient("skin", "#a86e4c", "#dca078", "#c88a62") + gradient("steel", "#e8eef4", "#94a3b4", "#4a5666") +
              gradient("mail", "#5c6878", "#2a313c") + gradient("tabard", "#c0382c", "#7a1a14"))
    body = (path("M-90 240Q-150 280-146 424H146Q150 280 90 240Z", "url(#mail)", **LINE) + mail_coat() +
            path("M-60 250-70 424H70L60 250Q0 272-60 250Z", "url(#tabard)", **LINE) +
            polygon([(0, 300), (26, 330), (0, 380), (-26, 330)], GOLD, **LINE) +
            both(path("M48 236Q118 222 138 304Q96 284 54 298Z", "url(#steel)", **LINE),
                 path("M56 293Q96 279 135 298", stroke="#e6b04a", stroke_width=4)))
    head = face("skin", "#7a4428", "#5a4a3a", "#1f1a16") + beard("#2a201a", "#6a6058")
    return person(paints, body, head, after=helmet())


def reeve():
    paints = (gradient("skin", "#c88c68", "#f6cfae", "#eab490") + gradient("coat", "#b07a40", "#7a4c22", "#4e2e12"))
    body = (torso("coat", "#f2ead8") + path("M0 270V424", stroke="#3e2410", stroke_width=3) +
            "".join(circle(8, y, 4, GOLD, stroke=INK, stroke_width=1.2) for y in (300, 336, 372, 408)) +
            path("M-140 380Q0 396 140 380V398Q0 414-140 398Z", "#3e2410", **LINE) +
            rect(-110, 386, 40, 34, 6, "#6a4020", **LINE) +
            # The village's ledger under his right arm.
            rect(62, 318, 70, 92, 5, "#7a2c24", **LINE) + rect(68, 324, 58, 80, 3, "#efe2c4", stroke=INK, stroke_width=1))
    head = (face("skin", "#9a5a38", "#6a8a9a", "#8a3b22") + short_hair("#8a3b22") +
            path("M-34 210Q0 202 34 210Q0 222-34 210Z", "#8a3b22", stroke=INK, stroke_width=1.5) + mouth())
    return person(paints, body, head)


def raider():
    paints = (gradient("skin", "#b8785a", "#e6a888", "#d08c6a") + gradient("horn", "#fff8e4", "#d8bf8c", "#8c6c3c") +
              gradient("iron", "#8a8e96", "#4e525a", "#2a2c30") + gradient("leather", "#c06a24", "#7c3c10") +
              gradient("fur", "#c8a878", "#8c6c44", "#5c4428"))
    body = (torso("leather", "#3e2410") + mantle("fur") + strap("#3e2410") +
            path("M-20 300 20 300M-20 330 20 330", stroke="#3e2410", stroke_width=3))
    head = (face("skin", "#7a4428", "#3a6aa0", "#a07a2a") +
            both(path("M44 140Q74 190 64 250L40 246Z", "#c9a04a", **LINE)) + beard("#d0a448", "#fff0b0", long=True) +
            both(rect(20, 300, 16, 14, 3, "#8a8e96", **LINE)))
    return person(paints, body, head, after=horned_cap())


def warden():
    paints = (gradient("skin", "#c49474", "#f2d0b2", "#e2b696") + gradient("robe", "#4a78c0", "#22447c", "#142a50") +
              gradient("snow", "#ffffff", "#e4e2dc", "#a8a49c"))
    body = (torso("robe", "#c8ccd8") +
            both(path("M24 250 34 424", stroke="#d8dce4", stroke_width=8), path("M24 250 34 424", stroke=INK, stroke_width=1)) +
            # The staff of the watch, tipped with a lantern.
            path("M-104 424-110 210", stroke=INK, stroke_width=12) + path("M-104 424-110 210", stroke="#8a5a2c", stroke_width=8) +
            rect(-126, 176, 32, 38, 6, "#ffe08a", **LINE) + path("M-126 190H-94M-110 176V214", stroke=INK, stroke_width=2))
    head = (face("skin", "#9a6444", "#6a8ab0", "#d8d4cc") + short_hair("url(#snow)") +
            beard("url(#snow)", "#9a968e", long=True))
    return person(paints, body, head)


def witch():
    paints = (gradient("skin", "#a8b888", "#d8e6bc", "#c2d4a2") + gradient("felt", "#6a4a9c", "#3c2468", "#221440", across=True) +
              gradient("robe", "#6a4a9c", "#3c2468", "#221440"))
    body = torso("robe", "#1a5e54") + pendant(palette("teal")) + both(strands("#160c2a", "M86 330Q82 380 92 424"))
    head = (long_hair("#2a2a2a", "#5a5a6a") + face("skin", "#6a7a4a", "#8a3ab0", "#2a2a2a", narrow=True) +
            fringe("#2a2a2a") +
            path("M-10 222Q0 226 10 220", stroke="#5a2a4a", stroke_width=2.6))
    return person(paints, body, head, after=witch_hat())


def king():
    paints = (gradient("skin", "#b8a090", "#ecdccc", "#d8c4b0") + gradient("robe", "#7a4aa8", "#4a2470", "#2a1444") +
              gradient("fur", "#ffffff", "#e8e4dc", "#b4ac9c") + gradient("snow", "#ffffff", "#e6e8ee", "#aab0bc"))
    ermine = "".join(path(f"M{x} {y}v10", stroke=INK, stroke_width=4) for x, y in ((-90, 282), (-50, 266), (50, 266), (90, 282)))
    body = (torso("robe", "#e6b04a") + mantle("fur") + ermine +
            path("M-60 262Q0 320 60 262", stroke=GOLD, stroke_width=6) + circle(0, 298, 10, GOLD, **LINE))
    head = (face("skin", "#8a6a5a", "#5a6a8a", "#e6e8ee") + short_hair("url(#snow)") +
            beard("url(#snow)", "#9aa0ac", long=True))
    return (glow("halo", "#bfe8ff", 0, 230, 150) + person(paints, body, head, after=crown("#5a2a80")))


def ruler():
    paints = (gradient("skin", "#c89270", "#f0c8a2", "#e2b08a") + gradient("robe", "#8a4ab0", "#52287a", "#301648"))
    body = torso("robe", "#e6b04a") + path("M-60 262Q0 320 60 262", stroke=GOLD, stroke_width=6)
    head = face("skin", "#9a5a38", "#4a6a9a", "#5a3a1a") + short_hair("#5a3a1a") + beard("#5a3a1a", "#8a6a4a")
    return person(paints, body, head, after=crown("#7a1a2a"))


def stranger():
    paints = (gradient("skin", "#8a7a6a", "#b8a890", "#a09078") + gradient("hood", "#8a867e", "#55524c", "#34322e") +
              gradient("cloak", "#6a665e", "#3e3c38"))
    back, rim = hood("hood", "#c8c4bc")
    body = torso("cloak", "#2a2824") + pendant(palette("stone"))
    # Under the hood the face lies in shadow: only the eyes catch the light.
    head = (face("skin", "#5a4a3a", "#4a4a4a", "#3a3630") +
            path("M-50 130V176Q0 150 50 176V130Z", "#24201c", opacity=.55) + mouth())
    return person(paints, body, head, before=back, after=rim)


PEOPLE = {"story_ruler": ruler, "story_scout": scout, "story_captain": captain, "story_reeve": reeve,
          "story_raider": raider, "story_warden": warden, "story_witch": witch, "story_king": king}

for name, draw in PEOPLE.items():
    svg(f"Textures/pve/story/{name}", WIDTH, HEIGHT, group(draw(), transform="translate(130 16)"), sheet=name)

# The ruler who answers in the stories is one of the player's own people: a dwarf, or a wizard.
from _rulers import dwarf, wizard  # noqa: E402
for race, figure in ((1, dwarf()), (2, wizard())):
    svg(f"Textures/pve/story/story_ruler_{race}", WIDTH, HEIGHT, group(figure, transform="translate(130 20)"),
        sheet=f"story_ruler_{race}")

svg("Textures/pve/pve_Default", WIDTH, HEIGHT, group(stranger(), transform="translate(130 16)"), sheet="pve_story")
