"""The campaign's trees, grown from a few curves: how many maps and levels each chapter has, how strong its enemies are
and what they give. The client and the realm both read the tables that campaign.py writes from here.

Ids nest in thousands: a map is its chapter times 1000 plus its number, a level its map times 1000 plus its number.
"""

NORMAL, ELITE, EPIC = 0, 1, 3


class Kind:
    def __init__(self, table, chapters, groups, strength, energy, keys, key_gems, first_might):
        self.table = table
        self.chapters = chapters  # how many maps each chapter has
        self.groups = groups  # chapter id -> group, in the order in which groups are listed
        self.strength = strength  # enemies grow by this factor a level
        self.energy = energy  # (an ordinary level, a boss)
        self.keys = keys  # keys that a map needs before the next one opens, by the map's order in the campaign
        self.key_gems = key_gems  # gems for a missing key
        self.first_might = first_might


KINDS = {
    # A new ruler wins the first chapter with the army of his first hour, a few hundred troops of the first tier
    # chosen with some care; the second chapter's foes are of the next tier and wait for a grown army.
    NORMAL: Kind("d_pve", [3, 3, 4, 4, 5, 5], {1: 1, 2: 1, 3: 1, 4: 2, 5: 2, 6: 2}, 1.08, (1, 2), (2, 3, 4, 5), 10, 30),
    ELITE: Kind("d_elite_pve", [3, 3, 4], {1: 1, 2: 1, 3: 1}, 1.2, (2, 3), (3, 4, 5), 0, 400),
    EPIC: Kind("d_epic_pve", [3, 3, 4], {1: 1, 2: 1, 3: 1}, 1.22, (3, 4), (4, 5), 0, 1500),
}
GROUP_NAMES = {1: "The Border Marches", 2: "The Sunken Kingdom"}

# The enemy's troops: foot, archers and horse, by tier; the realm's troop table gives their figures.
ENEMY_TROOPS = [(2, 13, 3), (4, 6, 7), (5, 10, 8), (11, 12, 16)]
TROOP_MIGHT = {2: 2, 13: 2, 3: 2, 4: 4, 6: 4, 7: 4, 5: 8, 10: 8, 8: 8, 11: 14, 12: 14, 16: 14}
ICONS = ["pve_level_camp", "pve_level_tower", "pve_level_bridge", "pve_level_fort", "pve_level_ruin"]
BOSS_ICON = "pve_level_keep"
PORTRAITS = ["pve_foe_bandit", "pve_foe_raider", "pve_foe_warlord", "pve_foe_witch", "pve_foe_giant"]
BACKGROUNDS = ["pve_map_meadow", "pve_map_forest", "pve_map_hills", "pve_map_marsh", "pve_map_snow"]
KEY_FRAGMENT = {NORMAL: 381, ELITE: 383, EPIC: 385}
POTION = {NORMAL: 7001, ELITE: 7011, EPIC: 7013}  # a boss leaves a draught of its campaign's energy
TREASURE_MAP = 3201
# Fragments of the past for the museum's exchanges: each ordinary level may turn up one besides its prize, the levels
# taking the eight in turn.
MUSEUM_FRAGMENTS = [20410, 20411, 20412, 20413, 20414, 20415, 20416, 20417]


def drops(kind_id):
    """What the ordinary levels of a campaign drop in turn: its own draught and key fragment, and a treasure map."""
    return [POTION[kind_id], KEY_FRAGMENT[kind_id], TREASURE_MAP]


# The people of the stories: a portrait, which the game downloads when it is first shown, and the key of a name.
RULER = ("p", "story_ruler", "Story.Name.Ruler")
SCOUT = ("n", "story_scout", "Story.Name.Scout")
CAPTAIN = ("n", "story_captain", "Story.Name.Captain")
REEVE = ("n", "story_reeve", "Story.Name.Reeve")
RAIDER = ("n", "story_raider", "Story.Name.Raider")
WARDEN = ("n", "story_warden", "Story.Name.Warden")
WITCH = ("n", "story_witch", "Story.Name.Witch")
KING = ("n", "story_king", "Story.Name.King")
PEOPLE = [RULER, SCOUT, CAPTAIN, REEVE, RAIDER, WARDEN, WITCH, KING]

