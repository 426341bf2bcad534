"""Writes game data tables in the forms that the client reads and the realm serves."""
import csv
import io

from bake import write, write_json

RACES = (1, 2)


def write_table(name, data):
    """A JSON table in its envelope. The realm versions a table by its content, so "ver" never needs raising."""
    write_json(f"Data/{name}.json", {"ok": True, "ver": 1, "data": data})


def write_csv(name, columns, rows=()):
    text = io.StringIO()
    csv.writer(text, lineterminator="\n").writerows([columns, *rows])
    write(f"Data/{name}.csv", text.getvalue())


def tab_separated(title, columns, rows=()):
    """The text of a tab-separated table, with the three header lines that the client skips."""
    lines = [[title], columns, ["-"] * len(columns), *rows]
    return "".join("\t".join(map(str, line)) + "\n" for line in lines)
