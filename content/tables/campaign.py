"""The normal, elite and epic campaigns' trees, which the client builds its chapters from and the realm judges by,
and the names of their chapters, maps, levels and foes."""
# reads: tables/_campaign.py
from _campaign import GROUP_NAMES, KINDS, NORMAL, build
from bake import write_yaml
from tables import write_table

CHAPTERS = ["The Burning Border", "Bandits of the Fen", "The Iron Pass", "Siege of Greywater", "The Drowned Crown",
            "Ashes of the Old King"]
MAPS = ["Outskirts", "Low Road", "Watch Hills", "Old Mill", "Black Ford"]
PLACES = ["Camp", "Watchtower", "Bridge", "Palisade", "Ruins", "Crossroads", "Barrow", "Chapel", "Granary", "Quarry"]
HOLDERS = ["Bandit", "Raider", "Deserter", "Outlaw", "Marauder", "Cutthroat"]
BOSSES = ["Captain", "Warlord", "Hedge Witch", "Hill Giant", "Black Knight"]
FOES = ["Bandit Chief", "Raider Captain", "Warband Leader", "Swamp Witch", "Hill Giant"]

titles, foes, stories, descriptions = {}, {}, {}, {}
trees = {kind_id: build(kind_id) for kind_id in KINDS}
for kind_id, tree in trees.items():
    write_table(KINDS[kind_id].table, tree)
tree = trees[NORMAL]
for group, name in GROUP_NAMES.items():
    titles[f"g_{group}"] = name
for chapter_key, chapter in tree["chapters"].items():
    chapter_id = int(chapter_key)
    titles[f"c_{chapter_id}"] = CHAPTERS[(chapter_id - 1) % len(CHAPTERS)]
    stories[f"c_{chapter_id}_info_1"] = (f"Word comes from the frontier: {CHAPTERS[(chapter_id - 1) % len(CHAPTERS)]}. "
                                         "Gather your troops, my lord, and ride out.")
    for number, (map_key, campaign_map) in enumerate(chapter["maps"].items()):
        map_id = campaign_map["attributes"]["id"]
        titles[f"m_{map_id}"] = MAPS[number % len(MAPS)]
        levels = list(campaign_map["levels"].values())
        for position, level in enumerate(levels):
            level_id = level["id"]
            if level["type"] == "boss":
                titles[f"l_{level_id}"] = f"{MAPS[number % len(MAPS)]} Keep"
                foes[f"l_{level_id}"] = BOSSES[(chapter_id + number) % len(BOSSES)]
            else:
                place = PLACES[(position + number * 3 + chapter_id) % len(PLACES)]
                titles[f"l_{level_id}"] = f"{HOLDERS[(position + chapter_id) % len(HOLDERS)]} {place}"
                foes[f"l_{level_id}"] = FOES[(position + number) % len(FOES)]
            descriptions[f"l_{level_id}"] = (f"The {foes[f'l_{level_id}'].lower()} holds the "
                                             f"{titles[f'l_{level_id}'].lower()} with {sum(level['units'].values())} "
                                             "troops.")
            if "narrative" in level:
                stories[f"l_{level_id}_info_1"] = (f"Scouts report {foes[f'l_{level_id}'].lower()}s holding the "
                                                   f"{titles[f'l_{level_id}'].lower()}. Drive them out.")
write_yaml("strings/pve_names.yaml", {"pve_title": titles, "pve_kname": foes, "pve_narr": stories,
                                     "pve_desc": descriptions})
