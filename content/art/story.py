"""The people who speak in the campaign's stories, from the knees up, and the hooded stranger who stands in for one
whose portrait has not arrived yet. Each portrait travels in a bundle of its own."""
from _keepers import keeper
from _kit import OUTLINE
from bake import svg
from _rulers import dwarf, wizard
from shapes import circle, ellipse, group, palette, path, polygon, rect

WIDTH, HEIGHT = 260, 440
LINE = {"stroke": OUTLINE, "stroke_width": 3}


def crown():
    return polygon([(92, 104), (100, 64), (116, 92), (130, 56), (144, 92), (160, 64), (168, 104)], palette("gold"), **LINE) + \
        circle(130, 80, 5, palette("red"))


def hood(colour):
    return path("M70 190C60 110 90 70 130 70C170 70 200 110 190 190C176 140 160 120 130 120C100 120 84 140 70 190Z",
                palette(colour), **LINE)


def helmet():
    return path("M82 146C80 96 104 80 130 80C156 80 180 96 178 146L164 146C160 120 148 112 130 112C112 112 100 120 96 146Z",
                palette("steel"), **LINE) + rect(124, 64, 12, 20, 3, palette("red"), **LINE)


def hat():
    return polygon([(66, 118), (194, 118), (150, 100), (136, 20), (110, 100)], palette("ink"), **LINE) + \
        rect(108, 98, 44, 8, 2, palette("purple"))


def horns():
    return path("M88 112C60 100 52 70 62 52C70 76 84 88 100 96Z", palette("cream"), **LINE) + \
        path("M172 112C200 100 208 70 198 52C190 76 176 88 160 96Z", palette("cream"), **LINE)


def glow():
    return ellipse(130, 250, 120, 200, "#bfe8ff", opacity=.25)


PEOPLE = {
    "story_ruler": (("#f0c8a2", "purple", "gold", "#5a3a1a", True), crown),
    "story_scout": (("#e9bf97", "green", "bronze", "#3c2a1a", False), lambda: hood("green")),
    "story_captain": (("#d9a57a", "red", "silver", "#1f1a16", True), helmet),
    "story_reeve": (("#f3cfae", "bronze", "gold", "#8a3b22", False), None),
    "story_raider": (("#e0a888", "orange", "steel", "#c9a04a", True), horns),
    "story_warden": (("#f6d3b3", "blue", "silver", "#e6e1d6", True), None),
    "story_witch": (("#cfe0b0", "purple", "teal", "#2a2a2a", False), hat),
    "story_king": (("#d8dde6", "grey", "gold", "#eef2f6", True), crown),
}

for name, (look, extra) in PEOPLE.items():
    art = (glow() if name == "story_king" else "") + keeper(*look) + (extra() if extra else "")
    svg(f"Textures/pve/story/{name}", WIDTH, HEIGHT, art, sheet=name)

# The ruler who answers in the stories is one of the player's own people: a dwarf, or a wizard.
for race, figure in ((1, dwarf()), (2, wizard())):
    svg(f"Textures/pve/story/story_ruler_{race}", WIDTH, HEIGHT, group(figure, transform="translate(130 20)"),
        sheet=f"story_ruler_{race}")

stranger = keeper("#c8b8a0", "grey", "stone", "#4a4a4a") + hood("grey")
svg("Textures/pve/pve_Default", WIDTH, HEIGHT, stranger, sheet="pve_story")
