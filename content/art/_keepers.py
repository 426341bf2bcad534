"""The people who keep the games of chance and the merchants' chests, drawn from the waist up like the rulers, on a card
of 260 by 440."""
from _people import beard as full_beard, face, mouth, short_hair, torso
from _rulers import INK, LINE, both, strands
from shapes import circle, gradient, group, palette, path


def shade(colour, by):
    """The colour made lighter (by > 0) or darker (by < 0), as a share of the way to white or black."""
    channels = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    target = 255 if by > 0 else 0
    return "#" + "".join(f"{round(c + (target - c) * abs(by)):02x}" for c in channels)


def keeper(skin, cloak, trim, hair, beard=False):
    """A keeper in a cloak of a palette's colour with a collar of another; a bearded one is an older man, the rest
    wear their hair long."""
    paints = (gradient("keeperSkin", shade(skin, -.2), skin, shade(skin, -.08)) +
              gradient("keeperHair", shade(hair, .25), hair, shade(hair, -.35)))
    hair_paint = "url(#keeperHair)"
    body = (torso("keeperCloak", "#2a1c12").replace("url(#keeperCloak)", palette(cloak)) +
            both(strands("#1a1008", "M88 300Q80 360 92 424", "M62 320Q58 380 64 424"),
                 path("M48 246Q104 252 132 304", stroke=palette(trim), stroke_width=6),
                 path("M48 246Q104 252 132 304", stroke=INK, stroke_width=1, opacity=.5)) +
            path("M-14 270L-20 424H20L14 270Z", palette(trim), **LINE) +
            circle(0, 276, 12, palette(trim), **LINE) + circle(0, 276, 5, palette("gem"), stroke=INK, stroke_width=1))
    if beard:
        head = (face("keeperSkin", shade(skin, -.45), "#4a6a8a", hair_paint) + short_hair(hair_paint) +
                full_beard(hair_paint, shade(hair, .4)))
    else:
        locks = path("M-46 140Q-60 84 0 80Q60 84 46 140L60 262Q40 278 26 250L30 170H-30L-26 250Q-40 278-60 262Z",
                     hair_paint, **LINE)
        fringe = path("M-44 152Q-44 112 0 106Q44 112 44 152Q34 130 14 126Q0 136-16 126Q-34 130-44 152Z", hair_paint,
                      **LINE)
        head = locks + face("keeperSkin", shade(skin, -.45), "#5a7a4a", hair_paint, narrow=True) + fringe + mouth()
    return group(paints + body + head, transform="translate(130 16)")
