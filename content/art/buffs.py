"""The pictures of buffs: the HUD's strip, the buff menu, the guardian's plates and the glory badges."""
from bake import svg, write_yaml


def icons(name, folder, defaults, table):
    write_yaml(f"art/{name}.icons.yaml", {"folder": folder, "defaults": defaults, "icons": table})


def look(glyph, backing, palette="gold", **more):
    return {"glyph": glyph, "backing": backing, "palette": palette, **more}


BEGINNER, DOVE = look("angel-wings", "teal", "white"), look("peace-dove", "blue", "white")
HOST, CLOAK = look("rally-the-troops", "orange", "cream"), look("cloak", "grey", "white")
LAUREL, SEAL = look("laurel-crown", "purple"), look("padlock", "teal")
SIDES = {"attack": ("broadsword", "red"), "life": ("checked-shield", "blue"),
         "deattack": ("shattered-sword", "purple"), "delife": ("cracked-shield", "purple")}

# The HUD's frames go by the kind of buff; 10 stands for none.
icons("buff_strip", "Atlas/icons", {"size": 48, "shape": "round"}, {
    "buff_0": BEGINNER, "buff_1": DOVE, "buff_2": HOST, "buff_3": CLOAK, "buff_4": look("crossed-swords", "red"),
    "buff_5": look("wheat", "green"), "buff_7": LAUREL, "buff_8": SEAL, "buff_10": look("sparkles", "blue"),
    "buff_attack": look("sword-clash", "red", "white")})
icons("buff_menu", "Atlas/icons", {"size": 84}, {
    "buff_0_icon": BEGINNER, "i565": DOVE, "buff_icon_troop_size": HOST, "buff_2_icon": CLOAK, "buff_icon_glory": LAUREL,
    "buff_icon_castar_protection": SEAL, "buff_icon_attack": look(*SIDES["attack"]),
    "buff_icon_defend": look(*SIDES["life"]), "buff_292": look(*SIDES["deattack"]), "buff_312": look(*SIDES["delife"]),
    "alliancebuff_t7": look("shaking-hands", "blue"), "MoraleUpBuffBorder": look("drum", "orange", "cream"),
    **{f"glory_buff_{side}": look(*parts, "white", badge="laurel-crown") for side, parts in SIDES.items()}})

# The city's four buffs, then the families of troops.
EMBLEMS = ("broadsword heart-plus stopwatch wheat cavalry bowman swordman robin-hood-hat lynx-head high-shot archer "
           "wizard-face pikeman rock-golem mammoth bull skull-staff sea-serpent winged-shield eating-pelican pegasus guards "
           "hooded-assassin black-knight-helm spartan-helmet fire-spell-cast").split()
icons("guardian", "Textures/UI/PVE", {"size": 96},
      {f"buff{number}": look(glyph, "none") for number, glyph in enumerate(EMBLEMS, 1)})
icons("glory_badges", "Atlas/Glory_Icons", {"size": 72, "shape": "round"}, {
    "glory_vanguard": look("hunting-horn", "green", "silver"), "glory_conqueror": look("laurels-trophy", "green"),
    "glory_knight": look("ribbon-medal", "red", "silver"), "glory_champion": look("star-medal", "red"),
    "glory_paragon": look("crown", "purple"), "glory_bannerlord": look("winged-emblem", "blue")})

svg("Atlas/icons/buff_strip", 64, 48,
    '<path d="M1 0h62l-5 38q-1 9-10 9H16q-9 0-10-9z" fill="#24150a" fill-opacity="0.88" stroke="#a67c34" stroke-width="1.5"/>',
    border=(22, 0, 22, 0))
svg("Atlas/icons/buff_glow", 96, 96,
    '<radialGradient id="g"><stop offset="0.55" stop-color="#ffd23c"/><stop offset="1" stop-color="#ffb400" stop-opacity="0"/>'
    '</radialGradient><circle cx="48" cy="48" r="48" fill="url(#g)"/>')
RAYS = "".join(f'<path d="M72 1l7 12H65z" transform="rotate({angle} 72 72)"/>' for angle in range(0, 360, 30))
svg("Textures/UI/PVE/godbuff_Plate", 144, 144,
    f'<g fill="url(#palette-gold)" stroke="#5a3a12" stroke-width="1.5">{RAYS}<circle cx="72" cy="72" r="63"/></g>'
    '<circle cx="72" cy="72" r="55" fill="url(#backing-blue)" stroke="#5a3a12" stroke-width="2"/>')
svg("Textures/UI/PVE/godbuff_Light", 144, 144, '<circle cx="72" cy="72" r="54" fill="#ffb62e" fill-opacity="0.8"/>')
svg("Textures/UI/PVE/godbuff_Ring", 144, 144,
    '<circle cx="72" cy="72" r="62" fill="none" stroke="#ffc531" stroke-width="8" filter="url(#soft)"/>')
