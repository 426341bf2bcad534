"""The people who keep the games of chance, drawn from the knees up."""
from _kit import OUTLINE
from shapes import circle, ellipse, palette, path


def keeper(skin, cloak, trim, hair, beard=False):
    """One of the heroes who keeps the wheel, from the knees up, facing it."""
    art = path("M40 440C30 330 50 250 130 220C210 250 230 330 220 440Z", palette(cloak), stroke=OUTLINE, stroke_width=4)
    art += path("M96 232L130 300L164 232", stroke=palette(trim), stroke_width=8)
    art += path("M70 300C40 340 60 380 100 380", stroke=palette(cloak), stroke_width=26)
    art += path("M190 290C230 270 250 230 240 200", stroke=palette(cloak), stroke_width=24)
    art += circle(240, 194, 14, skin, stroke=OUTLINE, stroke_width=3)
    art += ellipse(130, 160, 46, 56, skin, stroke=OUTLINE, stroke_width=4)
    art += path("M84 150C80 100 110 86 130 86C150 86 180 100 176 150C160 120 100 120 84 150Z", hair, stroke=OUTLINE,
                stroke_width=3)
    if beard:
        art += path("M92 172C100 226 160 226 168 172C150 190 110 190 92 172Z", hair, stroke=OUTLINE, stroke_width=3)
    art += circle(112, 158, 5, OUTLINE) + circle(148, 158, 5, OUTLINE)
    art += path("M116 190Q130 198 144 190", stroke=OUTLINE, stroke_width=3)
    return art
