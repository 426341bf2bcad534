// Versions and downloads of the game data tables, the strings, the map and the bundles.
#include "realm/features/Tables.h"

#include <fmt/format.h>

#include "realm/Feature.h"
#include "realm/server/Crypto.h"

namespace realm {
namespace {

// Told as the version of a file that the content lacks.
constexpr int kNotOffered = -1;
constexpr const char* kMapFile = "worldMap";
constexpr int kSharedStringsRace = 3;

/// The client checks some digests before it unpacks the download, so those tables travel as they are.
enum class Packing { Gzip, Never };

// The views point at string literals, so a table built from temporary strings would dangle. The
// version key is the type unless given: "gearUpgrade" has its digest under that name but its
// version under "gearEnhance".
struct Table {
  std::string_view type;  ///< Names it in a download and among the digests.
  std::string_view file;  ///< One that ends in "_" is completed by the race.
  Packing packing = Packing::Never;
  std::string_view versionKey = type;
};

constexpr Table kTables[] = {
    {"data", "d_", Packing::Gzip},
    {"campaign", "d_pve", Packing::Gzip},
    {"elitecampaign", "d_elite_pve", Packing::Gzip},
    {"epiccampaign", "d_epic_pve", Packing::Gzip},
    {"mysteryChest", "d_mystrychest", Packing::Gzip},
    {"customChest", "d_customchest", Packing::Gzip},
    {"troop", "troop_", Packing::Gzip},
    {"building", "building_", Packing::Gzip},
    {"gear", "gear", Packing::Gzip},
    {"gearSkill", "gearSkill", Packing::Gzip},
    {"gearUpgrade", "gearLevelUp", Packing::Gzip, "gearEnhance"},
    {"gearItemChest", "gearItemChestList", Packing::Gzip},
    {"sysConfig", "gearSysUnlock", Packing::Gzip},
    {"jewel", "jgds", Packing::Gzip},
    {"allianceBoss", "allianceBoss"},
    {"knightSkill", "knightSkillCSV"},
    {"mount", "MountGDSCSV"},
    {"mountGear", "MountGearGDSCSV"},
    {"mountAdvance", "MountAdvanceGDSCSV"},
    {"dragonBoss", "DragonGDSCSV"},
    {"suit", "SuitGDSCSV"},
    {"personalBossConfig", "PersonalBossConfigGDSCSV"},
    {"personalBossLevel", "PersonalBossLevelGDSCSV"},
    {"rallyBossConfig", "RallyBossConfigGDSCSV"},
    {"rallyBossLevel", "RallyBossLevelGDSCSV"},
};

// For race 2, "troop_" becomes "troop_2", while "gear" stays as it is.
std::string fileOf(const Table& table, int race) {
  return table.file.ends_with('_') ? keyOf(table.file, race) : std::string(table.file);
}

/// The strings of a race in the player's language.
std::string stringsFile(const Player& player, int race) { return fmt::format("s_{}_{}", player.language(), race); }

/// The set that every race shares.
std::string sharedStringsFile(const Player& player) {
  return fmt::format("s_{}_sub_{}", player.language(), kSharedStringsRace);
}

int otherRace(int race) { return race == 2 ? 1 : 2; }

/// The saved record of a file, whose version goes up whenever its bytes have changed.
Json& editionOf(World& world, const std::string& name, const std::string& digest) {
  // A new name starts at version 1, and each change of digest adds 1, even a change back to
  // earlier bytes. The new record is built from the old version before it replaces the old one,
  // and the replacement also drops an "announced" digest that raiseTable() left.
  Json& record = world.shared("editions")[name];
  if (record["digest"] != digest) record = {{"digest", digest}, {"version", integer(record, "version") + 1}};
  return record;
}

Json& edition(World& world, const std::string& name, const std::string& bytes) {
  return editionOf(world, name, crypto::md5Hex(bytes));
}

// Besides reading the version, this brings the saved record up to date with the bytes as they are
// now.
Amount versionOf(World& world, const std::string& file) {
  if (!world.content().has(file)) return kNotOffered;
  return integer(edition(world, file, world.content().bytes(file)), "version");
}

void announceVersions(Player& player, Json& answer) {
  World& world = player.world();
  Json& versions = answer["check_all_gds"];
  for (const Table& table : kTables) {
    const std::string file = fileOf(table, player.race());
    // Must come before the record is read below, since it creates or renews the record whose
    // digest is told.
    versions[table.versionKey] = versionOf(world, file);
    const Json& record = at(world.shared("editions"), file);
    // An "announced" digest hides the real one until the bytes change or raiseTable() clears it.
    answer["check_md5_gds"][table.type] = text(at(record, record.contains("announced") ? "announced" : "digest"));
  }
  versions["string"] = versionOf(world, stringsFile(player, player.race()));
  versions["otherString"] = versionOf(world, stringsFile(player, otherRace(player.race())));
  versions["thirdString"] = versionOf(world, sharedStringsFile(player));
  versions["3dmap"] = versionOf(world, kMapFile);
}

// Packs only if the request asks for it.
std::string packed(const Call& call, const std::string& bytes) {
  return call.form.flag("gzip") ? crypto::gzip(bytes) : bytes;
}

std::string downloadTable(Call& call) {
  for (const Table& table : kTables) {
    if (table.type != call.form.text("type")) continue;
    const std::string& bytes = call.world.content().bytes(fileOf(table, call.player().race()));
    // A table marked Never goes out plain even when the request asks for gzip, because its digest
    // is taken over the plain bytes.
    return table.packing == Packing::Gzip ? packed(call, bytes) : bytes;
  }
  throw Refusal::malformed("there is no such table");
}

std::string downloadStrings(Call& call) {
  const Player& player = call.player();
  const int race = player.race();
  std::string text = "Vellgard strings\n";
  // The client skips the two characters after a marker, six more, and the last one of the file.
  for (const std::string& file :
       {stringsFile(player, race), stringsFile(player, otherRace(race)), sharedStringsFile(player)})
    text += "==========\r\n-----\n" + call.world.content().bytes(file) + '\n';
  return packed(call, text + '\n');
}

// Bundles share the "editions" records with the tables, so a bundle named like a table file would
// contend with it for one version.
std::string listBundles(World& world) {
  Json bundles = Json::array();
  for (const std::string& name : world.content().bundleNames())
    bundles.push_back(
        {{"name", name}, {"ver", integer(editionOf(world, name, world.content().bundleDigest(name)), "version")}});
  const auto address = fmt::format("http://127.0.0.1:{}/cdn/", world.ports().http);
  return Json{{"ok", true}, {"cdnUrl", address}, {"otas", bundles}}.dump();
}

// Whatever is neither "ota" nor "string" is looked up as a table, and refused there if unknown.
std::string upgrade(Call& call) {
  const std::string& type = call.form.text("type");
  if (type == "ota") return listBundles(call.world);
  return type == "string" ? downloadStrings(call) : downloadTable(call);
}

const Feature tables("tables", [](Feature& feature) {
  feature.signUp = announceVersions;
  feature.downloads["upgrade.php"] = upgrade;
  feature.downloads["gds.php"] = downloadTable;
  feature.downloads["getMapByte.php"] = [](Call& call) { return call.world.content().bytes(kMapFile); };
});

}  // namespace

// The digest stays as it was, so later lookups keep the raised number: version 4 becomes 5 and
// remains so until the bytes change. Bringing the record up to date first matters, as a renewal
// afterwards would discard the announced digest.
void raiseTable(World& world, const std::string& file, bool wrongDigest) {
  Json& record = edition(world, file, world.content().bytes(file));
  add(record["version"], 1);
  // Cleared in either case, so a call without a wrong digest also takes back an earlier one.
  record.erase("announced");
  // The digest of the digest has the right form but does not fit the content.
  if (wrongDigest) record["announced"] = crypto::md5Hex(text(record["digest"]));
}

void editTable(World& world, const std::string& file, const std::string& path, Json value) {
  // Saved by file and path, so a second edit of one value replaces the first.
  world.shared("tableEdits")[file][path] = std::move(value);
  applyTableEdits(world);
}

// Sets each saved value in the parsed table and puts the whole table back into the content. The
// changed bytes then get a higher version at the next lookup. Running it again sets the same
// values and yields the same bytes, so the version does not climb.
void applyTableEdits(World& world) {
  for (const auto& edits : world.shared("tableEdits").items()) {
    Json table = Json::parse(world.content().bytes(edits.key()));
    for (const auto& edit : edits.value().items()) make(table["data"], edit.key()) = edit.value();
    world.content().replace(edits.key(), table.dump());
  }
}

}  // namespace realm
