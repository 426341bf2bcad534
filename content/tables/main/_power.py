"""The might of the natives who hold a wild, a mine or a camp, by its level; realm/world/Tile.cpp musters them."""

HEADS = (10, 25, 60, 150, 400, 1_000, 2_500, 6_000, 15_000, 40_000)
# The first level, and the might of one: militia, longbowmen, light cavalry.
KINDS = ((1, 2), (3, 4), (5, 4))


def levels(factor):
    return {f"l{level}": sum(heads * factor // share * might
                             for share, (first, might) in enumerate(KINDS, 1) if level >= first)
            for level, heads in enumerate(HEADS, 1)}


def sections(race):
    return {"wildpowerlevels": levels(1), "npcpowerlevels": levels(2), "minepowerlevels": levels(1)}
