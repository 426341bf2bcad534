"""The world boss's pane: the behemoth's portrait, the wheel of encouragement with its pointer and the light of a
chosen sector, and the buffs that the wheel lends."""
import math

from bake import svg
from shapes import circle, ellipse, glyph, gradient, group, path, polygon, rect, tag

PORTRAIT_WIDTH, PORTRAIT_HEIGHT = 240, 200
OUTLINE = {"stroke": "#1e120a", "stroke_width": 2.5}


def mirrored(*shapes):
    """The shapes as drawn on the left, and again on the right of the portrait's middle."""
    left = "".join(shapes)
    return left + group(left, transform=f"translate({PORTRAIT_WIDTH} 0) scale(-1 1)")


def embers(points, radius):
    return "".join(circle(x, y, radius, "#ffb040", opacity=.8) for x, y in points)


def cracks(*lines):
    """Veins of fire under the ash: a glowing seam with a hot core."""
    return "".join(path(line, stroke="#ff7a1a", stroke_width=4,
                        filter="url(#heat)") +
                   path(line, stroke="#ffe08a", stroke_width=1.4)
                   for line in lines)


def behemoth():
    """The Ashen Behemoth, hunched between its shoulders, horned, with fire in its eyes and in the seams of its hide,
    before a burning sky of ash."""
    width, height = PORTRAIT_WIDTH, PORTRAIT_HEIGHT
    defs = tag("defs",
               gradient("sky", "#220c08", "#6a2212", "#d8662e") + gradient("ash", "#a39a91", "#625850", "#332c28") +
               gradient("bone", "#efe4c8", "#9a8a6a") + gradient("ground", "#3a2a22", "#140c08") +
               tag("radialGradient", tag("stop", offset="0", stop_color="#ffc070", stop_opacity=".75") +
                   tag("stop", offset="1", stop_color="#ff8030", stop_opacity="0"), id="blaze") +
               tag("filter", tag("feGaussianBlur", stdDeviation=1.6), id="heat", x=-.5, y=-.5, width=2, height=2) +
               tag("clipPath", rect(0, 0, width, height, 20), id="inside"))
    sky = (rect(0, 0, width, height, 20, "url(#sky)") +
           polygon([(0, 150), (30, 118), (52, 132), (84, 96), (104, 122), (136, 104), (168, 126), (196, 92), (222, 120),
                    (240, 108), (240, 200), (0, 200)], "#3a1810") +
           circle(120, 86, 96, "url(#blaze)") +
           embers([(22, 40), (46, 22), (204, 34), (222, 64), (186, 16), (16, 88), (230, 140), (70, 30)], 1.8))
    arm = (path("M40 100Q18 134 22 168L52 172Q54 142 72 118Z", "url(#ash)", **OUTLINE) +
           path("M20 166Q14 186 34 190Q56 192 58 174Q56 160 38 160Q24 160 20 166Z", "url(#ash)", **OUTLINE) +
           path("M30 176H52M28 184H50", stroke="#1e120a", stroke_width=1.6))
    shoulder = path("M30 110Q28 80 62 76Q86 76 96 92Q80 112 58 118Q38 120 30 110Z", "url(#ash)", **OUTLINE)
    horn = path("M104 60Q82 50 72 20Q70 14 76 18Q90 38 110 48Z", "url(#bone)", **OUTLINE)
    eye = circle(109, 67, 8, "#ffb040", opacity=.55, filter="url(#heat)") + ellipse(109, 67, 5, 2.8, "#fff0a0")
    body = (path("M58 98Q74 80 100 80H140Q166 80 182 98Q200 146 180 204H60Q40 146 58 98Z", "url(#ash)", **OUTLINE) +
            path("M84 108Q120 122 156 108Q150 132 120 136Q90 132 84 108Z", "#00000026") +
            path("M76 150Q120 170 164 150Q160 178 120 182Q80 178 76 150Z", "#00000022"))
    head = (path("M98 86Q94 52 120 46Q146 52 142 86Q132 96 120 96Q108 96 98 86Z", "url(#ash)", **OUTLINE) +
            path("M100 62Q120 72 140 62V56Q120 66 100 56Z", "#2a201a") +
            path("M108 80L113 85L118 81L122 86L127 81L132 85L132 88Q120 94 108 88Z", "#ff8a24", stroke="#1e120a",
                 stroke_width=1.5, filter="url(#heat)") +
            mirrored(path("M104 90Q100 78 104 72Q108 82 110 90Z", "url(#bone)", stroke="#1e120a", stroke_width=1.5)))
    ground = (ellipse(120, 206, 170, 36, "url(#ground)") + ellipse(36, 190, 30, 6, "#ff7a1a", opacity=.35) +
              ellipse(204, 190, 30, 6, "#ff7a1a", opacity=.35))
    figure = (ground + mirrored(arm) + body + mirrored(shoulder, horn) + head + mirrored(eye) +
              cracks("M96 104L108 122L100 140L112 160", "M146 100L136 118L146 136L132 158", "M120 98V114",
                     "M44 112L52 124L46 138", "M196 112L188 124L194 138", "M62 84L70 96", "M178 84L170 96",
                     "M112 52L118 60", "M86 176L96 190", "M156 178L148 192"))
    frame = rect(3, 3, width - 6, height - 6, 18, stroke="url(#palette-gold)", stroke_width=6)
    svg("Textures/UI/bosses/worldBoss_Image", width, height,
        defs + group(sky + figure, clip_path="url(#inside)") + frame, sheet="bosses")

SIDE, RADIUS, SECTORS = 360, 170, 8
LIGHT = 136  # the radius of the disc as the pane shows it


