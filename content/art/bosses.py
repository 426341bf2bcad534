"""The monsters of the world map: their portraits for the pop-ups, and the low-poly models that stand on their tiles."""
import math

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


def _sub(a, b):
    return [p - q for p, q in zip(a, b)]


def _cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def _unit(v):
    length = math.hypot(*v) or 1
    return [axis / length for axis in v]


def _facing(points, outward):
    """The points in the order whose front, by the mesh writer's rule, looks along `outward`."""
    total = [0, 0, 0]
    for (ax, ay, az), (bx, by, bz) in zip(points, points[1:] + points[:1]):
        total = [total[0] + ay * bz - az * by, total[1] + az * bx - ax * bz, total[2] + ax * by - ay * bx]
    return points if sum(n * o for n, o in zip(total, outward)) >= 0 else points[::-1]


def tube(model, spine, color, under=None, sides=8):
    """A limb, neck or tail along a spine of (x, y, z, width, height); `under` colours the faces that look down."""
    rings = []
    for index, (x, y, z, rx, ry) in enumerate(spine):
        ahead = spine[min(index + 1, len(spine) - 1)][:3]
        behind = spine[max(index - 1, 0)][:3]
        along = _unit(_sub(ahead, behind))
        up = (0, 1, 0) if abs(along[1]) < .9 else (0, 0, 1)
        side = _unit(_cross(up, along))
        lift = _unit(_cross(along, side))
        if (lift[1] if up[1] else lift[2]) < 0:
            lift = [-axis for axis in lift]
        ring = []
        for step in range(sides):
            angle = math.tau * step / sides
            s, c = rx * math.sin(angle), ry * math.cos(angle)
            ring.append(tuple(centre + s * a + c * b for centre, a, b in zip((x, y, z), side, lift)))
        rings.append(((x, y, z), ring))
    for (low_centre, low), (high_centre, high) in zip(rings, rings[1:]):
        for i in range(sides):
            points = [low[i - 1], low[i], high[i], high[i - 1]]
            middle = [sum(axis) / 4 for axis in zip(*points)]
            centre = [(a + b) / 2 for a, b in zip(low_centre, high_centre)]
            outward = _sub(middle, centre)
            down = outward[1] < -.35 * math.hypot(*outward)
            model.face(_facing(points, outward), under if under and down else color)
    for (centre, ring), sign in ((rings[0], -1), (rings[-1], 1)):
        ends = (spine[0][:3], spine[1][:3]) if sign < 0 else (spine[-1][:3], spine[-2][:3])
        model.face(_facing(ring, _sub(*ends)), color)
    return model


def spike(model, base, tip, width, color):
    """A horn, spine or claw: a four-sided point from its base to its tip."""
    middle = [b + (t - b) * .55 for b, t in zip(base, tip)]
    return tube(model, [(*base, width, width), (*middle, width * .55, width * .55), (*tip, .004, .004)], color, sides=4)


def sheet(model, points, top, bottom):
    """A thin membrane, seen from above in `top` and from below in `bottom`. Both sides are drawn, so the lower one
    lies a hair beneath the upper, or the depth test would choose between them at random."""
    model.face(_facing(points, (0, 1, 0)), top)
    lower = [(x, y - .012, z) for x, y, z in points]
    return model.face(_facing(lower, (0, -1, 0)), bottom)


