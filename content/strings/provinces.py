"""The names of the provinces, as the game data lists them."""
# reads: tables/main/_provinces.py
import runpy

from bake import CONTENT, write_yaml

names = runpy.run_path(str(CONTENT / "tables/main/_provinces.py"))["NAMES"]
write_yaml("strings/provinces.yaml", {"provinceName": {f"p{number}": name for number, name in enumerate(names, 1)}})
