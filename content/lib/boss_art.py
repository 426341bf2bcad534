"""The framed portrait that every monster of the game shows in its pop-ups, lists and panes."""
from bake import svg
from shapes import ellipse, glyph, gradient, rect, tag


def portrait(path, width, height, beast, sky, ground, beast_colour, frame, sheet="bosses"):
    """A beast before its own sky and ground, in a rounded frame."""
    middle, radius = width / 2, min(width, height) / 10
    body = (tag("defs", gradient("sky", *sky) + gradient("ground", *ground)) +
            rect(0, 0, width, height, radius, "url(#sky)") +
            ellipse(middle, height * .98, width * .62, height * .23, "url(#ground)") +
            ellipse(middle, height * .91, width * .31, height * .06, "#00000044") +
            glyph(beast, middle, height * .52, min(width, height) * .74, beast_colour, stroke="#2a1a0c", stroke_width=3,
                  paint_order="stroke") +
            rect(3, 3, width - 6, height - 6, radius - 2, stroke=frame, stroke_width=6))
    svg(path, width, height, body, sheet=sheet)
