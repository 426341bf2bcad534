"""The quest table, the orders in which the realm shows its quests to a player, and the achievements they earn."""
from _questbook import ACHIEVEMENTS, QUESTS, RECOMMENDED, STARTERS, row


def sections(race):
    return {"questlist": {f"q{quest.id}": row(quest) for quest in QUESTS},
            "questOrders": {"display": [quest.id for quest in STARTERS], "recommended": RECOMMENDED},
            "gameCenter": {"questArchiveIds": dict(ACHIEVEMENTS)}}
