"""The main game data of each race, merged from the modules in main/.

A feature adds main/_<feature>.py with a function sections(race) that returns its top-level keys. Tables that several
features fill, such as "itemlist", are merged; two values for one leaf are an error.
"""
# reads: tables/main/
# reads: lib/items.py
# reads: tables/_questbook.py
import importlib
import sys

from bake import CONTENT
from tables import RACES, write_table

FOLDER = CONTENT / "tables/main"
ALWAYS_PRESENT = ("itemlist", "questlist", "chestlist", "researchData", "buildCityReqs", "provincenames",
                  "imageResourceData", "cityGuardian", "share")


def merge(tree, addition, path):
    for key, value in addition.items():
        key = str(key)
        if isinstance(value, dict):
            merge(tree.setdefault(key, {}), value, f"{path}.{key}")
        elif tree.setdefault(key, value) != value:
            raise ValueError(f"{path}.{key} is already {tree[key]!r}")


sys.path.insert(0, str(FOLDER))
for race in RACES:
    data = {key: {} for key in ALWAYS_PRESENT}
    for module in sorted(FOLDER.glob("_*.py")):
        merge(data, importlib.import_module(module.stem).sections(race), module.name)
    write_table(f"d_{race}", data)
