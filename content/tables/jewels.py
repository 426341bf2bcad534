"""The jewel table, the names of the jewels and the icon scheme of every kind and level, from lib/jewelkinds.py."""
from bake import write_yaml
from jewelkinds import KINDS, LEVELS, combine, jewel_id, might, name, remove_gems, runes, scale, value
from tables import write_table

ARMS = range(1, 6)

rows = {}
for kind in KINDS:
    for level in range(1, LEVELS + 1):
        id = jewel_id(kind, level)
        row = {"itemId": id, "icon": f"Shape{kind.shape}", "typeId": kind.category, "level": level,
               "might": might(kind, level), "combine_cnt": combine(level), "rune_cnt": runes(level),
               "remove_gem": remove_gems(level)}
        row.update({f"e{arm}": f"{kind.effects[arm - 1]}_{value(kind, level, arm)}" for arm in ARMS})
        rows[str(id)] = row
assert len(rows) == len(KINDS) * LEVELS
write_table("jgds", rows)

write_yaml("strings/jewel_names.yaml", {f"jewelryname.j{jewel_id(kind, level)}": name(kind, level)
                                        for kind in KINDS for level in range(1, LEVELS + 1)})


def scheme(kind, level):
    front, middle, back = kind.colours
    return {"level": level, "shape": f"Shape{kind.shape}", "frontColor": front, "middleColor": middle,
            "backColor": back, "scale": scale(level)}


write_yaml("Prefabs/Vista/Jewel/JewelIconSchemeList.yaml", {
    "type": "JewelIconSchemeList",
    "allSchemeByTypes": [{"type": kind.category, "list": [scheme(kind, level) for level in range(1, LEVELS + 1)]}
                         for kind in KINDS]})
