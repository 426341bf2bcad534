"""Every item of the game: its row in the item table, its texts, its picture and its place in the shop.

The client reads only "category" and "price" of a row. The other keys are the rule that the realm applies.
"""
from dataclasses import dataclass

import gearkinds
import jewelkinds
import knightskills
import mountkinds
import skins

GENERAL, SPEED, COMBAT, PRODUCT, CHEST, PIECE, MYSTERY, LEVEL_CHEST, BUILDING, STONE, JEWEL, CRYSTAL, SKILL_BOOK, CUSTOM = (
    1, 2, 3, 4, 5, 8, 9, 10, 12, 16, 17, 18, 19, 22)
HOUR, DAY = 3600, 86400


@dataclass
class Item:
    name: str
    description: str
    icon: dict
    row: dict


ITEMS = {}


def item(id, category, price, name, description, icon, shop=True, **rule):
    assert id not in ITEMS, f"item {id} is listed twice"
    ITEMS[id] = Item(name, description, icon, {"category": category, "price": price, "shop": int(shop), **rule})


def icon(glyph, backing, palette="gold", **more):
    return {"glyph": glyph, "backing": backing, "palette": palette, **{k: v for k, v in more.items() if v}}


def in_units(seconds):
    for length, unit in ((DAY, "day"), (HOUR, "hour"), (60, "minute")):
        if seconds >= 2 * length or seconds == length != DAY:
            return seconds / length, unit
    raise ValueError(f"{seconds} seconds are too few to name")


def span(seconds):
    count, unit = in_units(seconds)
    return f"{count:g} {unit}{'s' * (count != 1)}"


def tag(seconds):
    count, unit = in_units(seconds)
    if unit == "hour" and count != int(count):
        # Part of an hour follows in minutes, as "2h30": a decimal point would read wrong in half the languages.
        return f"{int(count)}h{round((count - int(count)) * 60):02}"
    return f"{count:g}{unit[0]}"


def french_tag(seconds):
    count, unit = in_units(seconds)
    if unit == "hour" and count != int(count):
        return f"{int(count)} h {round((count - int(count)) * 60):02}"
    return f"{count:g} {dict(day='j', hour='h', minute='min')[unit]}"


# The captions that the game writes over icons in the player's language, by key: each in English and in French.
CAPTIONS = {}


def caption_of(seconds):
    """The caption of an icon that names a length of time, as "7d" in English and "7 j" in French."""
    key = f"IconCaption.s{seconds}"
    CAPTIONS[key] = (tag(seconds), french_tag(seconds))
    return key


def short(amount):
    return f"{amount / 1e6:g}M" if amount >= 1e6 else f"{amount / 1e3:g}k" if amount >= 1e3 else str(amount)


def hourglasses():
    kinds = ((1, 1, 1, "Page's"), (2, 15, 5, "Squire's"), (3, 60, 10, "Knight's"), (4, 150, 20, "Baron's"),
             (5, 480, 50, "Earl's"), (6, 900, 80, "Duke's"), (7, 1440, 120, "Sovereign's"), (97, 4320, 330, "Sage's"),
             (98, 10080, 720, "Oracle's"), (99, 144000, 9000, "Eternal"))
    for id, minutes, price, owner in kinds:
        seconds = minutes * 60
        look = icon("hourglass" if id < 97 else "sands-of-time", "blue" if id < 97 else "purple",
                    "bronze" if id < 3 else "silver" if id < 5 else "gold", caption=caption_of(seconds))
        item(id, SPEED, price, f"{owner} Hourglass", f"Takes {span(seconds)} off a construction, research, training or march.",
             look, minutes=minutes)
    for id, percent, price, name in ((96, 25, 20, "Swift Spurs"), (95, 50, 45, "Winged Spurs")):
        item(id, SPEED, price, name, f"Takes {percent}% off the time left of a march on a world boss.",
             icon("wingfoot", "teal", "gold" if id == 95 else "silver", text=f"{percent}%"), percent=percent)
    salves = ((1, 1, "Herb Poultice"), (15, 5, "Soothing Salve"), (60, 10, "Healer's Tonic"), (480, 50, "Mending Draught"),
              (1440, 120, "Restoring Elixir"), (4320, 330, "Saint's Balm"), (10080, 720, "Water of Life"))
    for id, (minutes, price, name) in enumerate(salves, 71):
        item(id, SPEED, price, name, f"Takes {span(minutes * 60)} off the treatment of wounded troops.",
             icon("health-potion", "green", "cream" if id < 74 else "gold", caption=caption_of(minutes * 60)), minutes=minutes)


