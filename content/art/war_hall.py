"""The war hall's pictures: the head of each kind of boss for its rows, and the golden frame of a starred knight."""
from bake import svg
from shapes import ellipse, glyph, gradient, rect, tag


def head(atlas, name, beast, sky, ground, colour):
    """A beast's head before a sky, in a gold-rimmed medallion."""
    # The ground is wider than the medallion, so it is cut to the medallion's rounded corners.
    body = (tag("defs", gradient("sky", *sky) + gradient("ground", *ground) +
                tag("clipPath", rect(0, 0, 120, 120, 16), id="medallion")) +
            rect(0, 0, 120, 120, 16, "url(#sky)") +
            tag("g", ellipse(60, 120, 80, 30, "url(#ground)"), clip_path="url(#medallion)") +
            glyph(beast, 60, 58, 96, colour, stroke="#2a1a0c", stroke_width=3, paint_order="stroke") +
            rect(3, 3, 114, 114, 14, stroke="url(#palette-gold)", stroke_width=6))
    svg(f"Atlas/{atlas}/{name}", 120, 120, body, sheet="warhall")


# Every boss of a kind shares its kind's head: the rally bosses are all wolf kings, while the lone beasts are an ogre,
# a troll and a minotaur, so theirs is a beast's fanged maw rather than any one of them.
head("atlas_RallyBoss", "rallyBoss_Head", "direwolf", ("#4d5f80", "#aeb9d0"), ("#6d7a52", "#3f4a2c"), "#9aa0aa")
head("atlas_PersonalBoss", "personalBoss_Head", "bestial-fangs", ("#7a3b2a", "#d9a46a"), ("#6a5232", "#3f2e1a"), "#f2e6c8")

svg("Atlas/atlas_RallyBoss/frame_golden_square", 100, 100,
    rect(4, 4, 92, 92, 10, stroke="url(#palette-gold)", stroke_width=8) +
    rect(10, 10, 80, 80, 6, stroke="#7a4a08", stroke_width=2), sheet="warhall")
