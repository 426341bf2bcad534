"""The frames, marks and currencies of the item screens."""
from bake import svg

OUTLINE = 'stroke="#24150a" stroke-width="2"'

for name, palette in (("frame_metal_square", "gold"), ("frame_metal_square_equipment", "purple")):
    svg(f"Textures/UI/decoration/{name}", 100, 100,
        f'<rect x="3" y="3" width="94" height="94" rx="15" fill="none" stroke="url(#palette-{palette})" stroke-width="5"/>')
svg("Textures/UI/button/Type_xingdi", 48, 48,
    '<path d="M24 4l6 13.5 14.5 1.5-11 10 3.2 14.5L24 36l-12.7 7.5L14.5 29l-11-10L18 17.5z" fill="#e6d5ab" '
    'stroke="#a88d5c" stroke-width="2.5" stroke-linejoin="round"/>')
svg("Atlas/icons/sale_king", 48, 48,
    '<circle cx="24" cy="24" r="21" fill="#c8301f" stroke="#fff3d6" stroke-width="3"/>'
    '<lettering text="%" x="24" y="34" size="30" fill="#fff3d6"/>')
for path, palette, glyph in (("Atlas/icons/icon_castar", "teal", "crown"),
                             ("Textures/UI/decoration/personal_icon", "blue", "shield")):
    svg(path, 48, 48, f'<circle cx="24" cy="24" r="21" fill="url(#palette-{palette})" {OUTLINE}/>'
                      f'<glyph name="{glyph}" x="10" y="10" size="28" fill="#24150a" opacity="0.75"/>')
svg("Atlas/icons/empty_bag", 160, 160, '<glyph name="knapsack" x="0" y="0" size="160" fill="#c9b283"/>')
