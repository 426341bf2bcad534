"""The item table, and what each plain chest holds."""
from items import CHEST, ITEMS


def sections(race):
    return {"itemlist": {f"i{id}": item.row for id, item in ITEMS.items()},
            "chestlist": {f"i{id}": item.row["contents"] for id, item in ITEMS.items() if item.row["category"] == CHEST}}