# Who speaks each line of a chapter's story, told when the chapter is first opened; campaign.py holds the words.
CHAPTER_STORIES = {
    1: [SCOUT, RULER, SCOUT, CAPTAIN, RULER],
    2: [CAPTAIN, RULER, SCOUT, RULER],
    3: [SCOUT, CAPTAIN, RULER],
    4: [WARDEN, RULER, CAPTAIN, RULER],
    5: [WITCH, RULER, WITCH, SCOUT],
    6: [CAPTAIN, RULER, KING, RULER],
}
# The first level of every map tells of its foes before the march.
LEVEL_STORY = [SCOUT, RULER]


def narrative(speakers, text_ids=False):
    """The lines of a story: step ids count from 1. Time-period stories name their texts by number."""
    lines = {}
    for step, (side, icon, name) in enumerate(speakers, 1):
        line = {"id": step, "type": side, "icon": icon, "t": name}
        if text_ids:
            line["dialogId"] = step
        lines[f"a{step - 1}"] = line
    return lines


def levels_of(chapter, number):
    """Six levels in the first chapter, then six to ten by a gentle wave."""
    return 6 if chapter == 1 else 6 + (chapter * 3 + number) % 5


def path_point(index, count):
    """Markers climb the map in a zigzag from bottom left to top right; a marker is 150 x 120 on a 640 x 760 page.

    Each level stands at least 90 across from the one before it, so the pointer that hangs over the level to play next
    never covers the padlock of the level after it, however many levels the map has; and the last stays left of the
    key counter in the page's top right corner, which would hide the pointer over it."""
    t = index / max(1, count - 1)
    return round(20 + 245 * t + 140 * (index % 2)), round(575 - 455 * t)


def troops_for(might, tier):
    """Enemy troops whose might adds up to `might`: half foot, a third archers, the rest horse."""
    foot, archers, horse = ENEMY_TROOPS[min(tier, len(ENEMY_TROOPS) - 1)]
    shares = {foot: 0.5, archers: 1 / 3, horse: 1 / 6}
    return {f"u{unit}": max(1, round(might * share / TROOP_MIGHT[unit])) for unit, share in shares.items()}


