"""The scenes at the head of a report: a won or lost battle for each people, a transport and the two ends of a scout;
and the flags, glow and banner laid over them."""
from bake import svg, write_yaml

W, H = 596, 210
RACES = {1: ("#2f5f9e", "visored-helm"), 2: ("#2f7d4f", "elf-helmet"), 3: ("#7a5230", "wolf-head")}


def sky(top, bottom, name):
    return (f'<defs><linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>'
            f'<rect width="{W}" height="{H}" fill="url(#{name})"/>')


def hills(near, far):
    return (f'<path d="M0 150 Q90 112 190 138 T390 128 T596 134 V210 H0Z" fill="{far}"/>'
            f'<path d="M0 176 Q120 148 250 170 T480 160 T596 168 V210 H0Z" fill="{near}"/>')


def glyph(name, x, y, size, fill, opacity=1.0, extra=""):
    return f'<glyph name="{name}" x="{x}" y="{y}" size="{size}" fill="{fill}" fill-opacity="{opacity}" {extra}/>'


def frame():
    return f'<rect x="1" y="1" width="{W - 2}" height="{H - 2}" rx="6" fill="none" stroke="#3a2410" stroke-width="3"/>'


def battle(race, won):
    colour, crest = RACES[race]
    if won:
        parts = [sky("#f7d58b", "#e59a4c", "s"), f'<circle cx="470" cy="70" r="38" fill="#fff2c0" opacity="0.8"/>',
                 hills("#6d8a3f", "#8da356"),
                 glyph("castle-ruins", 40, 78, 120, "#4b3a2c", 0.9),
                 glyph("fire", 70, 56, 54, "#d9471e", 0.85), glyph("fire", 118, 70, 40, "#f08a24", 0.8),
                 glyph("knight-banner", 300, 44, 116, colour), glyph(crest, 328, 70, 44, "#f4e6c0"),
                 glyph("mounted-knight", 400, 92, 96, "#2b2118"), glyph("mounted-knight", 210, 104, 84, "#3a2c20"),
                 glyph("laurel-crown", 488, 30, 70, "#c9962e")]
    else:
        parts = [sky("#6b6f7d", "#3d3440", "s"), hills("#4a5236", "#5e6148"),
                 glyph("castle", 420, 62, 132, "#2a2430", 0.95),
                 glyph("tattered-banner", 170, 60, 110, colour, 0.9), glyph(crest, 196, 86, 38, "#cfc6b0", 0.8),
                 glyph("broken-axe", 60, 128, 58, "#2a2218"), glyph("cracked-shield", 300, 130, 56, "#3b2e22"),
                 f'<ellipse cx="300" cy="40" rx="180" ry="26" fill="#2a2630" opacity="0.35"/>']
    svg(f"Atlas/report/attack_{'win' if won else 'defeat'}_{race}", W, H, "".join(parts + [frame()]), scale=1)
    svg(f"Atlas/report/attack_{'win' if won else 'defeat'}_{race}_0", W, H, "".join(parts + [frame()]), scale=1)


for race in RACES:
    battle(race, True)
    battle(race, False)

svg("Atlas/report/transport_scene", W, H, "".join([
    sky("#bfe3f2", "#e9f3d8", "s"), hills("#7fa34a", "#9dbb63"),
    '<path d="M0 190 C160 170 330 196 596 172" stroke="#b8935c" stroke-width="22" fill="none"/>',
    glyph("old-wagon", 230, 92, 120, "#5a3b1e"), glyph("wooden-crate", 262, 84, 44, "#a9743c"),
    glyph("cardboard-box-closed", 300, 88, 40, "#8a5a2b"), glyph("mounted-knight", 350, 90, 104, "#4a3320"),
    glyph("castle", 486, 70, 90, "#6a5a48", 0.85), glyph("castle", 18, 80, 78, "#6a5a48", 0.7), frame()]), scale=1)

