// The campaign's progress, its keys and maps and the history that the client reads of them. CampaignEnergy.cpp keeps
// the energy, CampaignPeriod.cpp the time-period chapter and CampaignBattle.cpp fights.
#include "realm/features/Campaign.h"

#include <algorithm>

namespace realm::campaign {
namespace {

// Answers the client's calls about campaign maps: which are open, what was won there, and how keys
// open the next one. Ids carry their place: map 2003 is map 3 of chapter 2, and a level id divided
// by 1000 gives its map. The fixed tree of chapters comes from treeOf, a player's own standing
// from progressOf, where keyMap names the one map that collects keys. For a new player
// seedCampaign opens the first maps and grant then builds on them. In play, useKeys fills a map's
// counter, which unlockMap tests before it moves keyMap on.
constexpr Spec kSpecs[] = {{Normal, "d_pve", "", "", 382, 381, 7001, 7002},
                           {Elite, "d_elite_pve", "elite_", "elite_campaign_on", 384, 383, 7011, 7012},
                           {Epic, "d_epic_pve", "epic_", "epic_campaign_on", 386, 385, 7013, 7014}};
/// The time-period chapter has no keys and no energy of its own.
constexpr Spec kPeriodSpec{Period, "d_period_pve", "", "", 0, 0, 0, 0};
constexpr int kUnlockLevel = 1, kEliteLevel = 15, kEpicLevel = 25;

int unlockLevelOf(Kind kind) { return kind == Elite ? kEliteLevel : kind == Epic ? kEpicLevel : kUnlockLevel; }

// The enum's number is part of the stored key, so renumbering Kind would cut players off from
// their saved progress.
std::string kindKey(Kind kind) { return keyOf("k", kind); }

// The keys that a map must collect before the one after it opens. A map that the table does not
// know needs 0, and useKeys relies on that.
int keysNeeded(Player& player, Kind kind, int mapId) {
  const Json* map = mapNode(player, kind, mapId);
  return map ? static_cast<int>(integer(*map, "attributes.unlock_nextlv_keys")) : 0;
}

// Goes through the chapters in number order and builds two tables: the neighbours of each chapter,
// and the maps in it that the player may see. Chapters with nothing to show are left out of the
// second.
Json historySummary(Player& player, Kind kind) {
  Json& progress = progressOf(player, kind);
  Json maps = Json::object(), chain = Json::object();
  const Json& chapters = treeOf(player, kind)["chapters"];
  const std::vector<std::string> ids = sortedKeys(chapters);
  const int keyMap = static_cast<int>(integer(progress, "keyMap"));
  for (std::size_t index = 0; index < ids.size(); ++index) {
    // With chapters 1, 2 and 3, chapter 2 gets prev 1 and next 3; -1 marks either end of the
    // chain.
    chain[ids[index]] = {{"prev", index == 0 ? -1 : std::stoi(ids[index - 1])},
                         {"next", index + 1 == ids.size() ? -1 : std::stoi(ids[index + 1])}};
    // A chapter opens once the one before it is won, though its first map waits for the keys.
    if (index > 0) {
      const auto& previousMaps = chapters[ids[index - 1]]["maps"];
      const std::vector<std::string> numbers = sortedKeys(previousMaps);
      const int finalMap =
          numbers.empty() ? 0 : static_cast<int>(integer(previousMaps[numbers.back()], "attributes.id"));
      // The empty object makes the chapter appear without any map in it. It has to be set before
      // the loop below, which adds the maps to it.
      if (finalMap != 0 && mapPassed(player, kind, finalMap)) maps[ids[index]] = Json::object();
    }
    for (const auto& item : chapters[ids[index]]["maps"].items()) {
      const int mapId = static_cast<int>(integer(item.value(), "attributes.id"));
      // The map that collects keys is listed even if it is not open, with unlocked_me at 0.
      if (!isMapOpen(player, kind, mapId) && mapId != keyMap) continue;
      maps[ids[index]][std::to_string(mapId)] = {{"collected_keys", integer(progress, keyOf("maps.", mapId) + ".keys")},
                                                 {"unlocked_me", isMapOpen(player, kind, mapId) ? 1 : 0},
                                                 {"activated", mapId == keyMap ? 1 : 0}};
    }
  }
  Json answer{{"data", {{"m_lid", integer(progress, "lastLevel")}}}, {"chapter_maps", maps}, {"chapter_chain", chain}};
  if (Json period = periodSummary(player); !period.is_null()) answer["timeperiod"] = std::move(period);
  return answer;
}

// One address serves three answers: a chapter of the time-period campaign when a type is given,
// the summary of all chapters when no chapter is named, and otherwise the record of that chapter.
// The type is accepted only through the normal campaign's address.
Json history(Call& call, Kind kind) {
  Player& player = call.player();
  requireOpen(player, kind);
  if (call.form.has("type")) {
    require(kind == Normal && call.form.text("type") == "timeperiod", "no such history");
    return periodChapterAnswer(player, call.form.number("chapterId"));
  }
  if (!call.form.has("chapterId")) return historySummary(player, kind);
  return chapterHistory(player, kind, call.form.number("chapterId"));
}

// Keys go only to keyMap, and are paid for either with an item from the bag or with gems. The
// counter stays between 0 and the number needed, and a full one is refused before anything is
// taken from the player.
Json useKeys(Call& call, Kind kind) {
  Player& player = call.player();
  requireOpen(player, kind);
  Json& progress = progressOf(player, kind);
  // A key used from the bag names no map (0): it goes to the map that collects keys now.
  const int keyMap = static_cast<int>(integer(progress, "keyMap"));
  const int named = call.form.has("mid") ? call.form.number("mid") : 0;
  const int mapId = named != 0 ? named : keyMap;
  // keyMap is 0 when no map collects keys, so 0 has to be refused by itself: an unnamed map would
  // otherwise match it.
  require(mapId != 0 && mapId == keyMap, "this map collects no keys", kMapLocked);
  const int needed = keysNeeded(player, kind, mapId);
  Json& keys = make(progress, keyOf("maps.", mapId) + ".keys");
  require(integer(keys) < needed, "the keys are complete");
  const Spec& spec = specOf(kind);
  if (call.form.has("item")) {
    const int item = call.form.number("item");
    require(item == spec.masterKey || item == spec.keyFragment, "not a key of this campaign");
    require(player.items(item) > 0, "no such key", Refusal::Lacking);
    player.takeItems(item);
    // With 5 keys needed and 3 collected, a fragment makes 4 and the master key 5.
    keys = item == spec.masterKey ? needed : std::min<Amount>(needed, integer(keys) + 1);
  } else {
    // The pointer cannot be null here: an unknown map needs 0 keys, and the test for a complete
    // counter has already refused that.
    const Json* map = mapNode(player, kind, mapId);
    const Amount price = integer(*map, "attributes.unlock_nextmap_gem");
    require(kind == Normal && price > 0, "these keys are not for sale");
    // The client sends the price that it showed. The gems are spent only if it equals the table's,
    // so a player never pays a sum he did not see.
    require(call.form.amount("gem") == price, "the price is another", kWrongPrice);
    player.spendGems(price);
    keys = needed;
  }
  // The campaigns' map ids overlap, so the answer says which campaign's map the keys went to.
  return {{"collected_keys", integer(keys)},
          {"mid", mapId},
          {"currentMaxMapId", mapId},
          {"campaignType", kind},
          {"updateSeed", player.updateSeed()}};
}

// The form names the map that was won, not the one to open; the answer names the new one. That map
// must be open, won to its last level and full of keys, and the map after it must still be closed,
// which also refuses a repeated call.
Json unlockMap(Call& call, Kind kind) {
  Player& player = call.player();
  requireOpen(player, kind);
  const int previous = call.form.number("map_id");
  if (call.form.has("type")) {
    require(kind == Normal && call.form.text("type") == "timeperiod", "no such map");
    return unlockPeriodMap(player, previous);
  }
  Json& progress = progressOf(player, kind);
  require(isMapOpen(player, kind, previous), "that map is not open", kMapLocked);
  require(mapPassed(player, kind, previous), "that map is not won yet", kMapNotPassed);
  require(integer(progress, keyOf("maps.", previous) + ".keys") >= keysNeeded(player, kind, previous),
          "the keys are short", kKeysShort);
  const int next = nextMap(player, kind, previous);
  require(next != 0 && !isMapOpen(player, kind, next), "there is no map to open");
  make(progress, keyOf("maps.", next) + ".open") = 1;
  // A new map that needs no keys sets keyMap to 0. useKeys then refuses every key until a later
  // map asks for some, while winning alone is enough to go on from this one.
  progress["keyMap"] = keysNeeded(player, kind, next) > 0 ? next : 0;
  return {{"map_id", next}, {"chapterId", next / 1000}};
}

/// Winning every level up to `count` of the campaign, for the richer scenarios.
void grant(Player& player, Kind kind, int mapCount) {
  // The count is one of maps, in the order of mapOrder, and a count beyond the last map stops
  // there. With 2, the first two maps are won with their keys complete, and the third is open but
  // not won.
  Json& progress = progressOf(player, kind);
  const std::vector<int> order = mapOrder(player, kind);
  for (int index = 0; index < std::min<int>(mapCount, static_cast<int>(order.size())); ++index) {
    const int mapId = order[index];
    make(progress, keyOf("maps.", mapId) + ".open") = 1;
    Amount total = 0;
    for (const Amount levelId : levelOrder(*mapNode(player, kind, mapId))) {
      constexpr Amount kScore = 1800;
      // The three parts add up to kScore, 700 + 700 + 400 = 1800, and the map's "stt" is the sum
      // over its levels: 18000 for a map of ten. Change the parts and the score together.
      const Json detail = {{"ua", 700}, {"ud", 700}, {"tm", 400}};
      progress["levels"][std::to_string(levelId)] = {{"wincnt", 1},      {"st", kScore},      {"stt", kScore},
                                                     {"detail", detail}, {"detailt", detail}, {"status", 0}};
      total += kScore;
      progress["lastLevel"] = levelId;
    }
    make(progress, keyOf("maps.", mapId) + ".stt") = total;
    make(progress, keyOf("maps.", mapId) + ".keys") = keysNeeded(player, kind, mapId);
    // After the campaign's last map there is nothing to open, and keyMap keeps what the round
    // before gave it.
    if (const int next = nextMap(player, kind, mapId)) {
      make(progress, keyOf("maps.", next) + ".open") = 1;
      progress["keyMap"] = keysNeeded(player, kind, next) > 0 ? next : 0;
    }
  }
}

// Writes the switches that requireOpen reads back under the same prefixed names, so the spelling
// in both places must agree. It also gives each campaign its energy and opens its first map.
void seedCampaign(Player& player) {
  Json& seed = player.seed();
  seed["campaign_config"] = {{"pve_enable", 1}, {"unlock_level", kUnlockLevel}};
  for (const Spec& spec : kSpecs) {
    const std::string prefix = spec.prefix;
    seedEnergy(player, spec);
    if (*spec.onKey) {
      seed[spec.onKey] = 1;
      seed[prefix + "campaign_config"] = {{prefix + "pve_enable", 1},
                                          {prefix + "unlock_level", unlockLevelOf(spec.kind)}};
    }
    Json& progress = progressOf(player, spec.kind);
    const std::vector<int> order = mapOrder(player, spec.kind);
    // A campaign whose table holds no maps keeps its energy and switches but has no open map and
    // no keyMap.
    if (order.empty()) continue;
    make(progress, keyOf("maps.", order.front()) + ".open") = 1;
    progress["keyMap"] = order.front();
  }
}

const Feature campaign("campaign", [](Feature& feature) {
  // Registers the same three handlers for each campaign, as in pastEliteCampaign.php,
  // eliteCampaignUnlockMap.php and eliteCampaignKey.php. The handlers are called long after this
  // loop has ended, so they hold their kind by value.
  for (const Spec& spec : kSpecs) {
    const Kind kind = spec.kind;
    const std::string name = kind == Normal ? "" : kind == Elite ? "Elite" : "Epic";
    const std::string lower = kind == Normal ? "" : kind == Elite ? "elite" : "epic";
    feature.endpoint("past" + name + "Campaign.php", [kind](Call& call) { return history(call, kind); });
    feature.endpoint(lower.empty() ? "campaignUnlockMap.php" : lower + "CampaignUnlockMap.php",
                     [kind](Call& call) { return unlockMap(call, kind); });
    feature.endpoint(lower.empty() ? "pveKey.php" : lower + "CampaignKey.php",
                     [kind](Call& call) { return useKeys(call, kind); });
  }
  feature.endpoint("fillupEnergy.php", [](Call& call) { return fillEnergy(call, Normal); });
  feature.endpoint("fillEliteEnergy.php", [](Call& call) { return fillEnergy(call, Elite); });
  feature.endpoint("fillEpicEnergy.php", [](Call& call) { return fillEnergy(call, Epic); });
  // The order matters: seedCampaign points keyMap at the first map, which would undo the place
  // that grant has reached if it ran second.
  feature.newPlayer = [](Player& player) {
    seedCampaign(player);
    grant(player, Normal, player.byScenario(0, 2, 12));
    grant(player, Elite, player.byScenario(0, 1, 6));
  };
  // Energy regrows only where the seed already holds the campaign's energy record.
  feature.settle = [](Player& player, Time /*from*/, Time to) {
    for (const Spec& spec : kSpecs)
      if (player.seed().contains(std::string(spec.prefix) + "energy_data")) regrowEnergy(player, spec.kind, to);
  };
  feature.repeated = {"energy_data", "elite_energy_data", "epic_energy_data"};
  // The client ends a notice at the first refresh that leaves it out, so the raid's is told in every refresh too.
  feature.seed = announcePeriod;
  feature.refresh = announcePeriod;
});

}  // namespace

// Looks a key up without creating it; null when it is absent or when the node is no object. Ids
// that come from the client go through here, because operator[] on a constant Json must not be
// given a missing key. The pointer leads into the node and lives no longer than it.
const Json* child(const Json& node, const std::string& key) {
  const auto found = node.find(key);
  return found == node.end() ? nullptr : &*found;
}

// A Json object keeps its keys in text order, where "10" comes before "2", so they are sorted by
// their number. The keys must be numeric, as std::stoll throws on others.
std::vector<std::string> sortedKeys(const Json& table) {
  std::vector<std::string> keys;
  for (const auto& item : table.items()) keys.push_back(item.key());
  std::ranges::sort(keys, {}, [](const std::string& key) { return std::stoll(key); });
  return keys;
}

std::vector<Amount> levelOrder(const Json& map) {
  std::vector<Amount> ids;
  for (const std::string& key : sortedKeys(map["levels"])) ids.push_back(std::stoll(key));
  return ids;
}

/// The map that follows, across chapters; 0 after the last.
int nextMap(Player& player, Kind kind, int mapId) {
  // An id that is not in the order gives 0 as well, just like the last map.
  const std::vector<int> order = mapOrder(player, kind);
  const auto found = std::ranges::find(order, mapId);
  return found == order.end() || found + 1 == order.end() ? 0 : *(found + 1);
}

// Looks only at the last level, since isLevelOpen lets each level be fought only after the one
// before it is won. A map without levels never counts as passed.
bool mapPassed(Player& player, Kind kind, int mapId) {
  const Json* map = mapNode(player, kind, mapId);
  if (!map) return false;
  const auto levels = levelOrder(*map);
  return !levels.empty() && integer(progressOf(player, kind), keyOf("levels.", levels.back()) + ".wincnt") > 0;
}

// Lists only open maps, and of those only the ones with at least one recorded level; the rest are
// missing from both tables.
Json chapterHistory(Player& player, Kind kind, int chapterId) {
  Json& progress = progressOf(player, kind);
  const Json* chapter = child(treeOf(player, kind)["chapters"], std::to_string(chapterId));
  require(chapter != nullptr, "no such chapter");
  Json levels = Json::object(), maps = Json::object();
  for (const auto& item : (*chapter)["maps"].items()) {
    const int mapId = static_cast<int>(integer(item.value(), "attributes.id"));
    if (!isMapOpen(player, kind, mapId)) continue;
    const std::string mapKey = std::to_string(mapId);
    // For a player without any record progress["levels"] is null, in which child finds nothing, so
    // no level is listed.
    for (const Amount levelId : levelOrder(item.value()))
      if (const Json* record = child(progress["levels"], std::to_string(levelId)))
        levels[mapKey][std::to_string(levelId)] = *record;
    if (levels.contains(mapKey)) maps[mapKey] = {{"stt", integer(progress, keyOf("maps.", mapId) + ".stt")}};
  }
  // Once the campaign's last map is open no map collects keys: the maps before it all hold theirs, so the record
  // names the last map, whose counter stays off.
  const int keyMap = static_cast<int>(integer(progress, "keyMap"));
  const std::vector<int> order = mapOrder(player, kind);
  // An empty table has no last map to name, so the id stays 0.
  const int named = keyMap != 0 || order.empty() ? keyMap : order.back();
  return {{"chapterId", chapterId},
          {"level_data", levels},
          {"map_data", maps},
          {"map_keys",
           {{"mid", named},
            {"collected_keys", integer(progress, keyOf("maps.", named) + ".keys")},
            {"activated", keyMap != 0 ? 1 : 0}}}};
}

// Tests the two switches in the player's seed and then his level: 15 for Elite, 25 for Epic. A
// campaign without an onKey passes at once, its level not looked at.
void requireOpen(Player& player, Kind kind) {
  const Spec& spec = specOf(kind);
  if (!*spec.onKey) return;
  const Json& seed = player.seed();
  const std::string prefix = spec.prefix;
  require(integer(seed, spec.onKey) > 0 && integer(seed, prefix + "campaign_config." + prefix + "pve_enable") > 0,
          "that campaign is closed", kCampaignClosed);
  require(player.level() >= unlockLevelOf(kind), "that campaign opens at a higher level", kCampaignClosed);
}

// Period has its own row outside kSpecs, so the loops over kSpecs pass it by. A new kind needs a
// row in kSpecs, or the result of find would be dereferenced past the end.
const Spec& specOf(Kind kind) { return kind == Period ? kPeriodSpec : *std::ranges::find(kSpecs, kind, &Spec::kind); }

const Json& treeOf(Player& player, Kind kind) { return player.world().content().table(specOf(kind).table); }

// Map 2003 is looked up as map "3" of chapter "2"; null when either is missing. The node belongs
// to the world's content, which all players share.
const Json* mapNode(Player& player, Kind kind, int mapId) {
  const Json* chapter = child(treeOf(player, kind)["chapters"], std::to_string(mapId / 1000));
  if (!chapter) return nullptr;
  return child((*chapter)["maps"], std::to_string(mapId % 1000));
}

// Unlike chapters and maps, levels are keyed by their whole id, so only the map is worked out by
// division.
const Json* levelNode(Player& player, Kind kind, Amount levelId) {
  const Json* map = mapNode(player, kind, static_cast<int>(levelId / 1000));
  return map ? child((*map)["levels"], std::to_string(levelId)) : nullptr;
}

// Creates the campaign's entry when it is missing, so even a plain question about progress may add
// an empty one.
Json& progressOf(Player& player, Kind kind) { return player.own("campaign")[kindKey(kind)]; }

bool isMapOpen(Player& player, Kind kind, int mapId) {
  return integer(progressOf(player, kind), keyOf("maps.", mapId) + ".open") == 1;
}

// The first level opens with its map, and each later one once the level before it has been won. A
// level unknown to the table is closed.
bool isLevelOpen(Player& player, Kind kind, Amount levelId) {
  const int mapId = static_cast<int>(levelId / 1000);
  const Json* map = mapNode(player, kind, mapId);
  if (!map || !isMapOpen(player, kind, mapId)) return false;
  const auto levels = levelOrder(*map);
  const auto found = std::ranges::find(levels, levelId);
  if (found == levels.end()) return false;
  if (found == levels.begin()) return true;
  return integer(progressOf(player, kind), keyOf("levels.", *(found - 1)) + ".wincnt") > 0;
}

// Chapters by number, then the maps in each by number. The keys only give the order; the id itself
// is taken from the map's attributes.
std::vector<int> mapOrder(Player& player, Kind kind) {
  std::vector<int> order;
  const Json& chapters = treeOf(player, kind)["chapters"];
  for (const std::string& chapter : sortedKeys(chapters))
    for (const std::string& map : sortedKeys(chapters[chapter]["maps"]))
      order.push_back(static_cast<int>(integer(chapters[chapter]["maps"][map], "attributes.id")));
  return order;
}

}  // namespace realm::campaign
