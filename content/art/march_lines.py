"""What marches look like on the world map: their pins, ribbons and skins."""
from bake import svg
from skins import MARCHES

FOLDER = "Textures/UI/March_Line"
SHEET = "marches"

# The ribbon and the arrows on it.
RIBBONS = {"attack": ("#d8341f", "#ffd9a8"), "trans": ("#2f9e44", "#e4ffc8"), "renfo": ("#2a72d4", "#d6ecff"),
           "return": ("#e9b93c", "#fffbe6"), "ally": ("#23a6a0", "#d8fffb"), "no_ally": ("#8a3fc0", "#f1dcff")}
SHAFT = "M4 26H222V15L252 32L222 49V38H4Z"

for name, (color, light) in RIBBONS.items():
    arrows = "".join(f'<path d="M{x} 27h6l6 5l-6 5h-6l6-5z" fill="{light}"/>' for x in range(54, 200, 20))
    svg(f"{FOLDER}/line_{name}_0", 256, 64,
        f'<path d="{SHAFT}" fill="{color}" stroke="#24150a" stroke-opacity=".75" stroke-width="2.5" '
        f'stroke-linejoin="round"/>{arrows}', sheet=SHEET)
svg(f"{FOLDER}/line_shandow_0", 256, 64, f'<path d="{SHAFT}" fill="#10200a" opacity=".22"/>', sheet=SHEET)

svg(f"{FOLDER}/tou_k_0", 96, 120,
    '<path d="M14 3H82Q93 3 93 14V82Q93 93 82 93H62L48 117L34 93H14Q3 93 3 82V14Q3 3 14 3Z" '
    'fill="url(#palette-gold)" stroke="#24150a" stroke-width="3" stroke-linejoin="round"/>'
    '<rect x="9" y="9" width="78" height="78" rx="7" fill="#24150a"/>', sheet=SHEET)

# White, so that the trail can be tinted.
svg(f"{FOLDER}/march_trail", 48, 32,
    '<path d="M6 3H24L42 16L24 29H6L22 16Z" fill="#fff" stroke="#24150a" stroke-width="3" stroke-linejoin="round"/>',
    repeat=True)

for skin, (_, glyph, _, _) in MARCHES.items():
    svg(f"Textures/MarchSkins/MS_{skin}", 128, 128,
        '<ellipse cx="64" cy="116" rx="46" ry="9" fill="#000" opacity=".3"/>'
        f'<glyph name="{glyph}" x="8" y="6" size="112" fill="#24150a" stroke="#24150a" stroke-width="24" '
        'stroke-linejoin="round"/>'
        f'<glyph name="{glyph}" x="8" y="6" size="112" fill="url(#palette-gold)"/>')
