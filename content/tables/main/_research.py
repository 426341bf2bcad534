"""The price, time and requirements of each technology's first level; every further level doubles the first two."""
# reads: lib/technologies.py
from technologies import TECHNOLOGIES

ACADEMY = 11
EXACTLY = 1


def row(technology):
    cost = {f"a{resource}": weight * 100 * technology.academy for resource, weight in enumerate(technology.weights)}
    cost["a10"] = 90 * technology.academy
    needs = {"r1": {f"b{ACADEMY}": {"a0": EXACTLY, "a1": technology.academy}}}
    if technology.needs:
        other, level = technology.needs
        needs["r2"] = {f"t{other}": {"a0": EXACTLY, "a1": level}}
    return {"c": cost, "r": needs}


def sections(race):
    return {"researchData": {f"t{technology.id}": row(technology) for technology in TECHNOLOGIES}}
