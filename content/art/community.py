"""The halo that pulses around a community's button while it has news."""
from bake import svg
from shapes import rect


def halo(width=120, height=120, border=40):
    rings = "".join(rect(2 + i * 3, 2 + i * 3, width - 4 - i * 6, height - 4 - i * 6, 28 - i * 2,
                         stroke="#ffd45a", stroke_opacity=round(0.12 + i * 0.14, 2), stroke_width=4)
                    for i in range(6))
    svg("Textures/UI/decoration/community_glow", width, height, rings, border=border, sheet="interface")


halo()