def production():
    goods = ((0, "Gold", "two-coins", "gold", "Tax Charter"), (1, "Food", "wheat", "gold", "Harvest Blessing"),
             (2, "Lumber", "wood-pile", "wood", "Forester's Edict"), (3, "Stone", "stone-pile", "stone", "Mason's Edict"),
             (4, "Iron", "metal-bar", "steel", "Smelter's Edict"))
    sizes = ((5, 10_000, 10, "Cart"), (6, 60_000, 55, "Wagon"), (7, 120_000, 95, "Caravan"))
    for resource, name, glyph, palette, boost in goods:
        for step, seconds, price, grade in ((3, 8 * HOUR, 5, "Lesser "), (1, DAY, 10, ""), (2, 7 * DAY, 50, "Greater ")):
            item(100 + 10 * resource + step, PRODUCT, price, grade + boost,
                 f"Raises your {name.lower()} production for {span(seconds)}.",
                 icon(glyph, "green", palette, caption=caption_of(seconds), badge="upgrade"), seconds=seconds)
        for step, amount, price, load in ((1, 1_000, 2, "Sack"), *sizes):
            item(1000 + 10 * resource + step, PRODUCT, price, f"{load} of {name}",
                 f"Adds {amount:,} {name.lower()} to this city.",
                 icon(glyph, "dark" if resource == 2 else "brown", palette, text=short(amount)), shop=step > 1,
                 resource=resource, amount=amount)
    for first, resource, name, glyph, palette, city in ((1075, 7, "Pearls", "oyster-pearl", "white", "Reedmere"),
                                                         (1084, 8, "Auralite", "crystal-cluster", "pink", "Hollowpeaks")):
        for id, (amount, price, load) in enumerate(((500, 20, "Pouch"), (3_000, 110, "Casket"), (6_000, 190, "Coffer")), first):
            item(id, PRODUCT, price, f"{load} of {name}", f"Adds {amount:,} {name.lower()} to {city}.",
                 icon(glyph, "teal", palette, text=short(amount)), resource=resource, amount=amount)
    for id, (people, price, name) in enumerate(((1_000, 50, "Market Day"), (5_000, 200, "Harvest Fair"),
                                                (10_000, 350, "Royal Festival"), (50_000, 1500, "Great Jubilee")), 351):
        item(id, PRODUCT, price, name, f"Draws up to {people:,} settlers, as far as there is room.",
             icon("village", "orange", "cream", text=short(people)), people=people)
    item(355, PRODUCT, 100, "Minstrel's Song", "Fills every house in this city at once.",
         icon("lyre", "orange"))


