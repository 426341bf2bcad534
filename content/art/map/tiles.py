"""Everything that stands on a tile: the models of the 3D map, and the same things painted for the flat one."""
import colorsys

import _flat
from _nature import LANDS, bog, plain
from _works import MONUMENTS, SKINS, SLOTS, camp, city, mine, stronghold
from bake import svg, write_yaml
from lowpoly import Model
from shapes import rect

SIZES = (1, 2, 3)
LEAN = .42
SOLID = {"blend": "Opaque", "lit": True}
STRONGHOLD_COLORS = ("#d8d4c8", "#1f8f7a", "#ffd24a")


def picture(name, model, skin=(), extra=""):
    body = _flat.painted(model, dict(zip(SLOTS, skin))) + extra
    svg(f"Textures/UI/map/{name}", _flat.WIDTH, _flat.HEIGHT, body, sheet="flat_map")


def leaning(model):
    """The camera looks steeply down; what leans away from it shows its face and not only its top."""
    result = Model()
    result.faces = [([(x, y, z + y * LEAN) for x, y, z in points], *rest) for points, *rest in model.faces]
    return result


def prefab(name, model, material=SOLID, template="TileModel"):
    mesh = f"Prefabs/Modle/meshes/{name}"
    leaning(model).save(mesh)
    write_yaml(f"Prefabs/Modle/{name}.yaml", {"template": f"Prefabs/map/{template}", "mesh": mesh, "material": material})


def both(name, model):
    prefab(name, model)
    picture(name, model)


def recolored(model, paint):
    """`paint` turns a colour into a colour and a place on the texture."""
    result = Model()
    for points, colors, *_ in model.faces:
        painted, uvs = zip(*map(paint, colors))
        result.face(points, list(painted), list(uvs))
    return result


def skin_strip(name, colors):
    """A skin is four stripes: walls, roofs, trim, and white for all that keeps its own colour."""
    stripes = "".join(rect(at * 16, 0, 16, 16, 0, color) for at, color in enumerate((*colors, "#ffffff")))
    svg(f"Textures/UI/CastleSkin/{name}", 64, 16, stripes, sheet="castle_skins")


def on_strip(color):
    slot = SLOTS.index(color) if color in SLOTS else len(SLOTS)
    return "#ffffff" if color in SLOTS else color, ((slot + .5) / 4, .5)


def festive(number):
    def shade(turn, lightness, saturation):
        channels = colorsys.hls_to_rgb((number * .382 + turn) % 1, lightness, saturation)
        return "#" + "".join(f"{round(channel * 255):02x}" for channel in channels)
    return shade(0, .85, .4), shade(0, .45, .65), shade(.4, .6, .9)


both("w_0_1_1", bog())
both("temp_model", plain(1))
for size in SIZES:
    both(f"Barbarian_{size}_1", camp(size))
    for kind, land in LANDS.items():
        both(f"w_{kind}_{size}_1", land(size))
for category in (1, 2):
    for state in (1, 2):
        both(f"w_60_{category}{state}_1", mine(rich=category == 2, full=state == 1))
for size in (1, 2, 3, 4):
    real = dict(zip(SLOTS, STRONGHOLD_COLORS))
    both(f"w_70_{size}_1", recolored(stronghold(size), lambda color: (real.get(color, color), (0, 0))))

for variant, skin in SKINS.items():
    style = 1 if variant in (1, 99) else 2
    for size in SIZES:
        name = f"w51_{size}_1_{variant}"
        skin_strip(name, skin)
        prefab(name, recolored(city(size, style), on_strip), {**SOLID, "_MainTex": f"Textures/UI/CastleSkin/{name}"},
               "CityModel")
        picture(f"w_51_{size}_1_{variant}", city(size, style), skin)
    picture(f"w_51_0_1_{variant}", city(1, style), skin, _flat.dome())
write_yaml("art/map/unknown_race.icons.yaml",
           {"aliases": {f"Textures/UI/map/w_51_{size}_1_0": f"w_51_{size}_1_1" for size in (0, *SIZES)}})
for number in range(61, 99):
    skin_strip(f"w51_1_1_{number}" + "_1" * (number in (84, 85)), festive(number))

# Skin: its effect, where the map puts that relative to the tile, and the colour of its glitter.
SKIN_EFFECTS = {
    91: ("Eff_CastleSkinFrosty", (0, -.6, 0), "#cfeeff"), 90: ("Eff_CastleSkinPromotion", (0, -.6, -1), "#ffd45a"),
    89: ("EFF_wanshengjie", (0, -.6, -1), "#ff8a2a"), 88: ("EFF_003", (0, -.6, -1), "#c79bff"),
    87: ("easter/EFF_fuhuojie", (0, 1.84, -1), "#ffb8dc"), 86: ("Sandcastle/EFF_shatan", (0, 2.1, -1), "#ffe9a8"),
    85: ("throne1/Vfx/Prefab/VFX_DouShouChang", (0, .1, 0), "#ff6a3a"),
    84: ("throne/Vfx/Prefab/VFX_Wangzuo", (0, .1, 0), "#ffd45a"),
    80: ("Other/Prefab/City/FX_skinres_2_c", (0, -7, 0), "#8affd8"),
    79: ("SlimeBallon/Other/Prefab/FX_yurenjie_02", (.31, 1.54, 0), "#a8ff6a"),
    78: ("Prefabs Colosseum/Effect/Prefab/Effect_chengbao1", (0, .5, 0), "#ffd45a"),
    75: ("Colosseum/castle", (0, 2, 2), "#fff2c8"), 72: ("Hourglass/FX_SLCB", (0, .2, 0), "#ffe9a8"),
    65: ("Christmas/FX_SDCB", (0, .8, 0), "#ffffff"), 64: ("Ship/FX_CCB", (0, .8, 0), "#bfe8ff"),
    63: ("GreenHat/FX_LMZCB", (0, .8, 0), "#8aff8a"), 62: ("Halloween/Halloween_10", (0, .2, 0), "#ff8a2a"),
    61: ("ThanksGiving/Prefab/ganenjie_01", (0, .2, 0), "#ffc24a"),
}
for number, (name, offset, color) in SKIN_EFFECTS.items():
    home = [-axis for axis in offset]
    parts = {"glitter": {"template": "Prefabs/map/Glitter", "position": home, "colors": [color + "00", color, color + "00"]}}
    if number in MONUMENTS:
        leaning(MONUMENTS[number]()).save(f"Meshes/monument_{number}")
        parts["monument"] = {"type": "MeshRenderer", "mesh": f"Meshes/monument_{number}", "material": dict(SOLID),
                             "position": list(home)}
    write_yaml(f"Prefabs/Partical/{name}.yaml", {"children": parts})

DOME = [(2.55, 0), (2.45, .9), (2.1, 1.8), (1.5, 2.6), (.7, 3.1), (0, 3.2)]
leaning(Model().lathe((0, -.3, 0), DOME, "#a8e0ff38", sides=16)).save("Meshes/protection_dome")


def plate(name, x, z, half, height=.16):
    """A picture that lies on a tile, above its painted ground."""
    corners = ((0, 0), (0, 1), (1, 1), (1, 0))
    points = [(x + (u * 2 - 1) * half, height, z + (v * 2 - 1) * half) for u, v in corners]
    Model().face(points, "#ffffff", corners).save(f"Meshes/{name}")


plate("tile_plate", 0, 0, 2.6)
plate("flag_plate", 1.7, -2.2, .25)
plate("unit_plate", 0, 0, .01, height=0)
