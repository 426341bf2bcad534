"""The building table of each race."""
from tables import RACES, write_table

for race in RACES:
    write_table(f"building_{race}", {})