svg("Atlas/report/scout_win_city", W, H, "".join([
    sky("#1d2b4f", "#3e4d7a", "s"), '<circle cx="520" cy="46" r="22" fill="#f3ecc8"/>',
    hills("#233224", "#2e3f30"), glyph("elven-castle", 300, 56, 140, "#141a2b"),
    *[f'<rect x="{x}" y="{y}" width="5" height="7" fill="#ffd977"/>' for x, y in ((342, 128), (368, 112), (396, 132),
                                                                                    (414, 118), (380, 146))],
    glyph("hooded-figure", 70, 88, 100, "#0c0f18"), glyph("spyglass", 148, 92, 46, "#c9962e"),
    glyph("all-seeing-eye", 470, 120, 60, "#f4c95d", 0.5), frame()]), scale=1)

svg("Atlas/report/scout_lose_barbarian", W, H, "".join([
    sky("#5a2a22", "#2a1614", "s"), hills("#2a2218", "#3a2a1e"),
    glyph("camping-tent", 330, 96, 96, "#6b4a2a"), glyph("barracks-tent", 430, 84, 108, "#5a3a22"),
    glyph("campfire", 270, 132, 56, "#e0621e"), glyph("torch", 520, 110, 50, "#f08a24"),
    glyph("broken-arrow", 60, 110, 70, "#d9c7a0"), glyph("spyglass", 150, 140, 44, "#8a7a5a", 0.7,
                                                          'transform="rotate(30 172 162)"'),
    frame()]), scale=1)

svg("Textures/UI/decoration/report_light", 260, 150, (
    '<defs><radialGradient id="g"><stop offset="0" stop-color="#fff6c8" stop-opacity="0.85"/>'
    '<stop offset="1" stop-color="#fff6c8" stop-opacity="0"/></radialGradient></defs>'
    '<ellipse cx="130" cy="75" rx="130" ry="75" fill="url(#g)"/>'))

svg("Textures/UI/decoration/report_banner", 96, 52, (
    '<path d="M0 6 L16 0 H80 L96 6 L88 26 L96 46 L80 52 H16 L0 46 L8 26Z" fill="#7a2a1e" stroke="#3a1a10" '
    'stroke-width="2"/><path d="M14 8 H82 V44 H14Z" fill="#9c3a26"/>'), border=[20, 8, 20, 8])

# The same banner in gilt paper, for hosts that write the report's texts in ink.
svg("Textures/UI/decoration/report_banner_paper", 96, 52, (
    '<path d="M0 6 L16 0 H80 L96 6 L88 26 L96 46 L80 52 H16 L0 46 L8 26Z" fill="#c9a45a" stroke="#6b4a22" '
    'stroke-width="2"/><path d="M14 8 H82 V44 H14Z" fill="#ecd8a4"/>'), border=[20, 8, 20, 8])


def pennant(name, cloth, mark):
    svg(f"Textures/UI/icon/{name}", 84, 112, (
        '<rect x="8" y="2" width="6" height="108" rx="2" fill="#5a3b1e"/>'
        f'<path d="M14 8 H78 L66 34 L78 60 H14Z" fill="{cloth}" stroke="#3a2410" stroke-width="2"/>'
        + glyph(mark, 26, 12, 40, "#f4e6c0")))


pennant("pve_victory", "#b88a1e", "laurel-crown")
pennant("pve_failure", "#5a5f6a", "broken-shield")


# The states in which a march ends without a fight: a mine that changed, and what stopped the march.
MINE = {201: "The mine at ({0},{1}) is empty, and your miners came home.",
        202: "The mine at ({0},{1}) was taken by another ruler before your troops arrived.",
        203: "Your miners at ({0},{1}) were called back."}
ERRORS = {301: "The march to ({0},{1}) found no way there and turned back.",
          302: "The ruler at ({0},{1}) is protected, and your troops turned back.",
          303: "Your troops could not stay at ({0},{1}): the castle has no room for more land."}
write_yaml("strings/report_states.yaml", {
    **{f"ModalMessagesViewReports.MineStatusChanged_{code}": MINE.get(code, "The mine at ({0},{1}) changed, and your "
       "troops came home.") for code in range(201, 300)},
    **{f"ModalMessagesViewReports.Error_{code}": ERRORS.get(code, "The march to ({0},{1}) was stopped, and your "
       "troops came home.") for code in range(301, 350)},
})
