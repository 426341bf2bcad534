"""The campaign map's marks: the padlock of a locked map in two halves and their glow when it bursts open, the ring
that a key makes as it goes in, the three clouds that drift apart when the cover lifts, the marks over a level
that a march attacks, and a won level's waving flag and a locked one's flash as it opens."""
import math

from bake import svg
from shapes import circle, gradient, group, path, rect

SHEET = "pve_unlock"
IRON, GOLD, DARK = "#4a4a52", "#d8a838", "#6b4a10"
GLOW = "#fff4c0"


def shackle(colour, edge):
    return group(path("M20 96V50a38 38 0 0 1 76 0v30", "none", stroke=edge, stroke_width=22),
                 path("M20 96V50a38 38 0 0 1 76 0v30", "none", stroke=colour, stroke_width=14))


def body(face, edge, keyhole):
    return group(gradient("lockBody", face, edge),
                 rect(4, 4, 144, 142, 18, "url(#lockBody)", stroke=DARK, stroke_width=4),
                 rect(16, 16, 120, 10, 5, "#ffffff55"),
                 circle(76, 70, 14, keyhole), path("M68 76h16l6 36h-28z", keyhole))


svg("Textures/UI/PVE/pve_lock_up", 116, 96, shackle("#9aa0aa", IRON), sheet=SHEET)
svg("Textures/UI/PVE/pve_lock_down", 152, 150, body("#f2c454", "#b07a1c", "#3a2a10"), sheet=SHEET)
svg("Textures/UI/PVE/pve_lock_up_flash", 116, 96, shackle(GLOW, "#ffd860"), sheet=SHEET)
svg("Textures/UI/PVE/pve_lock_down_flash", 152, 150, body(GLOW, "#ffd860", "#fff8e0"), sheet=SHEET)
svg("Textures/UI/PVE/pve_ring", 64, 64,
    group(circle(32, 32, 26, "none", stroke="#fff2a0", stroke_width=6), circle(32, 32, 26, "none", stroke=GOLD,
                                                                              stroke_width=2)), sheet=SHEET)
PUFFS = {1: (360, 180, [(90, 110, 62), (170, 80, 78), (260, 100, 64), (200, 128, 60)]),
         2: (300, 150, [(80, 90, 52), (150, 64, 66), (226, 88, 52)]),
         3: (260, 130, [(70, 80, 46), (130, 56, 56), (196, 78, 46)])}
SHADOW_DROP = 8
CLOUD_MARGIN = 2


def fitted(width, height, puffs):
    """The puffs, shrunk about the middle of the cloud where they and their shadows would run past its picture's edge,
    so that no puff is cut flat by the picture's frame."""
    left, right = min(x - r for x, y, r in puffs), max(x + r for x, y, r in puffs)
    top, bottom = min(y - r for x, y, r in puffs), max(y + SHADOW_DROP + r for x, y, r in puffs)
    room = min((width - 2 * CLOUD_MARGIN) / (right - left), (height - 2 * CLOUD_MARGIN) / (bottom - top), 1)
    mid_x, mid_y = (left + right) / 2, (top + bottom) / 2
    return [(round(width / 2 + (x - mid_x) * room, 1), round(height / 2 + (y - mid_y) * room, 1), round(r * room, 1))
            for x, y, r in puffs]


for number, (width, height, puffs) in PUFFS.items():
    puffs = fitted(width, height, puffs)
    svg(f"Textures/UI/decoration/Cloud{number}", width, height,
        group(*[circle(x, y + SHADOW_DROP, r, "#8fa4b8", opacity=0.35) for x, y, r in puffs],
              *[circle(x, y, r, "#ffffff") for x, y, r in puffs]), sheet=SHEET)


# What stands over a level while a march to it waits, and the red ground below the swords of the fight.
svg("Textures/UI/PVE/pve_Sandglass", 60, 60,
    group(path("M18 8H42L32 30L42 52H18L28 30Z", "#f2e2b0", stroke=DARK, stroke_width=3),
          path("M22 12H38L30 26Z", "#d8a838"), path("M24 50H36L30 40Z", "#d8a838"),
          rect(14, 4, 32, 6, 2, "#7a4a24"), rect(14, 50, 32, 6, 2, "#7a4a24")), sheet=SHEET)
svg("Textures/UI/PVE/pve_redBG", 104, 80,
    group(gradient("redGlow", "#ff5a3a", "#a01808"), rect(4, 4, 96, 72, 30, "url(#redGlow)")), sheet=SHEET)


def bird(lift):
    """A bird seen from below, its wings `lift` units above its body."""
    wing = f"M24 20Q14 {20 - lift} 2 {18 - lift / 2}Q12 {22 - lift / 3} 24 24Q36 {22 - lift / 3} 46 {18 - lift / 2}Q34 {20 - lift} 24 20Z"
    return group(path(wing, "#3a3530", stroke="#1e1a16", stroke_width=1.2), circle(24, 22, 3, "#2a2622"))


# The bird's flap: wings up, level, down and level again.
for frame, lift in enumerate([14, 4, -8, 4], 1):
    svg(f"Textures/UI/PVE/pve_Bird{frame}", 48, 36, bird(lift), sheet=SHEET)


# The banner that opens around a found key: its gold band, the glow behind the key and a spark.
svg("Textures/UI/PVE/pve_banner_gold", 640, 88,
    group(gradient("bannerGold", "#6a4a10", "#c8901a", "#6a4a10"), rect(0, 0, 640, 88, 0, "url(#bannerGold)"),
          rect(0, 2, 640, 3, 0, "#fff2a0", opacity=0.6), rect(0, 83, 640, 3, 0, "#fff2a0", opacity=0.6)),
    border=(4, 8, 4, 8), sheet=SHEET)
svg("Textures/UI/PVE/pve_key_glow", 150, 80,
    group(*[circle(75, 40, r, "#fff4c0", opacity=round(0.16 + 0.05 * i, 2)) for i, r in enumerate((40, 30, 20, 12))]),
    sheet=SHEET)
svg("Textures/UI/PVE/pve_spark", 24, 24,
    path("M12 0L14 10L24 12L14 14L12 24L10 14L0 12L10 10Z", "#fffbe0", stroke="#f2c040", stroke_width=1), sheet=SHEET)


def flag(wave):
    """The victory flag on its pole, its cloth rippling by `wave`."""
    cloth = (f"M8 6C16 {6 - wave} 28 {6 + wave} 38 {8 + wave / 2}L30 {17 + wave / 2}L38 {26 + wave / 2}"
             f"C28 {28 + wave} 16 {28 - wave} 8 30Z")
    return group(path("M6 54V4", "none", stroke="#5a3b1e", stroke_width=4),
                 path(cloth, "#2f8a3a", stroke="#1a4a20", stroke_width=1.5),
                 circle(19, 18 + wave / 3, 4, "#f2d37a"))


# The flag's wave, nine frames of one ripple; and the padlock's flash just before it bursts.
for frame in range(1, 10):
    svg(f"Textures/UI/PVE/pve_flag{frame}", 40, 56, flag(round(3 * math.sin(frame * 2 * math.pi / 9), 2)), sheet=SHEET)
svg("Textures/UI/PVE/pve_padlock_flash", 64, 80,
    group(*[circle(32, 46, r, "#fff4c0", opacity=round(0.2 + 0.12 * i, 2)) for i, r in enumerate((30, 22, 14))],
          path("M20 40V30a12 12 0 0 1 24 0v10", "none", stroke="#fffbe0", stroke_width=6),
          rect(12, 38, 40, 32, 6, "#fffbe0")), sheet=SHEET)
