"""The memory game: the back of a card with its knotwork star, the pale face a symbol sits on, the ring that marks a
matched pair, and the felt of the board."""
from _kit import OUTLINE
from bake import svg
from shapes import circle, gradient, palette, path, polygon, rect, star_points, tag

SHEET = {"sheet": "card_flip"}

svg("Textures/CardFlip/card_back", 120, 150,
    gradient("back", "#3a5f9e", "#1f3564") + rect(3, 3, 114, 144, 12, "url(#back)", stroke=OUTLINE, stroke_width=4) +
    rect(12, 12, 96, 126, 8, stroke=palette("gold"), stroke_width=3) +
    polygon(star_points(60, 75, 30, 12, 8), palette("gold"), stroke=OUTLINE, stroke_width=2) +
    circle(60, 75, 8, "#fff2c0") +
    "".join(circle(x, y, 4, palette("gold")) for x, y in ((22, 22), (98, 22), (22, 128), (98, 128))), **SHEET)
svg("Textures/CardFlip/card_face", 120, 150,
    gradient("face", "#fffaf0", "#efe2c4") + rect(3, 3, 114, 144, 12, "url(#face)", stroke=OUTLINE, stroke_width=4) +
    rect(10, 10, 100, 130, 8, stroke="#c9b48a", stroke_width=2), **SHEET)
svg("Textures/CardFlip/card_matched", 120, 150,
    rect(4, 4, 112, 142, 12, stroke="#58d05a", stroke_width=6) +
    path("M84 120l10 10 18-22", stroke="#2f8f3a", stroke_width=6), **SHEET)
svg("Textures/CardFlip/card_missed", 120, 150,
    rect(4, 4, 112, 142, 12, stroke="#e0503c", stroke_width=6) +
    path("M86 108l22 22M108 108l-22 22", stroke="#b8321e", stroke_width=7), **SHEET)
svg("Textures/CardFlip/card_glow", 150, 180,
    tag("radialGradient", tag("stop", offset=0, stop_color="#fff6c8") + tag("stop", offset=0.6, stop_color="#ffd24a",
                                                                         stop_opacity=0.7) +
        tag("stop", offset=1, stop_color="#ffd24a", stop_opacity=0), id="glow", cx=0.5, cy=0.5, r=0.5) +
    rect(0, 0, 150, 180, 40, "url(#glow)"), **SHEET)
svg("Textures/CardFlip/board", 320, 340,
    gradient("felt", "#2e6b4f", "#1d4a36") + rect(0, 0, 320, 340, 18, "url(#felt)", stroke=palette("wood"), stroke_width=8) +
    rect(10, 10, 300, 320, 12, stroke="#5f9c7c", stroke_width=2), scale=2)
