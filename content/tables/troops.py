"""The units and defences of each race."""
from tables import RACES, write_table

for race in RACES:
    write_table(f"troop_{race}", {"unit": {}, "fort": {}})
