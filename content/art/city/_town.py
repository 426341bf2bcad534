"""Emits all the pictures and templates of one kind of town. Its pictures share one sheet, and so one draw call."""
from functools import partial

import _buildings
import _land
import _plots
import _race_buildings  # noqa: F401 (registers its drawings)
from _iso import project
from _looks import FIRE, IRON, STRAW
from _parts import Site
from bake import svg, write_yaml

UNIT = 100  # pixels to a unit of the world
TEXELS = 1.6
BUILDING_SIZE = 1.02
ICON = 160
TIERS = (1, 2, 3, 4)
PALACE, WALL, BOAT, GATE, AURALITE, STATUE = 0, 19, 23, 26, 29, 99
UNCHANGING = (GATE, STATUE)
FIELD_TYPES = (1, 2, 3, 4)
SUFFIXES = {"1": 1, "2": 2, "rq": 99, "qh": 100}  # How the menus name a look: by race, or by city order.
RARE = {BOAT: "rq", 24: "rq", 25: "rq", 27: "qh", 28: "qh", AURALITE: "qh"}  # drawn for one town only
PORTRAITS = {"1": "pic_city_1", "2": "pic_city_2", "rq": "city_mini_99", "qh": "city_mini_100"}  # for lists of cities
WALL_PIECE = 41


