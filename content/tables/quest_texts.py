"""The names, objectives, descriptions and categories of the quests."""
# reads: tables/_questbook.py
from bake import write_yaml
from _questbook import QUESTS


def strings():
    texts = {}
    for family, field in (("questName", "name"), ("questObjectives", "objective"), ("questDesc", "description"),
                          ("questCategory", "category")):
        texts[family] = {f"q{quest.id}": getattr(quest, field) for quest in QUESTS}
    return texts


write_yaml("strings/quest_texts.yaml", strings())
