"""The quest table, and the orders in which the realm shows its quests to a player."""
from _questbook import QUESTS, RECOMMENDED, STARTERS, row


def sections(race):
    return {"questlist": {f"q{quest.id}": row(quest) for quest in QUESTS},
            "questOrders": {"display": [quest.id for quest in STARTERS], "recommended": RECOMMENDED}}
