"""The bosses that an alliance finds on its campaign maps: the name, the portrait, the army that all members wear
down together, and the item that each attacker and the one who fells it receive."""
from tables import write_csv

COLUMNS = "bossID name headIcon icon level unitID unitNum damage badRewards goodRewards".split()
# id, level, troop type, troop count, the attackers' reward, the feller's reward
BOSSES = [
    (1, 5, 4, 24000, 10005, 10006),
    (2, 8, 5, 36000, 10006, 10007),
    (3, 12, 6, 52000, 10007, 20001),
]

write_csv("allianceBoss", COLUMNS, [
    [id, f"Allianceboss.Name{id}", f"allianceBoss_{id}", f"allianceBoss_{id}", level, unit, count, count * 2, bad,
     good] for id, level, unit, count, bad, good in BOSSES
])
