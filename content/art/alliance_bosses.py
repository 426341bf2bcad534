"""The bosses that an alliance finds on its campaign maps: a portrait for each, and the sword of a fight in progress."""
import boss_art
from bake import svg
from shapes import ellipse, glyph, gradient, path, rect, tag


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

# The row's frame of a chosen boss, the line between rows, and the backdrop of a fight in each race's colours.
svg("Textures/UI/PVE/alliancebossMask", 120, 60,
    rect(3, 3, 114, 54, 12, "none", stroke="#f4c95d", stroke_width=5) +
    rect(8, 8, 104, 44, 9, "none", stroke="#fff3d6aa", stroke_width=2), sheet="bosses", border=18)
svg("Textures/UI/decoration/alliance_line", 64, 4,
    gradient("alliance-line", "#b0874000", "#b08740", "#b0874000", across=True) +
    rect(0, 1, 64, 2, 0, "url(#alliance-line)"), sheet="bosses")
for race, (dark, light) in {1: ("#5a1a12", "#b3402a"), 2: ("#1a3a5a", "#3a78b0"), 3: ("#2a4a1a", "#5a9a3a")}.items():
    svg(f"Textures/UI/decoration/attackback_{race}", 120, 60,
        gradient(f"attack-{race}", light, dark, across=True) + rect(0, 0, 120, 60, 10, f"url(#attack-{race})") +
        rect(2, 2, 116, 56, 9, "none", stroke="#f4c95d", stroke_width=2), sheet="bosses", border=14)

# The ground behind a foe of the campaign, in its march pop-up and, for a boss, its victory pop-up: the normal
# campaign and its time-period chapter fight on a plain battlefield under a hazy day, its far hill held by banners.
svg("Textures/pve/Attack_Defeat_2", 160, 160,
    gradient("plain-day", "#7fa6c4", "#c4d2c8", "#eadbb0") + rect(0, 0, 160, 160, 0, "url(#plain-day)") +
    ellipse(118, 34, 16, 16, "#fff4d0", opacity=0.7) +
    path("M0 104 Q46 84 92 98 T160 90 V160 H0Z", "#8a9a5c") +
    "".join(path(f"M{x} {y}V{y - 18}", stroke="#4a3a26", stroke_width=1.6) +
            path(f"M{x} {y - 18}h9l-2 4 2 4h-9Z", colour) for x, y, colour in
            ((30, 94, "#b3402a"), (62, 90, "#3a78b0"), (128, 92, "#b3402a"))) +
    path("M0 124 Q52 108 104 120 T160 116 V160 H0Z", "#5e6e3a") +
    path("M0 142 Q60 132 112 140 T160 138 V160 H0Z", "#6e5a36"), sheet="bosses")

# The elite and epic campaigns fight on a dusk of their purple and crimson over dark hills.
svg("Textures/UI/PVE_Elite/pveMarchBg_elite", 160, 160,
    gradient("elite-dusk", "#2a1840", "#6a2a56", "#b0503a") + rect(0, 0, 160, 160, 0, "url(#elite-dusk)") +
    "".join(ellipse(x, y, 1.6, 1.6, "#f4e6c0", opacity=0.8) for x, y in ((18, 20), (44, 38), (122, 16), (146, 44))) +
    path("M0 110 Q40 92 84 106 T160 98 V160 H0Z", "#3a2440") +
    path("M0 132 Q52 114 104 128 T160 122 V160 H0Z", "#1e1224"), sheet="bosses")

# The shade at the top and the foot of the rewards' list, where its rows slide out of sight.
for name, colours in (("scroll_shade_top", ("#e8d6ae", "#e8d6ae00")), ("scroll_shade_bottom", ("#e8d6ae00", "#e8d6ae"))):
    svg(f"Textures/UI/PVE/{name}", 64, 24, gradient(name, *colours) + rect(0, 0, 64, 24, 0, f"url(#{name})"),
        sheet="bosses")
