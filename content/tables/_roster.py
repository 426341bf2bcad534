"""Every unit and wall defence: what it is called in each race, what it looks like, and what sets it apart."""
from collections import namedtuple

SUPPLY, HORSE, FOOT, RANGED = 1, 2, 3, 4
LOW, HIGH, TACTICAL, LEGENDARY = 1, 2, 9, 10

# `names` and `glyphs` have one entry per race, or one for both. `needs` adds to the barracks level of the tier, and
# `twist` multiplies the figures that its tier and type would give it.
Unit = namedtuple("Unit", "id type tier category names glyphs text needs twist effect", defaults=({}, {}, None))
Fort = namedtuple("Fort", "id counters tier name glyph text needs trainable", defaults=({}, 1))

SIEGE = {"speed": 0.5, "attack": 1.4, "time": 1.3, "stone": 1}

UNITS = [
    Unit(1, SUPPLY, 1, LOW, ("Porters", "Gatherers"), ("donkey", "basket"),
         "They will not fight, but they carry home the spoils."),
    Unit(2, FOOT, 1, LOW, ("Militia", "Grove Watch"), ("farmer", "wood-club"),
         "Townsfolk under arms: cheap, and quick to muster."),
    Unit(3, HORSE, 1, LOW, ("Scouts", "Pathfinders"), ("cloaked-figure-on-horseback", "deer"),
         "Light riders, first to arrive wherever they go.", twist={"speed": 2, "load": 0.5}),
    Unit(4, FOOT, 2, LOW, ("Pikemen", "Thornspears"), ("pikeman", "spears"),
         "A hedge of long spears that no horse will charge.", {"r1_15": 1}),
    Unit(5, FOOT, 3, HIGH, ("Swordsmen", "Bladedancers"), ("swordman", "swordwoman"),
         "Veterans in mail, who hold any line they are given.", {"r1_15": 4, "r2_8": 2}),
    Unit(6, RANGED, 2, LOW, ("Longbowmen", "Leafbows"), ("bowman",),
         "Their volleys thin the enemy before the lines meet.", {"r1_15": 2}),
    Unit(7, HORSE, 2, LOW, ("Light Cavalry", "Stag Riders"), ("cavalry", "stag-head"),
         "Swift riders who run down archers in the open.", {"r1_17": 1}),
    Unit(8, HORSE, 3, HIGH, ("Heavy Cavalry", "Moon Lancers"), ("mounted-knight",),
         "Armoured from crest to hoof, and hard to stop.", {"r1_17": 5, "r2_12": 2}),
    Unit(9, SUPPLY, 2, LOW, ("Supply Wagons", "Harvest Carts"), ("old-wagon",),
         "Slow on the road, with room for a whole granary.", {"r1_16": 1}),
    Unit(10, RANGED, 3, HIGH, ("Ballistae", "Thorn Throwers"), ("ballista",),
         "Great bolts that pass through shield and bearer.", {"r1_16": 4, "r2_13": 2}, SIEGE),
    Unit(11, FOOT, 4, HIGH, ("Battering Rams", "Oakheart Rams"), ("siege-ram",),
         "A roofed trunk that shrugs off what a wall can throw.", {"r1_16": 7},
         {**SIEGE, "attack": 0.8, "life": 1.6}),
    Unit(12, RANGED, 4, HIGH, ("Catapults", "Stone Singers"), ("catapult",),
         "They rain boulders on ranks and ramparts alike.", {"r1_16": 9, "r2_13": 6}, SIEGE),
    Unit(13, RANGED, 1, LOW, ("Hunters", "Trackers"), ("bow-arrow", "pocket-bow"),
         "Woodsmen who bring their own bows to the muster."),
    Unit(14, FOOT, 4, HIGH, ("Royal Guard", "Star Wardens"), ("visored-helm", "elf-helmet"),
         "Chosen from the best blades, and sworn never to yield.", {"r1_15": 8, "r20_5": 1}),
    Unit(15, RANGED, 5, HIGH, ("Trebuchets", "Skyfall Engines"), ("trebuchet",),
         "No keep has been built that they cannot bring down.", {"r1_16": 10, "r11": 30}, SIEGE),
    Unit(16, HORSE, 4, HIGH, ("Champions", "Unicorn Knights"), ("black-knight-helm", "unicorn"),
         "Tourney victors, whose charge decides a battle.", {"r1_17": 9, "r20_8": 1}),
    Unit(17, SUPPLY, 3, HIGH, ("Iron Haulers", "Great Wains"), ("mine-wagon", "wheelbarrow"),
         "Iron-shod wagons that empty a storehouse in one trip.", {"r1_16": 5, "r2_10": 3}),
    Unit(31, RANGED, 3, TACTICAL, ("Foresters",), ("robin-hood-hat",), "Marsh archers who strike from the reeds."),
    Unit(32, HORSE, 3, TACTICAL, ("Bobcats",), ("lynx-head",), "War cats that slip past the line to the archers."),
    Unit(33, RANGED, 4, TACTICAL, ("Enchanters",), ("wizard-face",), "Their mists turn an army's courage to water."),
    Unit(34, FOOT, 4, TACTICAL, ("Stone Titans",), ("rock-golem",), "Walking crags, woken with pearl and song.",
         twist={"life": 1.5, "speed": 0.6, "stone": 1}),
    Unit(35, SUPPLY, 4, TACTICAL, ("Pack Mammoths",), ("mammoth",), "Each bears the load of a wagon train."),
    Unit(41, HORSE, 5, LEGENDARY, ("Hussars",), ("pegasus",),
         "Every {0} riders add {1} to their charge, up to {2} times.", effect=(1000, "1%", 10)),
    Unit(42, FOOT, 5, LEGENDARY, ("Palace Guard",), ("guards",),
         "Every {0} guards add {1} to their life, up to {2} times.", effect=(1000, "1%", 10)),
    Unit(43, RANGED, 5, LEGENDARY, ("Shadow Archers",), ("hooded-assassin",),
         "Every {0} archers add {1} to their aim, up to {2} times.", effect=(1000, "1%", 10)),
]

