"""The three mount tables, and the names of the mounts and their gear."""
from bake import write_yaml
from mountkinds import BY_ID, GEAR_LEVELS, GEARS, KINDS, LEVELS, STARS, gear_row, level_row, star_row
from tables import write_csv

MOUNT = ("mountId iconPic rare knightLvReq kindName notes spare level attack life speed load limit cricital_odds "
         "critical_damage steal protect restore exp feed downtime downPercentHigh downPercentMiddle downPercentLow")
ADVANCE = "Mount_id Star req_item req_num max_level attack life speed load limit critical_odds critical_damage display"
GEAR = "mountEquipmentId iconPic mountid level attack life speed load limit upgradeNeeds"


def knight_level(kind, level):
    """A knight must be this far along to ride a mount of that level."""
    return max(1, level - 10 + 5 * (kind.rare - 1))


mounts = []
for kind in KINDS:
    for level in range(1, LEVELS + 1):
        row = level_row(kind, level)
        mounts.append([kind.id, f"mount_{kind.id}", kind.rare, f"1_{knight_level(kind, level)}", kind.name, "", "",
                       level, row["attack"], row["life"], row["speed"], row["load"], row["limit"], row["crit_odds"],
                       row["crit_damage"], row["steal"], row["protect"], row["restore"], row["exp"], row["feed"],
                       row["downtime"], *row["down"]])
write_csv("MountGDSCSV", MOUNT.split(), mounts)

stars = []
for kind in KINDS:
    for star in range(STARS + 1):
        row = star_row(kind, star)
        # What the star's item offers: the attack, life, speed, load, limit, critical odds and damage of the next star.
        shown = star_row(kind, min(star + 1, STARS))
        display = ":".join(str(shown[name]) for name in ("attack", "life", "speed", "load", "limit", "crit_odds",
                                                            "crit_damage"))
        stars.append([kind.id, star, row["item"], row["count"], row["max_level"], row["attack"], row["life"],
                      row["speed"], row["load"], row["limit"], row["crit_odds"], row["crit_damage"], display])
write_csv("MountAdvanceGDSCSV", ADVANCE.split(), stars)

gears = []
for kind in KINDS:
    for gear in GEARS:
        for level in range(1, GEAR_LEVELS + 1):
            row = gear_row(kind, gear, level)
            gears.append([gear.id, f"mountgear_{gear.id}", kind.id, level, row["attack"], row["life"], row["speed"],
                          row["load"], row["limit"], row["needs"]])
write_csv("MountGearGDSCSV", GEAR.split(), gears)

strings = {f"MountName.M{kind.id}": kind.name for kind in KINDS}
strings.update({f"MountGearName.G{gear.id}": gear.name for gear in GEARS})
write_yaml("strings/mount_names.yaml", strings)
assert len(BY_ID) == len(KINDS)