class Town:
    def __init__(self, look, folder, building_name, map_name, first_extra_slot=None):
        self.look, self.folder, self.building_name = look, folder, building_name
        self.aliases = {}
        self.buildings()
        self.icon(f"Textures/building/{PORTRAITS[look.name]}", self.draw(_buildings.palace, 3), "town-portraits", 2.5)
        self.plots(first_extra_slot)
        self.map(map_name, first_extra_slot)
        write_yaml(f"art/city/{look.name}.icons.yaml", {"aliases": self.aliases})

    def draw(self, drawing, tier=2):
        site = Site(self.look, tier, seed=tier)
        drawing(site)
        return site

    def sprite(self, name, site, size=1.0):
        """Emits the picture, cut to what was painted, and gives the keys that show it."""
        left, top, right, bottom = (edge * size + margin for edge, margin in zip(site.box, (-4, -4, 4, 4)))
        width, height = round((right - left) / 2) * 2, round((bottom - top) / 2) * 2
        path = f"Textures/city/town_{self.look.name}_{name}"
        svg(path, width, height, f'<g transform="translate({-left:.1f} {-top:.1f}) scale({size})">{site.render()}</g>',
            sheet=f"town-{self.look.name}", scale=TEXELS, wide=True)
        return {"picture": path, "pivot": [round(-left / width, 4), round(1 + top / height, 4)]}

    def icon(self, path, site, sheet, scale):
        left, top, right, bottom = site.solid_box
        zoom = (ICON - 6) / max(right - left, bottom - top)
        place = (f"translate({ICON / 2} {ICON / 2}) scale({zoom:.3f}) "
                 f"translate({-(left + right) / 2:.1f} {-(top + bottom) / 2:.1f})")
        svg(path, ICON, ICON, f'<g transform="{place}">{site.render()}</g>', sheet=sheet, scale=scale)

    def template(self, name, site, size=BUILDING_SIZE, width=1.25, depth=.42, sign=(.24, -.3), floats=False):
        """A thing to tap. Its box stops short of the plots behind it, however tall it is."""
        sprite = self.sprite(name, site, size)
        height = min(-site.box[1] * size / UNIT, width * (.68 if width < 2 else 1.1))
        box = {"type": "BoxCollider", "center": [0, round((height - depth) / 2, 2), 0],
               "size": [width, round(height + depth, 2), .1]}
        children = {"signPost": {"position": list(sign)}}
        for number, chimney in enumerate(site.chimneys):
            x, y = project(*chimney)
            children[f"smoke{number}"] = {"template": "Prefabs/City/Common/smoke",
                                          "position": [round(x * size / UNIT, 2), round(-y * size / UNIT, 2), -.1]}
        look = {"type": "SpriteRenderer"} | sprite
        if floats:
            look = {"type": "RQMap", "width": 256, "height": 256, "spriteCollectionList": [{"sprites": [sprite]}],
                    "data": {"tileMapLayers": [{"name": "hull", "tiles": [[0, 0, 0, 0]]}]}}
        return look | {"components": [box], "children": children}

    def buildings(self):
        for kind, drawing in _buildings.DRAWINGS.items():
            home = RARE.get(kind, self.look.name)
            for tier in (0, *TIERS):
                drawn = 1 if kind in UNCHANGING else tier or int(kind != WALL)
                icon, source = f"bi_{self.look.name}_{kind}_{tier}", f"bi_{home}_{kind}_{drawn}"
                self.aliases[f"Textures/building/building_{kind}_{tier}_{SUFFIXES[self.look.name]}"] = source
                if icon != source:
                    self.aliases[f"Textures/building/{icon}"] = source
                if home != self.look.name:
                    continue
                name = self.building_name.format(kind, tier)
                if icon != source:
                    original = self.building_name.format(kind, drawn)
                    write_yaml(f"{self.folder}/{name}.yaml", {"template": f"{self.folder}/{original}"})
                    continue
                site = self.draw(drawing, tier)
                self.icon(f"Textures/building/{icon}", site, f"town-icons-{self.look.name}", 1.25)
                write_yaml(f"{self.folder}/{name}.yaml", self.template(f"{kind}_{tier}", site, **self.measures(kind)))

    @staticmethod
    def measures(kind):
        if kind == PALACE:
            return {"size": 1.0, "width": 2.3, "depth": .8, "sign": (.75, -.55)}
        return {"size": .96} if kind in FIELD_TYPES else {"floats": kind in (BOAT, AURALITE)}

    def plots(self, first_extra_slot):
        drawings = {"citySlot": (_plots.city_plot, {}), "fieldSlot": (_plots.field_plot, {}),
                    "site": (_plots.building_site, {}), "wallSite": (_plots.wall_site, {}),
                    "palaceSite": (_plots.palace_site, self.measures(PALACE))}
        if first_extra_slot:
            drawings["extraSlot"] = _plots.extra_plot, {}
        for name, (drawing, measures) in drawings.items():
            write_yaml(f"{self.folder}/{name}_{self.look.name}.yaml",
                       self.template(name, self.draw(drawing, 1), **measures))
        write_yaml(f"{self.folder}/prestige_{self.look.name}.yaml",
                   {"template": "Prefabs/City/Common/prestige", "colors": ["#ffffff", self.look.window + "00"]})

    def scenery(self):
        """The sprites of all that stands on the ground, by name."""
        look = self.look

        def rampart(site, du, dv):
            half = WALL_PIECE / 2
            site.block(0, 0, du * half or 7, dv * half or 7, 0, 30, look.stone, look.masonry, look.paving)
            site.merlons((-du * 16 + dv * 5, -dv * 16 + du * 5), (du * 16 + dv * 5, dv * 16 + du * 5), 30)

        def lamp(site):
            site.beam((0, 0, 0), (0, 0, 26), IRON, 1.4)
            site.glow((0, 0, 29), 11, look.window if look.name in ("2", "qh") else FIRE)
            site.ball((0, 0, 29), 3.2, look.window)

        def well(site):
            site.shed(0, 0, 10, 8, 24, None, lambda: site.lathe(0, 0, [(12, 0), (12, 9)], look.stone, 4, look.water))

        def hay(site):
            site.dome(-6, -4, 13, 0, STRAW)
            site.cart(8, 14, STRAW)

        def sheep(site):
            site.cast_round(0, 0, [(8, 5)])
            for u in (-3, 3):
                site.beam((u, -u, 0), (u, -u, 5), "#3d3238", 1)
            site.ball((0, 0, 8), 8, "#fdf9ee", .68)
            site.ball((4, -4, 10), 2.8, "#3d3238")

        drawings = {f"tree{i}": partial(Site.tree, u=0, v=0, kind=kind, color=look.leaves[i], size=1.1)
                    for i, kind in enumerate(look.trees)}
        drawings |= {"wallU": partial(rampart, du=1, dv=0), "wallV": partial(rampart, du=0, dv=1), "lamp": lamp,
                     "corner": lambda site: site.tower(0, 0, 23, 62, flag=True),
                     "turret": lambda site: site.tower(0, 0, 17, 46, False), "bush": lambda site: site.bush(0, 0, 8),
                     "well": well, "hay": hay, "boulder": lambda site: site.rock(0, 0, 11, "#a9a69e"), "sheep": sheep}
        return {name: self.sprite(name, self.draw(drawing)) for name, drawing in drawings.items()}

    @staticmethod
    def placements():
        """(sprite, place, size) of the scenery."""
        back, front, at = _land.BACK_WALL, _land.FRONT_WALL, _land.at
        things = [(f"tree{variety}", place, size) for place, variety, size in _land.woods()]
        for side in (back, front):
            for step in range((front - back) // WALL_PIECE):
                along = back + (step + .5) * WALL_PIECE
                things.append(("wallU", at(along, side), 1))
                if side == back or abs(along) > 40:
                    things.append(("wallV", at(side, along), 1))
            for along in (back + 5 * WALL_PIECE, back + 15 * WALL_PIECE):
                things += [("turret", at(along + 10, side + 3), 1), ("turret", at(side + 3, along + 10), 1)]
            # A spire on the nearest corner would reach under the plot behind it.
            things += [("turret" if side == other == front else "corner", at(side + 4, other + 4), 1)
                       for other in (back, front)]
        for u, v in _land.GARDENS[:-1]:
            things += [(f"tree{i}", at(u + du, v + dv), .95) for i,
                       (du, dv) in enumerate(((-22, -18), (24, -8), (-4, 26)))]
        things += [("bush", at(85 + du, 85 + dv), .9) for du in (-27, 27) for dv in (-27, 27)]
        things += [("well", at(85, 85), 1.1), *_land.strays()]
        crossings = (-235, -135, 135, 235, 335)
        things += [("bush", at(u, v), .85) for u in crossings for v in crossings if u > 0 or v > 0]
        for along in crossings:
            for side in (-33, 33):
                things += [("lamp", at(along, side), 1), ("lamp", at(side, along), 1)]
            things += [("bush", at(along, other), .8) for other in (-330, 430)]
            things += [("bush", at(other, along), .8) for other in (-330, 430)]
        return things

    def walkers(self):
        """Townsfolk on the avenues, and on the road through the fields."""
        def clips(name, color, helmet):
            found = {}
            for facing, mirror, from_behind in (("d", 1, False), ("l", -1, False), ("r", 1, True), ("u", -1, True)):
                frames = []
                for step, stride in enumerate((0, mirror, 0, -mirror * .7)):
                    site = self.draw(lambda s: s.person(0, 0, color, helmet, stride, from_behind))
                    site.box = [-9, -25, 9, 3]
                    frames.append(self.sprite(f"{name}_{facing}{step}", site, 1.25))
                found[f"move_{facing}"] = {"frames": [frame["picture"] for frame in frames], "fps": 6}
                found[f"stand_{facing}"] = {"frames": [frames[0]["picture"]]}
            write_yaml(f"{self.folder}/{name}_{self.look.name}.yaml", {
                "type": "RQActor", "walkingSpeed": .3, "minWalkTime": 5, "maxWalkTime": 14,
                "idleConfigs": [{"minTime": .5, "maxTime": 3}],
                "components": [{"type": "SpriteRenderer"} | frames[0], {"type": "SpriteAnimator", "clips": found}]})
            return f"{self.folder}/{name}_{self.look.name}"

        folk = [clips("guard", self.look.banner, True), clips("trader", "#e0a62c", False),
                clips("maid", "#4f8fd6", False)]
        at = _land.at
        routes = [[at(a, side), at(b, side)] for a, b, side in ((60, 420, 12), (300, 60, -12), (-60, -320, 8))]
        routes += [[at(side, a), at(side, b)] for a, b, side in ((60, 420, -12), (220, 60, 12), (-200, -60, 8))]
        routes += [[at(46, 46), at(46, -46), at(-46, -46), at(-46, 46)], [at(135, 135), at(135, 335), at(335, 335)]]
        routes += [_land.HIGHWAY[70:40:-5], _land.HIGHWAY[55:80:5], _land.FARM_TRACK[5:35:5], _land.HIGHWAY[5:40:3]]
        return {f"walker{i}": {"template": folk[i % 3], "position": [*world(route[0]), -50],
                               "route": {"positions": [[round((x - route[0][0]) / UNIT, 2),
                                                        round((route[0][1] - y) / UNIT, 2)]
                                                       for x, y in route]}}
                for i, route in enumerate(routes)}

    def map(self, name, first_extra_slot):
        ground = f"Textures/city/ground_{self.look.name}"
        svg(ground, _land.WIDTH, _land.PAINTED, _land.ground(self.look), scale=1)
        scenery = self.scenery()
        tiles = [[1, list(scenery).index(sprite), *pixels(place), round(size, 2)] for sprite, place,
                 size in self.placements()]
        night = {"sourceColor": "#7f8fd0", "destColor": "#ffffff"}
        write_yaml(f"{self.folder}/{name}.yaml", {
            "type": "RQMap", "width": _land.WIDTH, "height": _land.HEIGHT, "position": [0, 0, 300],
            "spriteCollectionList": [{"sprites": [{"picture": ground, "pivot": [0, 0]}]},
                                     {"sprites": list(scenery.values())}],
            "data": {"tileMapLayers": [{"name": "ground", "hash": 1, "tiles": [[0, 0, 0, -_land.APRON]]},
                                       {"name": "scenery", "hash": 2, "z": 5, "tiles": tiles}],
                     "buildingInfo": {"buildingSlotList": [[slot, *pixels(place)] for slot, place
                                                           in _land.slots(first_extra_slot).items()]}},
            "components": [{"type": "MapDayNightAlternation", "map": dict(night), "building": dict(night)}],
            "children": self.walkers()})


def pixels(place):
    """A map counts its pixels from the bottom."""
    return round(place[0]), round(_land.HEIGHT - place[1])


def world(place):
    return [side / UNIT for side in pixels(place)]