def build(kind_id):
    kind = KINDS[kind_id]
    ordinary = drops(kind_id)
    chapters = {}
    order = 0
    map_order = 0
    for chapter, maps in enumerate(kind.chapters, 1):
        chapter_maps = {}
        for number in range(1, maps + 1):
            map_id = chapter * 1000 + number
            count = levels_of(chapter, number)
            level_nodes = {}
            for position in range(1, count + 1):
                level_id = map_id * 1000 + position
                boss = position == count
                might = round(kind.first_might * kind.strength ** order * (2.2 if boss else 1))
                tier = order // 18
                x, y = path_point(position - 1, count)
                node = {
                    "id": level_id,
                    "type": "boss" if boss else "normal",
                    "icon": BOSS_ICON if boss else ICONS[(order + chapter) % len(ICONS)],
                    "klv": str(1 + order // 2),
                    "npc_might": might,
                    "kicon": PORTRAITS[(chapter + number + (4 if boss else 0)) % len(PORTRAITS)],
                    "energy": kind.energy[1 if boss else 0],
                    "reward": {name: round(might * share) for name, share in
                               (("gold", 3), ("food", 6), ("wood", 5), ("stone", 3), ("ore", 2))},
                    "kXp": round(might / 4),
                    "showDropItem": KEY_FRAGMENT[kind_id] if boss else ordinary[order % len(ordinary)],
                    "showDropItems": {f"a{i}": item for i, item in
                                      enumerate([KEY_FRAGMENT[kind_id], POTION[kind_id]] if boss else
                                                [ordinary[order % len(ordinary)],
                                                 MUSEUM_FRAGMENTS[order % len(MUSEUM_FRAGMENTS)]])},
                    "distance": 2 + position,
                    "location": position,
                    "repeatable": "1",
                    "x": x,
                    "y": y,
                    "units": troops_for(might, tier),
                }
                if boss:
                    node["npc_life"] = sum(node["units"].values())
                if position == 1 and kind_id == NORMAL:
                    node["narrative"] = narrative(LEVEL_STORY)
                if kind_id == NORMAL and level_id == HERO_LEVEL:
                    node.update(HERO)
                level_nodes[str(level_id)] = node
                order += 1
            attributes = {"id": map_id, "backgd": BACKGROUNDS[(chapter + number) % len(BACKGROUNDS)],
                          "mpath": "pve_map_path", "abx": 40, "aby": 130}
            if not (chapter == len(kind.chapters) and number == maps):
                keys = kind.keys[min(map_order, len(kind.keys) - 1)]
                attributes["unlock_nextlv_keys"] = keys
                if kind.key_gems:
                    attributes["unlock_nextmap_gem"] = keys * kind.key_gems
            chapter_maps[str(number)] = {"attributes": attributes, "levels": level_nodes}
            map_order += 1
        chapters[str(chapter)] = {
            "attributes": {"id": chapter, "group": kind.groups[chapter],
                           **({"narrative": narrative(CHAPTER_STORIES[chapter])} if kind_id == NORMAL else {})},
            "maps": chapter_maps}
    group_sort = {f"a{i}": group for i, group in enumerate(dict.fromkeys(kind.groups.values()))}
    return {"chapters": chapters, "group_sort": group_sort}


# A hero of the Hero's arms fights on one level of the first chapter, shown with two of his arms and a draught; his
# time has no end here.
HERO_LEVEL = 1003001
HERO = {"comboDisplayHero": {"a0": "1_1_1"}, "comboDisplayItem": {"a0": 7001}, "comboGear": {"a0": 11034, "a1": 12034},
        "startTime": 0, "endTime": 4102444800}


# The time-period chapter: one chapter that the realm opens for part of each week. Its maps open without keys, and
# the chest of a map is claimed as the next one opens.
PERIOD = 2
PERIOD_TABLE = "d_period_pve"
PERIOD_CHAPTER = 1001
PERIOD_MAPS = 3
PERIOD_LEVELS = 5
PERIOD_MIGHT = 300
PERIOD_MAP_REWARDS = {1: (10005, 2), 2: (10007, 1)}  # map number -> (item, count)
PERIOD_BOSS_DROPS = [(7001, 1, 3), (3201, 1, 2)]  # (item, count, how often it can drop in one period)
PERIOD_PORTRAITS = ["pve_foe_raider", "pve_foe_bandit", "pve_foe_warlord"]
# Who speaks each line of the chapter's story: the ruler, the reeve of the granaries and the raiders' chief.
PERIOD_STORY = [RULER, REEVE, REEVE, RULER, RAIDER, RULER]


def build_period():
    maps = {}
    order = 0
    for number in range(1, PERIOD_MAPS + 1):
        map_id = PERIOD_CHAPTER * 1000 + number
        levels = {}
        for position in range(1, PERIOD_LEVELS + 1):
            level_id = map_id * 1000 + position
            boss = position == PERIOD_LEVELS
            might = round(PERIOD_MIGHT * 1.25 ** order * (2 if boss else 1))
            x, y = path_point(position - 1, PERIOD_LEVELS)
            node = {
                "id": level_id,
                "type": "boss" if boss else "normal",
                "icon": BOSS_ICON if boss else ICONS[(order + 2) % len(ICONS)],
                "klv": str(3 + order),
                "npc_might": might,
                "kicon": PERIOD_PORTRAITS[(number + position) % len(PERIOD_PORTRAITS)],
                "knameId": f"PveTimePeriod.lvlName{number}_{position}",
                "ldescId": str(1 if boss else 2),
                "energy": 2 if boss else 1,
                "reward": {name: round(might * share) for name, share in
                           (("gold", 4), ("food", 8), ("wood", 6), ("stone", 4), ("ore", 3))},
                "kXp": round(might / 3),
                "showDropItems": {f"a{i}": item for i, (item, _, _) in enumerate(PERIOD_BOSS_DROPS)} if boss else
                {"a0": 7001},
                "distance": 2 + position,
                "location": position,
                "repeatable": "1",
                "x": x,
                "y": y,
                "units": troops_for(might, min(3, order // 5)),
            }
            if boss:
                node["npc_life"] = sum(node["units"].values())
                node["showDropItem"] = {f"a{i}": {"itemId": item, "count": count, "limit": limit}
                                        for i, (item, count, limit) in enumerate(PERIOD_BOSS_DROPS)}
            else:
                node["showDropItem"] = 7001
            levels[str(level_id)] = node
            order += 1
        attributes = {"id": map_id, "backgd": BACKGROUNDS[(number + 2) % len(BACKGROUNDS)], "mpath": "pve_map_path",
                      "abx": 40, "aby": 130}
        if number in PERIOD_MAP_REWARDS:
            attributes["map_reward_id"], attributes["map_reward_count"] = PERIOD_MAP_REWARDS[number]
        maps[str(number)] = {"attributes": attributes, "levels": levels}
    chapter = {"attributes": {"id": PERIOD_CHAPTER, "group": 0, "narrative": narrative(PERIOD_STORY, text_ids=True)},
               "maps": maps}
    return {"chapters": {str(PERIOD_CHAPTER): chapter}}
