"""The empty plots of a city and the sites of buildings going up."""
from _buildings import gatehouse, palace
from _iso import corners, mix, tone
from _looks import ORANGE
from _parts import WOOD


def city_plot(s):
    s.yard(mix(s.look.earth, s.look.lawn, .25), 31)
    for u, v in corners(0, 0, 27, 27):
        s.block(u, v, 3, 3, 0, 4, s.look.stone)
    s.line([(*p, 0) for p in corners(0, 0, 22, 22) + [(-22, -22)]], "#fff6dc", 1.1, opacity=.55)
    for w, d in ((9, 2.4), (2.4, 9)):
        s.shape([(*p, 0) for p in corners(0, 0, w, d)], tone(s.look.earth, .6))


def field_plot(s):
    s.yard(tone(s.look.earth, -.16), 36)
    for v in range(-28, 29, 8):
        s.line([(-30, v, 0), (30, v, 0)], tone(s.look.earth, -.34), 2.2)
        s.line([(-30, v + 2, 0), (30, v + 2, 0)], tone(s.look.earth, .08), 1.2)
    s.beam((0, 0, 0), (0, 0, 16), WOOD, 1.8)
    s.cutout((0, 0, 12), [(-9, 0), (9, 0), (9, 14), (-9, 14)], "#ecd39a")
    for w, h in ((4.5, 1.3), (1.3, 4.5)):
        s.cutout((0, 0, 19), corners(0, 0, w, h), "#4a9a38")


def extra_plot(s):
    """A mooring, or a place for a crystal."""
    s.oval((0, 0, 0), 48, 28, "#ffffff", "#ffffff", width=2, opacity=.2)
    for u, v in corners(0, 0, 22, 22):
        s.lathe(u, v, [(3.4, 0), (3, 13)], WOOD)
        s.ball((u, v, 15), 3, s.look.window)


def building_site(s):
    s.yard(s.look.earth)
    s.crane(14, -32, 58, s.look.stone)
    s.block(0, 0, 20, 20, 0, 21, s.look.stone, s.look.masonry, tone(WOOD, -.1), "planks")
    for u in (-20, 0, 20):
        for v in (-20, 20):
            s.beam((u, v, 21), (u, 0, 45), "#e6c283", 1.8)
    s.beam((-20, 0, 45), (20, 0, 45), "#e6c283", 2)
    s.scaffold(0, 0, 24, 24, 30)
    s.logs(-4, 35, 2, 9)
    s.person(34, 8, ORANGE)


def palace_site(s):
    palace(s)
    s.crane(46, -30, 135, s.look.stone)
    s.scaffold(0, 0, 70, 70, 60)
    s.logs(-52, 80, 3)


def wall_site(s):
    gatehouse(s)
    s.scaffold(4, 0, 22, 56, 45)
