"""The normal, elite and epic campaigns' trees, which the client builds its chapters from and the realm judges by,
the time-period chapter's tree, which the realm hands out while it runs, and the names of their chapters, maps,
levels and foes, and the words of their stories."""
# reads: tables/_campaign.py
from _campaign import (CHAPTER_STORIES, GROUP_NAMES, KINDS, LEVEL_STORY, NORMAL, PERIOD_CHAPTER, PERIOD_STORY,
                       PERIOD_TABLE, build, build_period)
from bake import write_yaml
from tables import write_table

CHAPTERS = ["The Burning Border", "Bandits of the Fen", "The Iron Pass", "Siege of Greywater", "The Drowned Crown",
            "Ashes of the Old King"]
MAPS = ["Outskirts", "Low Road", "Watch Hills", "Old Mill", "Black Ford"]
PLACES = ["Camp", "Watchtower", "Bridge", "Palisade", "Ruins", "Crossroads", "Barrow", "Chapel", "Granary", "Quarry"]
HOLDERS = ["Bandit", "Raider", "Deserter", "Outlaw", "Marauder", "Cutthroat"]
BOSSES = ["Captain", "Warlord", "Hedge Witch", "Hill Giant", "Black Knight"]
FOES = ["Bandit Chief", "Raider Captain", "Warband Leader", "Swamp Witch", "Hill Giant"]

# The words of each chapter's story, line by line, as its speakers in _campaign.py say them.
CHAPTER_WORDS = {
    1: ["My lord! Smoke on the border. Raiders have fired the farms along the river.",
        "How many of them?",
        "A warband, no more. But they grow bolder every night.",
        "The garrison is saddled. Give the word and we ride.",
        "Then ride. We take the border back, farm by farm."],
    2: ["The raiders fled into the fen. The bandits there hide them for a share of the loot.",
        "The fen is their home. Can we follow them in?",
        "I know the dry paths. Most of them.",
        "Most of them will do. Lead on."],
    3: ["Deserters of the old king's army hold the pass. They toll every cart that climbs it.",
        "Our forges need the iron that comes over that pass. Without it we arm no one.",
        "Then the pass is ours before the snows."],
    4: ["Greywater's walls still stand, but a warlord's camp rings the town. We eat our horses now.",
        "Hold the gates a little longer. We break the ring from outside.",
        "Their siege engines are old timber. Fire will finish them.",
        "Bring the torches. Greywater will not fall while we live."],
    5: ["You seek the crown beneath the lake? It was drowned for a reason, little ruler.",
        "Then tell me the reason.",
        "Whoever wears it commands the dead who guard it. Come and take it, if you dare.",
        "My lord... the water is moving."],
    6: ["The old king's banners fly again over the ash fields.",
        "The old king is forty years dead.",
        "Dead, and still I rule. Kneel, and your people may keep their homes.",
        "My people kneel to no ghost. Sound the horns!"],
}
PERIOD_WORDS = ["The harvest is in. Why are the bells ringing?",
                "Raiders, my lord! They fell on the granaries at first light.",
                "If they carry off the grain, the city will starve before the snow.",
                "They have only until the frost to take it. So do we.",
                "Your grain, your gold, your winter. All mine, until the frost.",
                "Then the frost will find you in chains. To the fields!"]
ANSWERS = ["Drive them out before they dig in.", "Good. We march at dawn.", "Then they will not hold it for long.",
           "Send word to the captain. We attack."]
PERIOD_MAPS = ["The Barley Fields", "The Mill Road", "The Raiders' Camp"]
PERIOD_LEVELS = [["Burning Stook", "Trampled Rows", "Granary Gate", "Threshing Floor", "Raider Warden"],
                 ["Mill Weir", "Cart Track", "Miller's Yard", "Flour Store", "Raider Captain"],
                 ["Smoke Ridge", "Stolen Carts", "Loot Piles", "Camp Palisade", "Gorm's Tent"]]
assert [len(words) for words in CHAPTER_WORDS.values()] == [len(lines) for lines in CHAPTER_STORIES.values()]
assert len(PERIOD_WORDS) == len(PERIOD_STORY)

titles, foes, stories, descriptions = {}, {}, {}, {}
period_texts = {"Dialog": {}, "lvlDesc": {}, "lvlName": {}}
trees = {kind_id: build(kind_id) for kind_id in KINDS}
for kind_id, tree in trees.items():
    write_table(KINDS[kind_id].table, tree)
tree = trees[NORMAL]
for group, name in GROUP_NAMES.items():
    titles[f"g_{group}"] = name
for chapter_key, chapter in tree["chapters"].items():
    chapter_id = int(chapter_key)
    titles[f"c_{chapter_id}"] = CHAPTERS[(chapter_id - 1) % len(CHAPTERS)]
    for step, words in enumerate(CHAPTER_WORDS[chapter_id], 1):
        stories[f"c_{chapter_id}_info_{step}"] = words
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
            # The elite and epic levels of the same place share these words, so they name no number of troops.
            descriptions[f"l_{level_id}"] = (f"The {foes[f'l_{level_id}'].lower()}'s band holds the "
                                             f"{titles[f'l_{level_id}'].lower()}.")
            if "narrative" in level:
                stories[f"l_{level_id}_info_1"] = (f"{foes[f'l_{level_id}']}s hold the {titles[f'l_{level_id}'].lower()}, "
                                                   "my lord. I counted their fires last night.")
                stories[f"l_{level_id}_info_2"] = ANSWERS[(chapter_id + number) % len(ANSWERS)]
                assert len(LEVEL_STORY) == 2
period = build_period()
write_table(PERIOD_TABLE, period)
titles[f"c_{PERIOD_CHAPTER}"] = "The Harvest Raid"
for number, (map_key, campaign_map) in enumerate(period["chapters"][str(PERIOD_CHAPTER)]["maps"].items()):
    titles[f"m_{campaign_map['attributes']['id']}"] = PERIOD_MAPS[number]
    for position, level in enumerate(campaign_map["levels"].values(), 1):
        name = PERIOD_LEVELS[number][position - 1]
        period_texts["lvlName"][f"{number + 1}_{position}"] = name
        titles[f"l_{level['id']}"] = name
        foes[f"l_{level['id']}"] = "Raider Chief" if level["type"] == "boss" else "Raider"
        descriptions[f"l_{level['id']}"] = f"Raiders hold the {name.lower()} with {sum(level['units'].values())} troops."
for step, words in enumerate(PERIOD_WORDS, 1):
    period_texts["Dialog"][str(step)] = words
period_texts["lvlDesc"] = {"1": "The raiders' chief guards the loot of the fields. He gives it up only while it lasts.",
                           "2": "Raiders load carts with the city's grain. Stop them before the frost."}
write_yaml("strings/pve_names.yaml", {"pve_title": titles, "pve_kname": foes, "pve_narr": stories,
                                     "pve_desc": descriptions,
                                     "PveTimePeriod": {f"{kind}{key}": text for kind, texts in period_texts.items()
                                                       for key, text in texts.items()}})
