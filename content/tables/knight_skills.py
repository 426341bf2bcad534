"""The knight skill table, the skill books among the items' words, and the texts of every skill."""
from bake import write_yaml
from knightskills import LEVELS, LORE, SKILLS, STAR_SHARES, describe
from tables import write_csv

COLUMNS = ("skillType rare isUniq category preSkill preTech costSkillPoint upgradeScrolls skillEffects starEffects "
           "knightPos inMarching cityNum tileType freeSlotWeights priceSlotWeights skillBook")
# How an effect acts on its value: it adds that many hundredths of a per cent.
ADDS_PERCENT = 1
MARCH = 1


def listed(values, sep=";"):
    return sep.join(str(value) for value in values)


rows = []
for skill in SKILLS:
    scrolls = listed(f"{level}:{level + 1}:{skill.book}:{skill.books_for(level)}" for level in range(1, LEVELS))
    effects = listed(f"{level}:{skill.entity}:{MARCH}:{ADDS_PERCENT}:{skill.value(level)}" for level in range(1, LEVELS + 1))
    rows.append([skill.id, skill.rare, int(skill.unique), skill.kind, listed(skill.pre_skills),
                 listed(f"{tech}:{level}" for tech, level in skill.pre_tech), skill.cost, scrolls, effects,
                 listed(STAR_SHARES), 0, 1, skill.cities, skill.tile, "", "", skill.book])
write_csv("knightSkillCSV", COLUMNS.split(), rows)

strings = {}
for skill in SKILLS:
    strings[f"KSkill.SkillName_{skill.id}"] = skill.name
    strings[f"KSkill.SkillDesc_{skill.id}"] = LORE[skill.kind]
    strings[f"KSkill.SkillEffect_{skill.id}"] = describe(skill)
write_yaml("strings/knight_skill_names.yaml", strings)
