"""The bosses that an alliance finds on its campaign maps: a portrait for each, and the sword of a fight in progress."""
import boss_art
from bake import svg
from shapes import ellipse, glyph, gradient, rect, tag


def portrait(name, beast, sky, ground, beast_colour):
    """A beast before its own sky, framed in bronze, square for the list's rows and the map's marker."""
    boss_art.portrait(f"Textures/UI/decoration/{name}", 160, 160, beast, sky, ground, beast_colour, "#b07a3a")


portrait("allianceBoss_1", "boar", ("#6f4a2f", "#d9b48a"), ("#5a4a2a", "#2f2616"), "#8a5a3a")
portrait("allianceBoss_2", "evil-tree", ("#3f5a3a", "#a9c79a"), ("#3a2e1a", "#1f180c"), "#4f7a3a")
portrait("allianceBoss_3", "dragon-head", ("#8f2f1a", "#f0b060"), ("#3a2a1c", "#1e140c"), "#d0502a")


def mark(name, symbol, colour):
    """The sign over a boss that is gone: a skull for the fallen, footprints for the fled."""
    svg(f"Textures/UI/decoration/{name}", 64, 64,
        glyph(symbol, 32, 32, 54, colour, stroke="#2a1a0c", stroke_width=2, paint_order="stroke"), sheet="bosses")
    svg(f"Textures/UI/decoration/{name}_mask", 160, 160, rect(0, 0, 160, 160, 16, "#3a2a1c88"), sheet="bosses")


mark("died", "skull-crossed-bones", "#e8d8b8")
mark("flee", "footprint", "#c8b898")

# A sword that swings down in eight steps while a member's march fights the boss.
for frame in range(1, 9):
    angle = -60 + 15 * (frame - 1)
    svg(f"Textures/UI/PVE/fight_{frame}", 64, 64,
        tag("g", glyph("broadsword", 32, 32, 52, "#d8dce4", stroke="#2a1a0c", stroke_width=2, paint_order="stroke"),
            transform=f"rotate({angle} 32 32)"), sheet="bosses")