def boosts():
    sides = (("Fury", "Raises your troops' attack", "broadsword", "red",
              {261: (20, DAY), 262: (20, 7 * DAY), 263: (50, DAY), 264: (50, 7 * DAY), 281: (100, HOUR), 282: (200, HOUR)}, 291),
             ("Bulwark", "Raises your troops' defence", "checked-shield", "blue",
              {271: (20, DAY), 272: (20, 7 * DAY), 273: (50, DAY), 274: (50, 7 * DAY), 301: (100, HOUR), 302: (200, HOUR)}, 311),
             ("Dread", "Weakens your enemies' attack", "shattered-sword", "purple",
              {268: (50, DAY), 269: (50, 7 * DAY), 283: (100, HOUR), 284: (200, HOUR)}, 292),
             ("Ruin", "Weakens your enemies' defence", "cracked-shield", "purple",
              {278: (50, DAY), 279: (50, 7 * DAY), 303: (100, HOUR), 304: (200, HOUR)}, 312))
    grades = {20: ("Charm", 10, "bronze"), 50: ("Rune", 40, "silver"), 100: ("Sigil", 60, "gold"), 200: ("Relic", 150, "gem")}
    for name, effect, glyph, backing, timed, lasting in sides:
        for id, (percent, seconds) in timed.items():
            grade, price, palette = grades[percent]
            week = seconds > DAY
            item(id, COMBAT, price * (6 if week else 1), f"{'Lasting ' * week}{grade} of {name}",
                 f"{effect} by {percent}% for {span(seconds)}.",
                 icon(glyph, backing, palette, text=f"{percent}%", badge=week and "hourglass"), percent=percent, seconds=seconds)
        item(lasting, COMBAT, 500, f"Oath of {name}", f"{effect} by 1%, for good.",
             icon(glyph, "gold", "cream", text="1%", badge="infinity"), percent=1)
    for first, percent, host in ((2011, 50, "Company"), (2014, 100, "Regiment"), (2025, 150, "Brigade"),
                                 (2017, 200, "Legion"), (2028, 250, "Host"), (2031, 300, "Realm")):
        for id, (seconds, factor, sign, glyph) in enumerate(((HOUR, 1, "Pennant", "flying-flag"), (8 * HOUR, 4, "Banner", "knight-banner"),
                                                             (DAY, 9, "Standard", "vertical-banner")), first):
            item(id, COMBAT, percent * 2 // 5 * factor, f"{sign} of the {host}",
                 f"Marches can hold {percent}% more troops for {span(seconds)}.", icon(glyph, "red", text=f"{percent}%"),
                 shop=percent <= 100, percent=percent, seconds=seconds)
    for first, percent, metal in ((1511, 50, "Silver"), (1521, 100, "Gold")):
        lengths = ((HOUR, 10, "Sprig"), (8 * HOUR, 40, "Garland"), (DAY, 90, "Wreath"), (3 * DAY, 240, "Circlet"), (7 * DAY, 500, "Crown"))
        for id, (seconds, price, form) in enumerate(lengths, first):
            item(id, COMBAT, price * percent // 50, f"{metal} Laurel {form}", f"Battles bring {percent}% more glory for {span(seconds)}.",
                 icon("laurel-crown", "green", metal.lower(), caption=caption_of(seconds)), shop=seconds in (HOUR, DAY), percent=percent, seconds=seconds)
    for id, (seconds, price, name) in enumerate(((8 * HOUR, 15, "Iron"), (DAY, 35, "Steel"), (3 * DAY, 90, "Silver"), (7 * DAY, 180, "Royal")), 951):
        item(id, GENERAL, price, f"{name} Vault Seal", f"Keeps your castar safe from raiders for {span(seconds)}.",
             icon("padlock", "teal", caption=caption_of(seconds)), seconds=seconds)
    for id, seconds, price, name in ((901, 12 * HOUR, 30, "Dove of Peace"), (902, 8 * HOUR, 20, "Herald's Dove"),
                                     (903, 3 * DAY, 150, "Dove of Truce"), (904, 7 * DAY, 320, "Dove of Accord")):
        item(id, COMBAT, price, name, f"Nobody can attack or scout your cities for {span(seconds)}.",
             icon("peace-dove", "blue", "white", caption=caption_of(seconds)), shop=id != 902, seconds=seconds)
    item(931, COMBAT, 30, "Cloak of Mist", "Hides your cities from scouts for 24 hours. Bought at the watchtower.",
         icon("cloak", "grey", "silver"), shop=False, bag=0, seconds=DAY)


def troops():
    for id, unit, count, price, name, kind, glyph in (
            (50201, 1, 100, 15, "Porters' Levy", "Porters", "knapsack"),
            (50202, 2, 100, 25, "Village Levy", "Militia", "pitchfork"),
            (50203, 2, 1000, 220, "County Levy", "Militia", "rally-the-troops")):
        item(id, COMBAT, price, name, f"Adds {count:,} {kind} to this city.",
             icon(glyph, "orange", "cream", text=short(count)), troop=unit, amount=count)
    item(50252, COMBAT, 30, "Siegewright's Kit", "Adds 50 basic defences to this city's wall.",
         icon("stone-wall", "orange", "stone", text="50"), shop=False, troop=52, amount=50)
    item(521, COMBAT, 20, "Call to Arms", "Brings 50 Militia to this city.", icon("hunting-horn", "orange"), troop=2, amount=50)


def treasures():
    for first, key, what, glyph, palette, amounts in (
            (2101, "gems", "gems", "cut-diamond", "gem", (10, 50, 100)),
            (2111, "worldGems", "gems that stay in this world", "emerald", "green", (10, 50)),
            (2121, "castar", "castar", "crown-coin", "silver", (50, 250, 1000))):
        label = {"gems": "Gems", "worldGems": "World Gems", "castar": "Castar"}[key]
        for id, (amount, load) in enumerate(zip(amounts, ("Pouch", "Purse", "Casket")), first):
            item(id, GENERAL, amount, f"{load} of {label}", f"Holds {amount:,} {what}.",
                 icon(glyph, "purple", palette, text=short(amount)), shop=False, **{key: amount})
    for id, glory, price, name in ((1501, 100, 20, "Medal of Valour"), (1502, 1000, 180, "Star of Valour")):
        item(id, GENERAL, price, name, f"Adds {glory:,} glory.",
             icon("medal" if id == 1501 else "star-medal", "red", text=short(glory)), glory=glory)