# A defence has the type of the troops that it fights like: `counters` is the type that it beats.
FORTS = [
    Fort(52, HORSE, 1, "Caltrops", "caltrops", "Iron thorns, sown where the horses must come."),
    Fort(53, FOOT, 1, "Wall Crossbows", "crossbow", "Mounted on the parapet and always wound."),
    Fort(54, RANGED, 1, "Mantlets", "palisade", "Timber screens that drink the enemy's arrows."),
    Fort(55, FOOT, 1, "Snares", "wolf-trap", "Hidden jaws for the unwary foot."),
    Fort(56, HORSE, 1, "Sharp Stakes", "stakes-fence", "A slanted fence that breaks a charge."),
    Fort(57, FOOT, 2, "Boiling Oil", "cauldron", "A warm welcome for whoever climbs the ladder."),
    Fort(58, HORSE, 2, "Spiked Barriers", "spiked-fence", "Stakes, shod with iron and chained together.", {"r20_56": 2}),
    Fort(59, RANGED, 2, "Rolling Logs", "spiked-trunk", "Loosed from the wall top onto the archers' lines."),
    Fort(60, HORSE, 2, "Pitfalls", "spiky-pit", "Turf above, and a long drop below."),
    Fort(61, FOOT, 2, "Arrow Towers", "watchtower", "No ground before the wall is out of their reach."),
    Fort(62, FOOT, 3, "Rockfalls", "falling-rocks", "One pulled pin, and the hillside comes down."),
    Fort(63, RANGED, 3, "Fire Pots", "fire-bowl", "Burning pitch, thrown among the bows and engines."),
    Fort(64, HORSE, 3, "Portcullises", "medieval-gate", "They drop behind the riders, and again before them."),
    Fort(65, RANGED, 3, "Hornet Nests", "beehive", "Nobody can aim while they are swarming."),
    Fort(66, FOOT, 4, "Wall Cannon", "cannon", "The founder's newest art, and the loudest.", {"r1_16": 8}),
    Fort(67, HORSE, 4, "Iron Thickets", "spiked-wall", "A wall before the wall, and all of it points.", {"r1_15": 8}),
    Fort(68, RANGED, 4, "Bastions", "guarded-tower", "Stone towers that outshoot any siege line."),
    Fort(69, FOOT, 4, "Dragon Spouts", "dragon-breath", "Bronze jaws that breathe real fire.", {"r11": 30}),
    Fort(216, HORSE, 4, "Stone Sentinels", "golem-head", "Ancient guardians. No mason living can carve one.",
         trainable=2),
]

BEATS = {FOOT: HORSE, HORSE: RANGED, RANGED: FOOT}
BEATEN_BY = {loser: winner for winner, loser in BEATS.items()}
