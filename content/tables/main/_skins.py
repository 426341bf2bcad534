"""The skins that the realm offers. "look" is the number by which the map knows a skin."""
# reads: lib/skins.py
from skins import FIRST_MARCH_ITEM, MARCHES, grants, offered_castles


def row(id, look, effects, items):
    return {"id": id, "look": look, "effects": [{"type": kind, "value": value} for kind, value in effects],
            "items": {f"i{item}": days for item, days, _ in items}}


def sections(race):
    castles = {code: row(id, look, effects, items)
               for id, (code, look, _, effects, items) in enumerate(offered_castles(), 1)}
    marches = {str(id): row(id, id, skin[3], grants(FIRST_MARCH_ITEM, id - 1)) for id, skin in MARCHES.items()}
    plain = {"permanent": {"id": 0}}
    return {"castleSkins": plain | castles, "marchSkins": plain | marches}
