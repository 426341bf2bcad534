"""The monsters of the world map: their portraits for the pop-ups, and the low-poly models that stand on their tiles."""
import boss_art
from bake import svg
from lowpoly import Model
from shapes import circle, ellipse, glyph, gradient, path, rect, tag


def portrait(name, beast, sky, ground, beast_colour):
    """A beast before a sky, framed in gold."""
    boss_art.portrait(f"Textures/UI/bosses/{name}", 240, 200, beast, sky, ground, beast_colour, "url(#palette-gold)")


portrait("rallyBoss_Image", "direwolf", ("#5d6f8f", "#b9c3d6"), ("#6d7a52", "#3f4a2c"), "#8a8f99")
portrait("personalBoss_Imgage", "ogre", ("#7a8f5d", "#d6dcb9"), ("#6a5232", "#3f2e1a"), "#6f8a4a")
portrait("dragon_Imgage", "spiked-dragon-head", ("#8f3f2a", "#e8b77a"), ("#4a3a2c", "#2a1e14"), "#b8452a")


def wolf():
    """A great grey wolf, head raised to howl, with a pale mane and chest."""
    fur, mane, dark = "#7d828c", "#d3d6dc", "#3c3f46"
    model = Model()
    model.box((0, .4, 0), (.95, .5, .45), fur, taper=(.9, .9))
    model.box((.42, .55, 0), (.42, .6, .55), mane, taper=(.6, .7))
    model.box((.72, .95, 0), (.32, .3, .3), fur, taper=(.6, .7))
    model.cone((.95, 1.05, 0), .1, .28, dark, turn=90)
    for side in (-.1, .1):
        model.cone((.7, 1.25, side), .06, .2, dark)
        model.box((.86, 1.08, side * 1.1), (.04, .04, .04), "#f0c030")
    for side in (-.16, .16):
        for x in (-.32, .32):
            model.box((x, 0, side), (.14, .45, .12), fur)
    model.box((-.58, .65, 0), (.38, .14, .14), mane, taper=(.3, .5))
    model.save("Meshes/boss_wolf")


def ogre():
    """A hulking green ogre in a hide, with tusks, a pale belly and a stone-headed club raised high."""
    skin, belly, hide, wood, stone = "#6f9a44", "#c9d28a", "#7a5230", "#5a3a1e", "#8a8a8a"
    model = Model()
    for side in (-.16, .16):
        model.box((0, 0, side), (.2, .4, .18), skin)
    model.lathe((0, .35, 0), [(.36, 0), (.46, .32), (.34, .62)], skin, sides=8)
    model.box((.3, .42, 0), (.12, .36, .46), belly, taper=(.6, .8))
    model.lathe((0, .3, 0), [(.4, 0), (.42, .16)], hide, sides=8)
    model.lathe((.05, .97, 0), [(.2, 0), (.22, .16), (.12, .32)], skin, sides=7)
    for side in (-.08, .08):
        model.box((.24, 1.08, side), (.05, .06, .06), "#f4f0d8")
        model.cone((.24, .98, side * 1.3), .03, .12, "#f4f0d8")
    for side in (-.48, .48):
        model.box((0, .45, side), (.18, .5, .18), skin, taper=(.8, .8))
    model.box((0, .9, .52), (.12, .8, .12), wood)
    model.lathe((0, 1.7, .52), [(.16, 0), (.2, .12), (.1, .28)], stone, sides=6, roughness=.15, seed=3)
    model.save("Meshes/boss_ogre")


def dragon():
    """A red dragon in four parts, so that its wings and head can move."""
    scale, belly, horn = "#a8341e", "#e0a060", "#2a1a10"
    body, head, wing = Model(), Model(), Model()
    body.lathe((0, .3, 0), [(.2, -.9), (.35, -.3), (.38, .3), (.2, .8)], scale, sides=6)
    body.box((0, .2, 0), (.5, .22, 1.0), belly, taper=(.8, .8))
    for side in (-.25, .25):
        for z in (-.35, .35):
            body.box((side, 0, z), (.12, .3, .12), scale)
    body.cone((0, .45, -.9), .12, .6, scale, turn=0)
    head.box((0, 0, 0), (.3, .26, .45), scale, taper=(.8, .6))
    for side in (-.08, .08):
        head.cone((side, .2, -.05), .04, .22, horn)
    wing.face([(0, 0, -.3), (0, 0, .3), (.9, .35, .5), (1.1, .5, -.2)], ["#7a2414", "#7a2414", "#c8583a", "#c8583a"])
    wing.face([(1.1, .5, -.2), (.9, .35, .5), (0, 0, .3), (0, 0, -.3)], "#6a1c10")
    body.save("Meshes/boss_dragon_body")
    head.save("Meshes/boss_dragon_head")
    wing.save("Meshes/boss_dragon_wing")


wolf()
ogre()
dragon()


def report_scene(name, beast, sky, ground, beast_colour, fallen):
    """The head of a boss report: the beast standing, or lying beaten."""
    width, height = 596, 210
    turn = ' transform="rotate(80 298 150)"' if fallen else ""
    body = (tag("defs", gradient("sky", *sky) + gradient("ground", *ground)) +
            rect(0, 0, width, height, 0, "url(#sky)") +
            path("M0 150 Q150 120 300 146 T596 140 V210 H0Z", "url(#ground)") +
            ellipse(298, 178, 110, 14, "#00000040") +
            f"<g{turn}>" + glyph(beast, 298, 104, 170, beast_colour, stroke="#2a1a0c", stroke_width=3,
                                 paint_order="stroke") + "</g>" +
            rect(2, 2, width - 4, height - 4, 6, stroke="url(#palette-gold)", stroke_width=4))
    svg(f"Atlas/report/{name}", width, height, body, scale=1)


for status, fallen in ((1, False), (2, True), (3, False)):
    report_scene(f"personalBoss_{status}", "ogre", ("#7a8f5d", "#d6dcb9"), ("#6a5232", "#3f2e1a"), "#6f8a4a", fallen)
    report_scene(f"rallyBoss_{status}", "direwolf", ("#5d6f8f", "#b9c3d6"), ("#6d7a52", "#3f4a2c"), "#8a8f99", fallen)
    report_scene(f"dragonBoss_{status}", "spiked-dragon-head", ("#8f3f2a", "#e8b77a"), ("#4a3a2c", "#2a1e14"),
                 "#b8452a", fallen)