def knights():
    for id, (experience, price, name, glyph) in enumerate(((1_000, 8, "Drill Notes", "tied-scroll"), (5_000, 30, "Fencing Primer", "notebook"),
                                                           (20_000, 100, "Book of Tactics", "rule-book"), (50_000, 230, "Art of Command", "spell-book"),
                                                           (100_000, 420, "Annals of War", "book-pile")), 361):
        item(id, GENERAL, price, name, f"Gives a knight {experience:,} experience. Used in the knights' hall.",
             icon(glyph, "red", "cream", text=short(experience)), experience=experience)
    item(7003, GENERAL, 50, "Marching Rations", "Restores all your march energy. Used from the energy screen.",
         icon("knapsack", "green"))
    item(2400, GENERAL, 300, "Letter of Patronage", "Unlocks a new knight.", icon("scroll-quill", "red"))
    item(2417, GENERAL, 400, "Knight's Commission", "A new knight joins this city.", icon("visored-helm", "red", "silver"))
    item(4130, CRYSTAL, 10, "Knowledge Crystal", "Gives 100 knowledge for knights' skills.",
         icon("floating-crystal", "purple", "gem"), shop=False, points=100)
    item(8001, GENERAL, 200, "Tome of Ascension", "Gives a knight a star. Each star takes 20 levels.", icon("book-aura", "red"))


def skill_books():
    """A book of a skill raises that skill on a knight who has learnt it."""
    for skill in knightskills.SKILLS:
        item(skill.book, SKILL_BOOK, knightskills.RARITY_BOOK_PRICE[skill.rare], f"Book of {skill.name}",
             f"Raises the skill {skill.name} of a knight who knows it. Used in the knights' hall.",
             knightskills.icon_of(skill), skillBook=skill.id)


def sundries():
    for id, price, name, description, look in (
            (9, 9, "Sapper's Charge", "Pulls a building down at once.", icon("unlit-bomb", "red", "steel")),
            (911, 30, "Wanderer's Portal", "Moves this city to a free plain in a province of your choice.", icon("portal", "teal", "gem")),
            (912, 90, "Pathfinder's Portal", "Moves this city to the free plain that you name.", icon("magic-portal", "teal")),
            (922, 90, "Writ of Naming", "Changes your name.", icon("quill-ink", "blue", "cream")),
            (923, 10, "Town Charter", "Changes the name of a city.", icon("scroll-unfurled", "blue", "cream", badge="castle")),
            (1202, 250, "City Deed", "Gives the right to found another city on a plain that you hold.", icon("wax-seal", "brown", badge="castle"))):
        item(id, GENERAL, price, name, description, look)
    item(4100, GENERAL, 10, "Miner's Pick", "Adds a pick, for one more march to a mine.", icon("war-pick", "brown", "steel"),
         shop=False)
    item(3301, BUILDING, 400, "Master Builder's Plans", "Raises this city's lowest building by one level, up to the castle's.",
         icon("compass", "blue", badge="upgrade"), shop=False, levels=1)
    for id, price, name, description, look in (
            (910, 0, "Newcomer's Portal", "Moves a young city to the free plain that you name.", icon("teleport", "teal", "silver")),
            (924, 200, "Alliance Charter", "Changes the name of your alliance.", icon("scroll-unfurled", "red", badge="flying-flag")),
            (941, 2, "Wishing Coin", "Made to be thrown into a fountain.", icon("coinflip", "teal")),
            (942, 9, "Fountain Pack", "Holds five Wishing Coins.", icon("water-fountain", "teal", "silver")),
            (599, 5, "Fortune Token", "Pays for one game of chance.", icon("token", "purple")),
            (381, 20, "Key Fragment", "Part of the key to the next campaign map.", icon("key", "brown", "bronze")),
            (382, 90, "Master Key", "Opens the next campaign map.", icon("skeleton-key", "brown")),
            (383, 30, "Elite Key Fragment", "Part of the key to the next elite map.", icon("key", "blue", "silver")),
            (384, 140, "Elite Master Key", "Opens the next elite map.", icon("skeleton-key", "blue", "silver")),
            (385, 45, "Epic Key Fragment", "Part of the key to the next epic map.", icon("key", "purple")),
            (386, 200, "Epic Master Key", "Opens the next epic map.", icon("skeleton-key", "purple")),
            (3201, 40, "Prospector's Map", "Leads to a cache of 25,000 gold.", icon("treasure-map", "brown", "cream")),
            (7001, 15, "Draught of Vigour", "Restores campaign energy.", icon("potion-ball", "orange")),
            (7002, 25, "Flask of Vigour", "Restores campaign energy once more in a day.", icon("round-potion", "orange", "cream")),
            (7011, 25, "Elite Draught", "Restores elite campaign energy.", icon("potion-ball", "red", "silver")),
            (7012, 40, "Elite Flask", "Restores elite campaign energy once more in a day.", icon("round-potion", "red", "silver")),
            (7013, 40, "Epic Draught", "Restores epic campaign energy.", icon("potion-ball", "purple", "gold")),
            (7014, 60, "Epic Flask", "Restores epic campaign energy once more in a day.", icon("magic-potion", "purple", "gold")),
            (81000, 50, "Ogre Lure", "Summons a monster for you to hunt alone.", icon("ogre", "green", "cream")),
            (81001, 80, "Troll Lure", "Summons a stone troll for you to hunt alone.", icon("troll", "brown", "cream")),
            (81002, 120, "Minotaur Lure", "Summons an ashen minotaur for you to hunt alone.", icon("minotaur", "red", "cream")),
            (81100, 120, "Dragon Horn", "Summons a monster for your alliance to hunt.", icon("dragon-head", "red")),
            (81101, 180, "Moon Horn", "Summons a moon wolf king for your alliance to hunt.", icon("wolf-howl", "blue", "silver")),
            (81102, 240, "Storm Horn", "Summons a storm wolf king for your alliance to hunt.", icon("werewolf", "purple", "silver")),
            (4081, 20, "Castle Marble", "Raises your alliance's castle when donated at the castle.", icon("stone-block", "blue", "stone"))):
        item(id, GENERAL, price, name, description, look, shop=False)
    ITEMS[3201].row.update(resource=0, amount=25_000)
    ITEMS[942].row.update(contents={941: 5})
    # A new name for an alliance takes a charter, so the shop sells them.
    ITEMS[924].row["shop"] = 1


