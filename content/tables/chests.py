"""The mystery, level and custom chests."""
from bake import write
from items import CUSTOM, ITEMS, LEVEL_CHEST, MYSTERY
from tables import tab_separated

OFFER = "id serverId forSale start end saleStart saleEnd price salePrice icon".split()
EVERY_WORLD = 0
ALWAYS = (1, 2**31 - 1)


def rows_of(category):
    return [(id, item.row) for id, item in ITEMS.items() if item.row["category"] == category]


def offer(id, row):
    return [id, EVERY_WORLD, row["shop"], *ALWAYS, 0, 0, row["price"], 0, f"i{id}"]


def listed(counts, separator):
    return separator.join(f"{id}-{count}" for id, count in counts.items())


mystery = [offer(id, row) + [0, 0, listed(row["contents"], ":"), listed(row["chance"], ":")] for id, row in rows_of(MYSTERY)]
levels = [[id, row["level"], f"i{id}"] for id, row in rows_of(LEVEL_CHEST)]
custom = [offer(id, row) + [row["picks"], listed(row["choices"], ";"), 0, 0] for id, row in rows_of(CUSTOM)]

write("Data/d_mystrychest.txt",
      tab_separated("Mystery chests", OFFER + "buyTimes dropGear certain chance".split(), mystery) + "!\n" +
      tab_separated("Level chests", "itemId level icon".split(), levels))
write("Data/d_customchest.txt",
      tab_separated("Custom chests", OFFER + "selectLimit rewardList gearDropList buyTimes".split(), custom))
