"""The layers of jewel icons: twelve cuts in greys, which the game tints, and their rune and elite marks."""
from math import cos, pi, sin

from bake import svg

MIDDLE, REACH = 50, 44
TABLE = .52  # the flat top of a stone, as a share of its outline


def ring(corners, width=1., height=1., turn=0., dent=1.):
    """Corners around the origin, clockwise from the top; every other one is drawn in to `dent`."""
    angles = [2 * pi * (i + turn) / corners for i in range(corners)]
    return [(sin(a) * width * (dent if i % 2 else 1), -cos(a) * height * (dent if i % 2 else 1))
            for i, a in enumerate(angles)]


def mirrored(right):
    return right + [(-x, y) for x, y in reversed(right) if x]


CUTS = [
    ring(12, .92, .92),
    ring(4, .85),
    mirrored([(0, -.95), (.98, .68)]),
    ring(6),
    mirrored([(.4, -.92), (.68, -.64), (.68, .64), (.4, .92)]),
    mirrored([(0, -1), (.48, -.35), (.72, .25), (.58, .72), (0, .98)]),
    ring(10, .7),
    ring(5),
    mirrored([(.52, -.72), (.98, -.22), (0, .92)]),
    mirrored([(0, -.52), (.42, -.86), (.9, -.56), (.86, .05), (0, .92)]),
    ring(8, .96, .96, turn=.5),
    ring(12, dent=.68),
]


def polygon(points, paint):
    return f'<polygon points="{" ".join(f"{MIDDLE + REACH * x:.1f},{MIDDLE + REACH * y:.1f}" for x, y in points)}" ' \
           f'stroke-linejoin="round" {paint}/>'


def scaled(points, share):
    return [(x * share, y * share) for x, y in points]


def facets(outline):
    """The slopes around the table, lit from the top left."""
    rim, table = scaled(outline, .93), scaled(outline, TABLE)
    for i in range(len(rim)):
        (x0, y0), (x1, y1) = rim[i - 1], rim[i]
        light = ((x1 - x0) * .8 - (y1 - y0) * .6) / ((x1 - x0) ** 2 + (y1 - y0) ** 2) ** .5
        grey = round(185 + 70 * light)
        yield polygon([rim[i - 1], rim[i], table[i], table[i - 1]],
                      f'fill="rgb({grey},{grey},{grey})" stroke="#fff" stroke-opacity=".45" stroke-width=".8"')


def glint(x, y, size, paint):
    return polygon([(x + dx, y + dy) for dx, dy in ring(8, size, size, dent=.3)], paint)


def layers(outline):
    return {
        "Back": polygon(outline, 'fill="#bbb" stroke="#555" stroke-width="4"'),
        "Middle": "".join(facets(outline)),
        "Front": polygon(scaled(outline, TABLE), 'fill="#e8e8e8" stroke="#fff" stroke-width="1.2"'),
        "Rune": '<path d="M46 38v24M46 40l10 5-10 6 10 10" fill="none" stroke="#fff8dc" stroke-width="3.2" '
                'stroke-linecap="round" stroke-linejoin="round"/>',
        "Elite": polygon(outline, 'fill="none" stroke="url(#palette-gold)" stroke-width="6"')
                 + glint(.62, -.66, .42, 'fill="#fffbe6" stroke="#c98f1b"'),
    }


for atlas, side in (("jewelNewIcon", 100), ("jewelNewIconSmall", 50)):
    for number, cut in enumerate(CUTS, 1):
        for layer, body in layers(cut).items():
            svg(f"VistaAtalas/{atlas}/Shape{number}{layer}", side, side, f'<g transform="scale({side / 100})">{body}</g>')

# The ground that a jewel of the bag lies on: a dark velvet cushion in a brass rim.
GROUND = ('<rect x="4" y="4" width="92" height="92" rx="16" fill="#2a1d2e" stroke="url(#palette-brass)" stroke-width="5"/>'
          '<ellipse cx="50" cy="58" rx="34" ry="26" fill="#3d2a44"/>'
          '<ellipse cx="50" cy="54" rx="30" ry="20" fill="#4a3352" opacity=".8"/>')
for atlas, side in (("jewelNewIcon", 100), ("jewelNewIconSmall", 50)):
    svg(f"VistaAtalas/{atlas}/Gem_bg", side, side, f'<g transform="scale({side / 100})">{GROUND}</g>')

# The spark that flares over each jewel while a combine is under way: a soft glow behind a four-pointed star.
GLOW = ('<radialGradient id="sparkGlow"><stop offset="0" stop-color="#fff6d0" stop-opacity=".9"/>'
        '<stop offset=".45" stop-color="#ffd25a" stop-opacity=".35"/>'
        '<stop offset="1" stop-color="#ffb020" stop-opacity="0"/></radialGradient>')
STAR = ('<path d="M50 4Q54 44 96 50Q54 56 50 96Q46 56 4 50Q46 44 50 4Z" fill="#fffbe6" stroke="#f2c040" '
        'stroke-width="1.5" stroke-linejoin="round"/>'
        '<path d="M50 26Q52 48 74 50Q52 52 50 74Q48 52 26 50Q48 48 50 26Z" fill="#fff" opacity=".9" '
        'transform="rotate(45 50 50)"/>')
svg("VistaAtalas/jewelEffects/jewel_spark", 100, 100, GLOW + '<circle cx="50" cy="50" r="48" fill="url(#sparkGlow)"/>' + STAR)
