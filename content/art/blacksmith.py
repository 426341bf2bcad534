"""The blacksmith's pictures: the forge over the stored arms, the storage chest, locks, the new-arm glow, and the
experience bar's track of the level-up panel."""
from bake import svg, write_yaml

FOLDER = "Textures/UI/gear"


def flame(x, base, height, width, lean=0.):
    """A tongue of fire standing on `base`, drawn from the outside in."""
    paths = []
    for share, paint in ((1, "#c2410c"), (.72, "#f97316"), (.45, "#fcd34d"), (.22, "#fffbe6")):
        w, h = width * share, height * share
        top = (x + lean * h, base - h)
        paths.append(f'<path d="M{x - w / 2:.1f} {base} Q{x - w / 2:.1f} {base - h * .55:.1f} {top[0]:.1f} {top[1]:.1f} '
                     f'Q{x + w / 2:.1f} {base - h * .55:.1f} {x + w / 2:.1f} {base} Z" fill="{paint}"/>')
    return "".join(paths)


def bricks(x, y, width, height, size=(26, 13)):
    rows = []
    bw, bh = size
    for row in range(int(height // bh) + 1):
        shift = bw / 2 if row % 2 else 0
        for col in range(-1, int(width // bw) + 2):
            bx = x + col * bw + shift
            if bx + bw < x or bx > x + width:
                continue
            rows.append(f'<rect x="{max(bx, x):.1f}" y="{y + row * bh:.1f}" width="{min(bw - 2, x + width - max(bx, x)):.1f}" '
                        f'height="{bh - 2}" rx="2" fill="#7c4a32" stroke="#4a2a1c" stroke-width="1"/>')
    return f'<g clip-path="none">{"".join(rows)}</g>'


def stove(x, y):
    """A brick stove with its mouth aglow; (x, y) is its top left, 150 by 110."""
    glow = (f'<radialGradient id="mouth" cx=".5" cy=".8" r=".7"><stop offset="0" stop-color="#fde68a"/>'
            f'<stop offset=".55" stop-color="#f97316"/><stop offset="1" stop-color="#3b1608"/></radialGradient>')
    body = bricks(x, y + 8, 150, 100)
    mouth = (f'<path d="M{x + 30} {y + 104} V{y + 62} A45 40 0 0 1 {x + 120} {y + 62} V{y + 104} Z" fill="url(#mouth)" '
             f'stroke="#2b160d" stroke-width="4"/>')
    fire = "".join(flame(x + 52 + 22 * i, y + 102, 34 + 10 * (i % 2), 22, lean=(i - 1.5) * .12) for i in range(4))
    hood = (f'<path d="M{x - 6} {y + 12} L{x + 20} {y - 8} H{x + 130} L{x + 156} {y + 12} Z" fill="#57534e" '
            f'stroke="#292524" stroke-width="3"/>')
    return f"<defs>{glow}</defs>{body}{mouth}{fire}{hood}"


def anvil(x, y, scale=1., fill="url(#palette-steel)"):
    return (f'<g transform="translate({x} {y}) scale({scale})">'
            '<path d="M0 0 H86 Q96 0 100 10 L76 16 Q70 30 58 34 V46 H70 V56 H14 V46 H26 V34 Q14 30 10 16 L0 12 Z" '
            f'fill="{fill}" stroke="#1f2937" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M6 4 H84" stroke="#e5e7eb" stroke-width="2" stroke-opacity=".7"/></g>')


def hammer(x, y, turn):
    return (f'<g transform="translate({x} {y}) rotate({turn})">'
            '<rect x="-4" y="0" width="8" height="54" rx="3" fill="url(#palette-wood)" stroke="#3b2414" stroke-width="2"/>'
            '<rect x="-16" y="-12" width="32" height="16" rx="3" fill="url(#palette-steel)" stroke="#1f2937" '
            'stroke-width="2.5"/></g>')


def sparks(points):
    return "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fde68a" stroke="#f97316" stroke-width="1"/>'
                   for x, y, r in points)


# The forge above the lists: wall, stove, anvil and a hammer, as the city's own blacksmith has them.
banner = (
    '<rect x="0" y="0" width="596" height="118" rx="12" fill="#3a2a22"/>'
    + bricks(6, 6, 584, 106, (34, 16))
    + '<rect x="0" y="0" width="596" height="118" rx="12" fill="#1c120c" fill-opacity=".45"/>'
    + stove(34, 6)
    + anvil(250, 52, 1.05)
    + hammer(330, 30, -38)
    + sparks([(310, 40, 3), (322, 30, 2), (298, 26, 2.5), (340, 46, 1.8), (288, 44, 1.6)])
    + '<rect x="420" y="64" width="140" height="44" rx="6" fill="url(#palette-wood)" stroke="#3b2414" stroke-width="3"/>'
    + '<path d="M432 64 l14 -34 M470 64 l-6 -40 M520 64 l18 -30" stroke="url(#palette-silver)" stroke-width="7" '
      'stroke-linecap="round"/>'
    + '<rect x="2" y="2" width="592" height="114" rx="11" fill="none" stroke="url(#palette-bronze)" stroke-width="4"/>'
)
svg(f"{FOLDER}/gear_forge_banner", 596, 118, banner, sheet="gear_forge")

# The storage: an iron-bound chest.
svg(f"{FOLDER}/gear_storage_chest", 64, 64,
    '<rect x="6" y="24" width="52" height="32" rx="4" fill="url(#palette-wood)" stroke="#3b2414" stroke-width="3"/>'
    '<path d="M6 28 Q6 8 32 8 Q58 8 58 28 Z" fill="url(#palette-wood)" stroke="#3b2414" stroke-width="3"/>'
    '<path d="M16 10 V56 M48 10 V56" stroke="url(#palette-steel)" stroke-width="5"/>'
    '<rect x="27" y="26" width="10" height="13" rx="2" fill="url(#palette-gold)" stroke="#7c4a12" stroke-width="2"/>')

# Locks: shut, and open.
shackle = {"title_lock_1": "M20 30 V20 A12 12 0 0 1 44 20 V30", "title_unlock_1": "M20 30 V20 A12 12 0 0 1 44 16 V12"}
for name, path in shackle.items():
    svg(f"{FOLDER}/{name}", 64, 72,
        f'<path d="{path}" fill="none" stroke="url(#palette-steel)" stroke-width="7" stroke-linecap="round"/>'
        '<rect x="12" y="30" width="40" height="34" rx="6" fill="url(#palette-gold)" stroke="#7c4a12" stroke-width="3"/>'
        '<circle cx="32" cy="44" r="5" fill="#3b2414"/><rect x="30" y="46" width="4" height="10" fill="#3b2414"/>')

# The glow about a new arm.
svg(f"{FOLDER}/new_arm_glow2", 124, 116,
    '<defs><radialGradient id="g" r=".5"><stop offset=".55" stop-color="#fff7b0" stop-opacity=".0"/>'
    '<stop offset=".8" stop-color="#fde047" stop-opacity=".75"/><stop offset="1" stop-color="#f59e0b" stop-opacity="0"/>'
    '</radialGradient></defs><rect x="0" y="0" width="124" height="116" rx="20" fill="url(#g)"/>')

# The ring of light about a new arm in the lists.
svg(f"{FOLDER}/new_arm_glow", 132, 132,
    '<defs><radialGradient id="g" r=".5"><stop offset=".5" stop-color="#fff7b0" stop-opacity="0"/>'
    '<stop offset=".82" stop-color="#fde047" stop-opacity=".9"/><stop offset="1" stop-color="#f59e0b" stop-opacity="0"/>'
    '</radialGradient></defs><rect x="0" y="0" width="132" height="132" rx="26" fill="url(#g)"/>')

# Behind the ways to an arm's work: the forge's fires, seven tongues that grow and fall, and an iron anvil before them
# on the forge's dark floor. The rows of the page stand over the whole picture, so the floor and the anvil are dark
# enough not to show through the last rows as a pale block.
fires = "".join(flame(60 + 80 * i, 260, 90 + 30 * ((i * 3) % 4), 56, lean=(i - 3) * .06) for i in range(7))
bench = (
    '<defs><linearGradient id="floor" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#4a3226"/>'
    '<stop offset="1" stop-color="#22150f"/></linearGradient>'
    '<linearGradient id="iron" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#6b6560"/>'
    '<stop offset="1" stop-color="#2e2a27"/></linearGradient></defs>'
    '<rect x="0" y="0" width="596" height="396" rx="14" fill="#2a1c16"/>'
    + bricks(8, 8, 580, 270, (40, 20))
    + '<rect x="8" y="8" width="580" height="270" fill="#0d0705" fill-opacity=".55"/>'
    + '<path d="M40 278 V150 A258 120 0 0 1 556 150 V278 Z" fill="#1a0d07" stroke="#4a2a1c" stroke-width="6"/>'
    + fires
    + '<rect x="8" y="278" width="580" height="110" fill="url(#floor)"/>'
    + '<path d="M8 279 H588" stroke="#f97316" stroke-width="3" stroke-opacity=".55"/>'
    + anvil(214, 292, 1.7, fill="url(#iron)")
    + hammer(430, 320, 60)
    + sparks([(300, 280, 4), (330, 262, 3), (270, 256, 3), (360, 290, 2.5), (240, 276, 2)])
    + '<rect x="3" y="3" width="590" height="390" rx="13" fill="none" stroke="url(#palette-bronze)" stroke-width="5"/>'
)
svg(f"{FOLDER}/gear_jump_bench", 596, 396, bench, sheet="gear_forge")

# A skill slot that the arm does not have: an empty socket, not a lock, as no experience ever opens it.
svg(f"{FOLDER}/skill_locked_slot", 100, 100,
    '<circle cx="50" cy="50" r="40" fill="#3f3a36" stroke="#1c1917" stroke-width="4"/>'
    '<circle cx="50" cy="50" r="24" fill="#2b2724" stroke="#57514b" stroke-width="3"/>')

# The order of the arm lists by rarity: the rarest last (up) or first (down), beside the sort button's text.
for name, tip, base in (("rarebutton1", 4, 30), ("rarebutton2", 30, 4)):
    svg(f"{FOLDER}/{name}", 34, 34,
        f'<path d="M17 {tip} L31 17 L22 17 L22 {base} L12 {base} L12 17 L3 17 Z" '
        'fill="#f2c14e" stroke="#6b3f12" stroke-width="2.5" stroke-linejoin="round"/>')

write_yaml("art/blacksmith.icons.yaml", {
    "folder": FOLDER,
    "icons": {},
    "aliases": {"Textures/UI/decoration/check_box_1": "check_on", "Textures/UI/decoration/check_box_2": "check_off"},
})
