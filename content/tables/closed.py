"""The tables of features that the realm does not run: well-formed, and without rows.

The client waits for several of them at start-up. A feature that gains data takes its tables out of here.
"""
from tables import write_csv

BOSS_CONFIG = "Boss_Type Boss_Name Boss_Time Call_Item Call_Reward Boss_marchLimit Boss_GenerateRadius Daily_limit"
BOSS_LEVEL = "Boss_Level LvUp_Num Boss_Unit Boss_Buff Show_Reward"

# The leading columns of each.
CSV_TABLES = {
    "knightSkillCSV": "skillType",
    "allianceBoss": "bossID name headIcon icon level unitID unitNum damage badRewards goodRewards",
    "DragonGDSCSV": "Id boss_name boss_unit",
    "PersonalBossConfigGDSCSV": f"PB_Id {BOSS_CONFIG}",
    "PersonalBossLevelGDSCSV": f"PB_Id {BOSS_LEVEL}",
    "RallyBossConfigGDSCSV": f"RB_Id {BOSS_CONFIG}",
    "RallyBossLevelGDSCSV": f"RB_Id {BOSS_LEVEL}",
}

for name, columns in CSV_TABLES.items():
    write_csv(name, columns.split())