def dragon():
    """A red dragon with a horned head on a long neck, four clawed legs, a spiked back and tail, and bat wings. It
    comes in four parts, so that its animator can lift the head and beat the wings."""
    scale, dark, belly, horn, claw = "#b0341f", "#7a2012", "#e6b070", "#3a261a", "#f1e6c8"
    body, head, wing = Model(), Model(), Model()
    # Tail, trunk and neck, facing +z; the head sits on the neck's end at (0, .66, .98).
    tube(body, [(0, .2, -1.75, .015, .015), (.12, .22, -1.45, .05, .045), (.16, .26, -1.1, .09, .08),
                (.08, .32, -.7, .14, .13), (0, .4, -.35, .24, .2), (0, .44, 0, .28, .23), (0, .45, .32, .25, .21),
                (0, .5, .55, .15, .14), (0, .58, .78, .11, .1), (0, .66, .98, .09, .085)], scale, belly, sides=10)
    # A fin on the tail's tip.
    sheet(body, [(.015, .2, -1.75), (.1, .22, -1.5), (.2, .21, -1.62)], dark, dark)
    # Spikes along the spine, largest over the shoulders.
    for z, y, size in ((.9, .76, .05), (.7, .68, .06), (.45, .66, .08), (.2, .68, .09), (-.05, .67, .09),
                       (-.3, .6, .08), (-.6, .46, .06), (-.9, .36, .05), (-1.2, .3, .04)):
        x = .16 * math.sin(max(0, -z - .5) * 2.2) if z < -.5 else 0
        spike(body, (x, y - .02, z), (x, y + size * 1.6, z - size * 1.2), size * .5, dark)
    # Legs: thighs, shins and feet with pale claws; the hind legs are the heavier.
    for z, thigh, foot in ((.3, .09, .11), (-.32, .12, .13)):
        for side in (-1, 1):
            x = .24 * side
            tube(body, [(x, .44, z, thigh, thigh * 1.2), (x * 1.25, .26, z + .06, thigh * .8, thigh * .8),
                        (x * 1.2, .1, z - .02, thigh * .55, thigh * .55), (x * 1.2, .02, z + .05, thigh * .5, thigh * .5)],
                 scale, dark, sides=6)
            body.box((x * 1.2, 0, z + .08), (foot, .05, foot * 1.3), dark)
            for toe in (-1, 0, 1):
                spike(body, (x * 1.2 + toe * foot * .3, .02, z + .12 + foot * .4),
                      (x * 1.2 + toe * foot * .4, .0, z + .2 + foot * .5), .018, claw)
    # The head: a long skull, a jaw hanging a little open, swept horns, a frill of spikes and golden eyes.
    tube(head, [(0, .04, -.1, .1, .09), (0, .07, .05, .12, .1), (0, .05, .2, .09, .075), (0, .02, .34, .07, .055),
                (0, .01, .42, .055, .04)], scale, belly, sides=8)
    tube(head, [(0, -.04, -.04, .08, .04), (0, -.08, .2, .06, .03), (0, -.1, .36, .045, .02)], belly, dark, sides=6)
    for side in (-1, 1):
        spike(head, (.07 * side, .13, -.04), (.16 * side, .3, -.32), .04, horn)
        spike(head, (.1 * side, .06, -.06), (.2 * side, .08, -.2), .025, horn)
        head.box((.09 * side, .1, .13), (.035, .035, .05), "#ffd23a")
        head.box((.03 * side, .05, .43), (.02, .02, .02), horn)
        for z in (.2, .3):
            spike(head, (.05 * side, -.01, z), (.05 * side, -.06, z + .01), .012, claw)
    for z, size in ((-.12, .06), (0, .05)):
        spike(head, (0, .12, z), (0, .12 + size * 1.4, z - size), size * .5, dark)
    # A wing, spread to the right from the shoulder: the arm to the wrist, three fingers, and the skin between them
    # with its trailing edge scalloped.
    shoulder, elbow, wrist = (0, 0, .15), (.42, .22, .28), (.82, .36, .2)
    tips = [(1.4, .28, -.12), (1.2, .14, -.55), (.78, .04, -.78)]
    hollows = [(1.06, .22, -.28), (.84, .12, -.5), (.4, .03, -.48)]
    root = (.02, 0, -.42)
    skin, under = "#c8502e", "#6a1c10"
    edge = [tips[0], hollows[0], tips[1], hollows[1], tips[2], hollows[2]]
    for a, b in zip(edge, edge[1:]):
        sheet(wing, [wrist, a, b], skin, under)
    sheet(wing, [elbow, wrist, hollows[2]], skin, under)
    sheet(wing, [shoulder, elbow, hollows[2]], skin, under)
    sheet(wing, [shoulder, hollows[2], root], skin, under)
    tube(wing, [(*shoulder, .05, .05), (*elbow, .04, .04), (*wrist, .035, .035)], dark, sides=5)
    for tip in tips:
        tube(wing, [(*wrist, .025, .025), (*tip, .006, .006)], dark, sides=4)
    spike(wing, wrist, (wrist[0] + .05, wrist[1] + .1, wrist[2] + .12), .02, claw)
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
