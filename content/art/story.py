"""The people who speak in the campaign's stories, from the waist up, drawn like the rulers about x = 0 and set on a
card of their own; and the hooded stranger who stands in for one whose portrait has not arrived yet. Each portrait
travels in a bundle of its own."""
from bake import svg
from _people import (beard, crown, face, fringe, helmet, hood, horned_cap, long_hair, mail_coat, mantle, mouth,
                     pendant, short_hair, strap, torso, witch_hat)
from _rulers import GOLD, INK, LINE, both, glow, strands
from shapes import circle, gradient, group, palette, path, polygon, rect

WIDTH, HEIGHT = 260, 440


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