def mounts():
    """Bridles bring a mount, oats give it a star, and the rest feed its levels and its gear."""
    for kind in mountkinds.KINDS:
        item(kind.item, GENERAL, 150 * kind.rare * kind.rare, f"{kind.name}'s Bridle", f"Brings a {kind.name} to your stables.",
             icon(kind.glyph, kind.backing, kind.palette, rim="gold" if kind.rare == 5 else None), shop=kind.rare < 5,
             mount=kind.id)
    for id, experience in mountkinds.EXP_ITEMS.items():
        item(id, GENERAL, max(1, experience // 400), f"Mash of {experience:,}", f"Gives a mount {experience:,} experience.",
             icon("carrot", "green", "orange", text=short(experience)), mountExp=experience)
    for rare, id in mountkinds.ADVANCE_ITEMS.items():
        name = mountkinds.RARITY_NAMES[rare]
        item(id, GENERAL, 40 * rare, f"{name} Star Oats", f"Gives a {name.lower()} mount its next star.",
             icon("wheat", "purple", "gold" if rare == 5 else "silver", badge="beveled-star"), mountAdvance=rare)
    for gear in mountkinds.GEARS:
        item(gear.id, GENERAL, 12, f"{gear.name} Pieces", f"Upgrade a mount's {gear.name.lower()}.",
             icon(gear.glyph, "brown", "bronze"), mountGear=gear.id)


def gear():
    """Hammers and ores strengthen arms, runes polish their skills and seals keep a skill; stones go into skill slots."""
    for id, (odds, gems) in gearkinds.HAMMERS.items():
        tier = id - 5000
        item(id, GENERAL, gems, f"Forge Hammer {'I II III IV V'.split()[tier - 1]}",
             f"Adds {odds // 100}% to the odds of strengthening an arm.",
             icon("flat-hammer", "orange", ("bronze", "steel", "silver", "gold", "gem")[tier - 1], text=f"+{odds // 100}%"),
             shop=id <= gearkinds.GEM_HAMMERS, hammer=odds)
    for star, id in gearkinds.ORES.items():
        item(id, GENERAL, 4 * star * star, f"{star}-Star Ore",
             f"Strengthens arms of {star} star{'s' if star > 1 else ''}.",
             icon("ore", "brown", ("bronze", "steel", "silver", "gold", "gem", "purple")[star - 1], text=f"{star}*"))
    item(gearkinds.RUNE, GENERAL, 30, "Polishing Rune", "Polishes the skills of an arm anew.", icon("rune-stone", "purple"))
    # One shelf for each pack of the storage that can be bought, dearer as the storage grows.
    for level in range(1, gearkinds.STORAGE_PACKS + 1):
        item(gearkinds.FIRST_STORAGE_PACK + level - 1, GENERAL, 50 + 50 * level, f"Armoury Shelf {level}",
             "Five more places in the blacksmith's storage.", icon("wooden-crate", "brown", "bronze", text=str(level)),
             shop=False)
    item(gearkinds.SKILL_LOCK, GENERAL, 45, "Skill Seal", "Keeps one skill of an arm through its polish.",
         icon("padlock", "purple", "silver"))
    for base, (name, backing) in gearkinds.STONE_COLOURS.items():
        for grade in range(gearkinds.STONE_GRADES):
            item(base + grade, STONE, 20 * (grade + 1) ** 2, f"{name} Stone {'I II III IV V'.split()[grade]}",
                 "Set into an open skill slot of an arm, it raises the skill that fits it.",
                 icon("cut-diamond", backing, "gem", text="I II III IV V".split()[grade]), shop=grade < 2)
    item(gearkinds.ARMOURER_CHEST, CHEST, 120, "Armourer's Chest", "An arm for one of your knights, and star ore.",
         icon("locked-chest", "orange", "steel", badge="broadsword"), contents={gearkinds.ORES[1]: 2, gearkinds.ORES[2]: 1},
         arms=[arm.id for arm in gearkinds.ARMS if arm.family.number < 30 and arm.star <= 4])


def jewels():
    """Jewels go into the sockets of arms; drills open the sockets and runes take a jewel out again."""
    backings = {1: "purple", 2: "blue", 3: "green", 4: "gold", 5: "red", 6: "orange", 7: "teal"}
    for kind in jewelkinds.KINDS:
        for level in range(1, jewelkinds.LEVELS + 1):
            item(jewelkinds.jewel_id(kind, level), JEWEL, 15 * 3 ** (level - 1) if level < 4 else 0,
                 jewelkinds.name(kind, level), "Set into a socket of an arm. Three alike make one of the next level.",
                 icon("cut-diamond", backings[kind.category], "gem", text=str(level)), shop=level < 3,
                 bag=(4, 2, 1)[level - 1] if level <= 3 else 0)
    item(jewelkinds.DRILL, GENERAL, 25, "Jeweller's Drill", "Opens one of the first four sockets of an arm.",
         icon("drill", "teal", "steel"), bag=4)
    item(jewelkinds.CIRCULAR_DRILL, GENERAL, 60, "Circular Drill", "Opens one of the two sockets for fire opals and aquamarines.",
         icon("needle-drill", "orange", "silver"), bag=2)
    item(jewelkinds.RUNE, GENERAL, 20, "Unsetting Rune", "Takes a jewel out of its socket unharmed.",
         icon("rune-stone", "teal", "cream", badge="cut-diamond"), bag=5)


def guardian_crests():
    """Their pictures are a backing and a crest, put together by the client."""
    for first, virtue in ((30100, "Might"), (30200, "Wisdom"), (30300, "Plenty")):
        for rank, numeral in enumerate("I II III IV V VI VII VIII IX".split(), 1):
            item(first + rank, GENERAL, 20 * rank * rank, f"Crest of {virtue} {numeral}", "An offering that strengthens a city's guardian.",
                 icon("templar-shield", {"Might": "red", "Wisdom": "blue", "Plenty": "green"}[virtue], text=numeral),
                 shop=rank <= 2)


def chests():
    """A chest gives all of its `contents`, and one of its `chance` entries."""
    item(10005, CHEST, 40, "Supply Chest", "A cart of each of the four building goods.", icon("chest", "brown"),
         contents={1015: 1, 1025: 1, 1035: 1, 1045: 1})
    item(10006, CHEST, 70, "Builder's Chest", "Hourglasses and goods for a busy day.", icon("chest", "blue", "silver", badge="hourglass"),
         contents={2: 4, 3: 3, 4: 1, 1025: 1, 1035: 1})
    item(10007, CHEST, 75, "War Chest", "Everything for the eve of battle.", icon("chest", "red", badge="broadsword"),
         contents={261: 1, 271: 1, 2011: 1, 50202: 2})
    item(10008, CHEST, 90, "Scholar's Chest", "Books of the knights' skills, and one more of a kind that chance picks.",
         icon("chest", "teal", "bronze", badge="open-book"),
         contents={knightskills.FIRST_BOOK: 10}, chance={knightskills.FIRST_BOOK + 1: 5, knightskills.FIRST_BOOK + 2: 5, knightskills.FIRST_BOOK + 3: 5})
    # The first level's reward holds it, and the first-time tutorial opens it; the practice realm gives the same.
    item(10020, CHEST, 0, "Newcomer's Chest", "A gift for a ruler who has reached level 2.", icon("open-chest", "blue"),
         shop=False, contents={1: 2, 2: 1, 111: 1, 121: 1, 131: 1, 141: 1, 922: 1, 923: 1})
    item(10022, CHEST, 30, "Loyalty Chest", "A gift for those who come back.", icon("open-chest", "green"), shop=False, contents={3: 2, 1005: 1})
    item(527, GENERAL, 5, "Daily Gift", "A small thanks for today's visit.", icon("present", "green"), shop=False)
    item(501, GENERAL, 15, "Lucky Purse", "Holds one small surprise.", icon("swap-bag", "green"), chance={2: 2, 3: 1, 1005: 1, 1501: 1})
    item(20001, MYSTERY, 60, "Wanderer's Trove", "Sure supplies, and one lucky find.", icon("locked-chest", "purple", rim="gold"),
         contents={3: 2, 1015: 1, 1025: 1}, chance={5: 1, 2102: 1, 363: 1, 912: 1})
    # A level chest shows its level beside the laurels of a new level, a mark that reads the same in every language.
    item(30001, LEVEL_CHEST, 0, "Chest of the Squire", "Opens at level 5.",
         icon("open-treasure-chest", "teal", "bronze", text="5", badge="laurels"),
         shop=False, level=5, contents={2: 5, 1015: 1, 1025: 1, 30002: 1})
    item(30002, LEVEL_CHEST, 0, "Chest of the Baron", "Opens at level 25.",
         icon("open-treasure-chest", "teal", text="25", badge="laurels"),
         shop=False, level=25, contents={5: 2, 1016: 1, 1026: 1, 2102: 1})
    item(25001, CUSTOM, 80, "Chooser's Chest", "Take the two rewards that you like best.", icon("open-chest", "gold", "cream", badge="check-mark"),
         picks=2, choices={3: 4, 261: 3, 271: 3, 1015: 4, 1025: 4, 1045: 4})


def wheel():
    """The wheel game's key and token, and the two chests that it gives besides its slots' prizes."""
    item(2401, GENERAL, 0, "Wheel Key", "Fills one hole of the wheel's locked chest.", icon("key", "gold", "gold"), shop=False)
    item(600, GENERAL, 10, "Wheel Token", "Turns into spins of the wheel of fortune.", icon("rolling-energy", "purple"),
         shop=False)
    item(10030, CHEST, 300, "Fortune's Hoard", "The locked chest of the wheel, heavy with riches.",
         icon("locked-chest", "gold", "gold", rim="gold"), shop=False, contents={10007: 2, 10006: 2, 5: 3})
    item(7100, GENERAL, 0, "Festival Arrow", "One shot at the festival's chests.", icon("arrow-flights", "green", "silver"),
         shop=False)
    item(10031, CHEST, 90, "Wheel Bonus Chest", "Earned by spinning the wheel often.",
         icon("chest", "purple", "silver", badge="rolling-energy"), shop=False, contents={3: 3, 1015: 2, 1025: 2})


def world_boss():
    """The drum that spins the world boss's wheel of encouragement without gems."""
    item(8200, GENERAL, 30, "War Drum", "Spins the world boss's wheel of encouragement once.", icon("drum", "red", "gold"),
         shop=False)


def memory_game():
    """The six symbols hidden under the memory game's cards; every pair turned up wins one."""
    for id, (name, glyph, backing) in enumerate((("Ember Rose", "flower-emblem", "red"), ("Laurel of Dawn", "laurel-crown", "green"),
                                                 ("Tide Pearl", "oyster-pearl", "blue"), ("Sun Seal", "sun-radiations", "gold"),
                                                 ("Frost Crown", "crown", "teal"), ("Dusk Crystal", "crystal-cluster", "purple")),
                                                start=6081):
        item(id, GENERAL, 0, name, "A symbol won in the memory game, kept as a token of the event.",
             icon(glyph, backing, "silver"), shop=False, bag=0)


def museum():
    """The fragments that battles turn up and the museum takes in, and the relics that it gives back restored.

    Fragments are pieces: they have no use of their own, so no page of the Items screen lists them; the museum's
    exchanges count them. Relics are keepsakes, listed among the general items: their ids lie in the range of items
    that are used elsewhere or not at all (4060-6999), for which the Items screen offers no Use."""
    fragments = ((20410, "Sun Disc Shard", "sun", "orange", "gold"), (20411, "Crown Fragment", "crown", "red", "gold"),
                 (20412, "Runed Tablet", "stone-tablet", "brown", "stone"), (20413, "Map Scrap", "treasure-map", "brown", "cream"),
                 (20414, "Ancient Coin", "coins", "gold", "brass"), (20415, "Sea Pearl", "oyster-pearl", "teal", "white"),
                 (20416, "Pottery Sherd", "broken-pottery", "orange", "bronze"), (20417, "Tribal Mask", "tribal-mask", "green", "wood"))
    for id, name, glyph, backing, palette in fragments:
        item(id, PIECE, 0, name, "A fragment of the past found on the battlefield. The museum takes it in exchange.",
             icon(glyph, backing, palette, rim="bronze"), shop=False, bag=0)
    relics = ((6501, "Sun Priest's Idol", "sun-priest", "gold"), (6502, "Jewelled Chalice", "jeweled-chalice", "purple"),
              (6503, "Amphora of the Tides", "amphora", "teal"), (6504, "Relic Blade", "relic-blade", "red"),
              (6505, "Pendant of the Deep", "gem-pendant", "blue"), (6506, "Column of the Old Kings", "ancient-columns", "brown"))
    for id, name, glyph, backing in relics:
        item(id, GENERAL, 0, name, "A relic restored in the museum, kept in your treasury for all to admire.",
             icon(glyph, backing, "gold", rim="gold", shape="round"), shop=False, bag=0)


def moon_runes():
    """The runes that the moon's second phase asks the player to trace."""
    for id, (name, glyph, backing) in enumerate((("Rune of the Hare", "rabbit-head", "teal"), ("Rune of the Wolf", "wolf-head", "blue"),
                                                 ("Rune of the Owl", "owl", "purple"), ("Rune of the Stag", "stag-head", "green")),
                                                start=6601):
        item(id, GENERAL, 0, name, "Trace it on the moon page of the academy to receive its reward.",
             icon(glyph, backing, "silver", badge="moon"), shop=False, bag=0)


def stock():
    """What a mid-game player has in the bag, what a new one starts with, and the prices of the welcome sale."""
    for closed in (381, 382, 383, 384, 385, 386, 527, 599, 600, 941, 2401, 7001, 7002, 7011, 7012, 7013, 7014, 7100, 10030, 10031, 81001, 81002,
                   81101, 81102):
        ITEMS[closed].row["bag"] = 0
    for entry in ITEMS.values():
        price = entry.row["price"]
        entry.row.setdefault("bag", 0 if price > 1000 else 1 if price > 150 or price == 0 else 5 if price > 20 else 12)
    for id, count in {1: 5, 2: 3, 1011: 2, 1021: 2, 910: 1, 30001: 1}.items():
        ITEMS[id].row["starter"] = count
    for id, price in {10006: 49, 1502: 120}.items():
        ITEMS[id].row["sale"] = price


for add in (hourglasses, production, boosts, troops, treasures, knights, skill_books, sundries, mounts, gear, jewels, guardian_crests, chests,
            wheel, world_boss, memory_game, museum, moon_runes, stock):
    add()

for (_, _, skin, _, terms), backing in zip(skins.offered_castles(), ("red", "gold", "green", "blue", "teal", "purple")):
    for id, days, price in terms:
        item(id, GENERAL, price, f"{skin} ({days} days)", f"Your castle wears this skin for {days} days.",
             icon("castle", backing, "cream", caption=caption_of(days * DAY)))
for number, (skin, emblem, backing, _) in skins.MARCHES.items():
    for id, days, price in skins.grants(skins.FIRST_MARCH_ITEM, number - 1):
        item(id, GENERAL, price, f"{skin} ({days} days)", f"This city's marches wear this skin for {days} days.",
             icon(emblem, backing, "silver", caption=caption_of(days * DAY)))