def point(angle, radius, middle=SIDE / 2):
    """Clockwise from the top, in degrees."""
    turn = math.radians(angle)
    return middle + radius * math.sin(turn), middle - radius * math.cos(turn)


def wedge(first, last, radius, fill, middle=SIDE / 2, **more):
    x0, y0 = point(first, radius, middle)
    x1, y1 = point(last, radius, middle)
    return path(f"M{middle} {middle} L{x0:.2f} {y0:.2f} A{radius} {radius} 0 0 1 {x1:.2f} {y1:.2f} Z", fill, **more)


def disc():
    """Eight wedges in turn of wine and parchment, under a gold rim with studs and a hub."""
    width = 360 / SECTORS
    colours = ("#7a2418", "#e9d3a0")
    wedges = "".join(wedge(width * k, width * (k + 1), RADIUS, colours[k % 2], stroke="#5a3a1a", stroke_width=2)
                     for k in range(SECTORS))
    studs = "".join(circle(*point(width * k, RADIUS + 4), 5, "url(#palette-gold)", stroke="#5a3a1a") for k in range(SECTORS))
    hub = circle(180, 180, 34, "url(#palette-gold)", stroke="#5a3a1a", stroke_width=3) + \
        glyph("crossed-swords", 180, 180, 40, "#5a2a14")
    body = (circle(180, 180, RADIUS + 8, "url(#palette-wood)", stroke="#3a2410", stroke_width=3) + wedges +
            circle(180, 180, RADIUS, stroke="url(#palette-gold)", stroke_width=6) + studs + hub)
    svg("Textures/UI/worldboss/wheel_disc", SIDE, SIDE, body, sheet="worldboss")


def pointer():
    """A gold arrowhead that points down onto the wheel."""
    body = polygon([(8, 4), (56, 4), (32, 60)], "url(#palette-gold)", stroke="#5a3a1a", stroke_width=3) + \
        circle(32, 16, 7, "#b8321e", stroke="#5a3a1a", stroke_width=2)
    svg("Textures/UI/worldboss/wheel_pointer", 64, 64, body, sheet="worldboss")


def light():
    """The glow over the sector that the wheel chose: a wedge with its point at the bottom."""
    half = 360 / SECTORS / 2
    width = 2 * LIGHT * math.sin(math.radians(half))
    middle = width / 2
    top = LIGHT - LIGHT * math.cos(math.radians(half))
    shape = path(f"M{middle:.2f} {LIGHT} L0 {top:.2f} A{LIGHT} {LIGHT} 0 0 1 {width:.2f} {top:.2f} Z",
                 "url(#glow)", stroke="#fff6c0", stroke_width=4)
    body = tag("defs", tag("radialGradient", tag("stop", offset="0", stop_color="#fff6c0", stop_opacity="0.2") +
                           tag("stop", offset="1", stop_color="#ffd84a", stop_opacity="0.85"),
                           id="glow", cx="50%", cy="100%", r="100%")) + shape
    svg("Textures/UI/worldboss/wheel_light", round(width), LIGHT, body, sheet="worldboss")


def clash():
    """The flash of the battle: crossed swords in a burst of fire."""
    burst = polygon([(150 + (140 if k % 2 == 0 else 70) * math.sin(math.pi * k / 8),
                      150 - (140 if k % 2 == 0 else 70) * math.cos(math.pi * k / 8)) for k in range(16)],
                    "url(#fire)", stroke="#7a2010", stroke_width=4)
    body = (tag("defs", tag("radialGradient", tag("stop", offset="0", stop_color="#fff0a0") +
                            tag("stop", offset="0.6", stop_color="#f08a24") + tag("stop", offset="1", stop_color="#b8321e"),
                            id="fire")) + burst +
            glyph("crossed-swords", 150, 150, 170, "#f4efe4", stroke="#2a1a0c", stroke_width=4, paint_order="stroke"))
    svg("Textures/UI/worldboss/clash", 300, 300, body, sheet="worldboss")


def buffs():
    """The four buffs of the wheel: attack, the boss's attack lowered, life, and the boss's life lowered."""
    for name, symbol, back in (("skill_attack_bright_no", "crossed-swords", "#b8321e"),
                               ("skill_de_attack_bright_no", "sword-break", "#7a3a8a"),
                               ("skill_blood_bright_no", "heart-plus", "#2e8b3a"),
                               ("skill_de_blood_bright_no", "broken-heart", "#2a5a9a")):
        body = (circle(24, 24, 22, back, stroke="url(#palette-gold)", stroke_width=3) +
                glyph(symbol, 24, 24, 30, "#fff4dc", stroke="#2a1a0c", stroke_width=1, paint_order="stroke"))
        svg(f"Textures/UI/worldboss/{name}", 48, 48, body, sheet="worldboss")


def board():
    """The medals of the board's first three ranks, and the banner behind the ticker."""
    for rank, colour in ((1, "url(#palette-gold)"), (2, "url(#palette-silver)"), (3, "url(#palette-bronze)")):
        body = circle(20, 20, 17, colour, stroke="#5a3a1a", stroke_width=2) + glyph("laurel-crown", 20, 20, 24, "#5a3a1a")
        svg(f"Textures/UI/worldboss/rank_{rank}", 40, 40, body, sheet="worldboss")
    ticker = tag("defs", gradient("ink", "#2a1a10ee", "#3a2414ee")) + \
        rect(0, 0, 592, 120, 12, "url(#ink)", stroke="url(#palette-gold)", stroke_width=3)
    svg("Textures/UI/worldboss/ticker", 592, 120, ticker, sheet="worldboss", border="16")


behemoth()
disc()
pointer()
light()
clash()
buffs()
board()
