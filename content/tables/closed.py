"""The tables of features that the realm does not run: well-formed, and without rows.

The client waits for several of them at start-up. A feature that gains data takes its tables out of here.
"""
from tables import write_csv

# The leading columns of each.
CSV_TABLES = {
    "knightSkillCSV": "skillType",
}

for name, columns in CSV_TABLES.items():
    write_csv(name, columns.split())
