"""The monsters of the world map: what each kind of personal and rally boss is called and summoned with, the troops and
rewards of each of its levels, and the dragons.

A level's troops are "type_tier_count" entries; their counts add up to the monster's life. The rewards are item ids.
"""
from tables import write_csv

CONFIG = "Boss_Type Boss_Name Boss_Time Call_Item Call_Reward Boss_marchLimit Boss_GenerateRadius Daily_limit".split()
LEVEL = "Boss_Level LvUp_Num Boss_Unit Boss_Buff Show_Reward".split() + [f"Load_Out{n}" for n in range(1, 11)]
DRAGON = ("Id boss_name boss_unit front_buff back_buff angry_start angry_time angry_buff weak_start weak_time weak_buff "
          "point normal_reward kill_reward firstattack_reward firstkill_reward crit_reward boss_buff show_reward "
          "kill_point firstattack_point crit_point turn_start Chance").split()

# id, name key, summon item, march limit, daily limit, troops of level 1 by type, the rewards of the first and the last
PERSONAL = [
    (1, "PersonalBoss^Name1", 81000, 2, 3, {2: 600, 4: 300}, ("3", "3:10005:501")),
    (2, "PersonalBoss^Name2", 81001, 3, 3, {4: 900, 6: 500}, ("4", "4:10005:10006")),
    (3, "PersonalBoss^Name3", 81002, 3, 2, {5: 900, 6: 900}, ("5", "5:10006:10007")),
]
RALLY = [
    (1, "RallyBoss^Name1", 81100, 5, 2, {4: 3000, 6: 2000}, ("4", "4:10007:10006")),
    (2, "RallyBoss^Name2", 81101, 5, 2, {5: 4000, 6: 3000}, ("5", "5:10007:20001")),
    (3, "RallyBoss^Name3", 81102, 5, 1, {5: 6000, 3: 3000}, ("5", "5:20001:25001")),
]
LEVELS = 10


def troops(base, level):
    """Each level has half as many again as the one before, rounded to tens."""
    grown = 1.5 ** (level - 1)
    return ":".join(f"{kind}_{1 + level // 4}_{round(count * grown / 10) * 10}" for kind, count in base.items())


def tables(name, kinds):
    config, levels = [], []
    for id, key, item, limit, daily, base, (first, last) in kinds:
        config.append([id, 1, key, 86400 * 7, item, first, limit, 8, daily])
        for level in range(1, LEVELS + 1):
            rewards = first if level < LEVELS // 2 else last
            levels.append([id, level, 10 * level, troops(base, level), 0, rewards] + [0] * 10)
    write_csv(f"{name}BossConfigGDSCSV", [f"{name[0]}B_Id", *CONFIG], config)
    write_csv(f"{name}BossLevelGDSCSV", [f"{name[0]}B_Id", *LEVEL], levels)


tables("Personal", PERSONAL)
tables("Rally", RALLY)
write_csv("DragonGDSCSV", DRAGON, [
    [1, "DragonSlayer.BossName1", "4_3_20000:6_3_15000:3_2_8000", 10, 20, 30, 600, 20, 70, 600, 20, 1, "2", "10007",
     "4", "20001", "5", 0, "5:10007:20001", 100, 10, 5, 300, 10],
])
