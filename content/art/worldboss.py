"""The world boss's pane: the behemoth's portrait, the wheel of encouragement with its pointer and the light of a
chosen sector, and the buffs that the wheel lends."""
import math

import boss_art
from bake import svg
from shapes import circle, glyph, gradient, group, path, polygon, rect, tag

boss_art.portrait("Textures/UI/bosses/worldBoss_Image", 240, 200, "giant", ("#5a2a1c", "#e0935a"),
                  ("#4a3a30", "#221a14"), "#8a8078", "url(#palette-gold)")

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


disc()
pointer()
light()
clash()
buffs()
board()
