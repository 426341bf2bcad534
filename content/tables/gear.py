"""The gear tables: every arm and skill, the suits, strengthening, the materials' chests and what unlocks the forge."""
import csv
import io

from bake import write, write_yaml
from _roster import HIGH, LOW, UNITS
from gearkinds import (ARMS, ARMOURER_CHEST, BASE_SKILLS, CATEGORIES, GEM_HAMMERS, GROUP_TYPES, HAMMERS, NULL_SKILL,
                       ORES, RUNE, SKILL_LEVELS, SKILL_LOCK, SKILLS, STAR_LEVELS, STONE_FIT, STRENGTHEN_LEVELS, SUIT_FX,
                       SUITS, SKILL_KINDS, start_skills, strengthen)
from jewelkinds import MAX_LEVEL, UNLOCK_DRILLS, UNLOCK_GEMS
from tables import tab_separated, write_csv, write_table

BLACKSMITH, CASTLE = 15, 0

assert 60 <= len(ARMS) <= 150 and 30 <= len(SKILLS) <= 80
assert all(arm.category in CATEGORIES for arm in ARMS)


def hero_list(arm):
    return "|".join(f"{race}_{city}_{name}" for race, city, name in arm.family.heroes) or "0"


gear = []
for arm in ARMS:
    row = [arm.id, f"gear_{arm.id // 10}", arm.rare, arm.category, f"1,{arm.level}", 0, 0, 0, *start_skills(arm), 0, 0,
           "99", 0]
    for level in range(STAR_LEVELS):
        row += arm.base(level)
    legendary = arm.legendary
    attack, life, troop, *_ = arm.base(STAR_LEVELS - 1)
    row += [hero_list(arm), life // 2 if legendary else 0, attack // 2 if legendary else 0,
            troop // 2 if legendary else 0, arm.star, SUIT_FX.get(arm.family.suit, 0) if arm.star >= 6 else 0]
    assert len(row) == 71, len(row)
    gear.append(row)
write_csv("gear", ["id", "pic", "rare", "type", "req"] + [f"c{n}" for n in range(4, 70)], gear)


def served(group):
    """The troops that a skill of this group serves: the trained units of its type, or 99 for all of them. Tactical
    and legendary units gain only from the skills for all troops."""
    kind = GROUP_TYPES[group]
    return "99" if kind == 99 else "+".join(str(unit.id) for unit in sorted(UNITS)
                                            if unit.type == kind and unit.category in (LOW, HIGH))


def skill_row(skill):
    icon, _, percent, _ = SKILL_KINDS[skill.kind]
    stones = f"{STONE_FIT[skill.kind]}:{skill.value(1) // 2 or 1}"
    return [skill.id, skill.kind, served(skill.group), f"skill_color_{skill.rare}", skill.rare, icon,
            f"_{skill.rare}", f"troop_type{GROUP_TYPES[skill.group]}", percent,
            *[skill.value(level) for level in range(1, SKILL_LEVELS + 1)], stones]


write_csv("gearSkill", "id type subType color rare iconSkill iconLevel iconTarget isPercent".split() +
          [f"lv{n}" for n in range(1, SKILL_LEVELS + 1)] + ["stone"], [skill_row(skill) for skill in SKILLS])
# The base skills travel without a header: every key of this table is a skill id.
text = io.StringIO()
csv.writer(text, lineterminator="\n").writerows(skill_row(skill) for skill in BASE_SKILLS)
write("Data/baseGearSkill.csv", text.getvalue())

suits = []
for arm in ARMS:
    if arm.family.suit:
        name, attack, life, damage, odds = SUITS[arm.family.suit]
        # The suits raise their pieces' attack and life, and weaken no enemy: "0:00" is no debuff at either stage.
        suits.append([arm.family.suit, arm.id, name, attack, life, "0:0", "0:0", "0:0", "0:0", "0:0", "0:0", "0:00",
                      "0:00", damage, odds, 0, 1])
write_csv("SuitGDSCSV", ("suitid gearid Type base_attack base_hp base_limit base_load base_speed life_buff "
                         "attack_buff limit_buff DeAttack DeLife Cricital_Damage Cricital_Odds Skill activation").split(),
          suits)

levels = []
for arm in ARMS:
    for level in range(STRENGTHEN_LEVELS):
        row = strengthen(arm, level)
        hammers = list(HAMMERS)
        levels.append([arm.id, level, row["bRate"], row["bShowRate"], row["baseItem"], row["baseNum"],
                       row["mightSucc"], row["mightFail"], "*".join(map(str, hammers)), "*".join("1" for _ in hammers),
                       "*".join(str(HAMMERS[h][0]) for h in hammers), "*".join(str(HAMMERS[h][0]) for h in hammers)])
write("Data/gearLevelUp.txt", tab_separated(
    "Gear level-up", "id level bRate bShowRate baseItem baseNum mightSucc mightFail item count rate showRate".split(),
    levels))

# Every material can be had from the armourer's chest, and the hammers that gems buy from the shop as they are.
chests = {ore: {"chestList": {"p0": ore, "p1": ARMOURER_CHEST}} for ore in ORES.values()}
chests.update({hammer: {"chestList": {"p0": hammer}} for hammer in HAMMERS if hammer <= GEM_HAMMERS})
chests[RUNE] = {"chestList": {"p0": RUNE}}
chests[SKILL_LOCK] = {"chestList": {"p0": SKILL_LOCK}}
write_table("gearItemChestList", chests)


def needs(blacksmith, castle):
    return {"c1": {"type": 1, "reqTarget": BLACKSMITH, "value": blacksmith},
            "c2": {"type": 1, "reqTarget": CASTLE, "value": castle}}


write_table("gearSysUnlock", {"dressRequire": needs(1, 3), "enhanceRequire": needs(2, 4), "upgradeRequire": needs(3, 5),
                              "enchantRequire": needs(3, 5), "embedRequire": needs(5, 6), "mountRequire": needs(1, 3),
                              "unlockdrills": "-".join(map(str, UNLOCK_DRILLS)),
                              "unlockslotgems": "-".join(map(str, UNLOCK_GEMS)),
                              "embedmaxlevel": {f"c{kind}": {"reqTarget": kind, "value": level}
                                                for kind, level in MAX_LEVEL.items()}})

strings = {f"gearName.g{arm.id}": arm.name for arm in ARMS}
strings.update({f"gearSkillName.s{skill.id}": skill.name for skill in SKILLS})
write_yaml("strings/gear_names.yaml", strings)
