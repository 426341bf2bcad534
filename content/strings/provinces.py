"""The names of the provinces, as the game data lists them."""
# reads: tables/main/_provinces.py
import runpy

from bake import CONTENT, write_yaml

names = runpy.run_path(str(CONTENT / "tables/main/_provinces.py"))["NAMES"]
provinces = {"provinceName": {f"p{number}": name for number, name in enumerate(names, 1)}}
write_yaml("strings/provinces.yaml", provinces)
# The names are the land's own and read the same in every language.
write_yaml("strings/fr/provinces.yaml", provinces)
