// The list of worlds that the profile shows, with the device's character in each.
#include "realm/features/Worlds.h"

#include <array>

#include "realm/Feature.h"

namespace realm {
namespace {

struct WorldEntry {
  int id;
  const char* name;
  const char* createDate;
  bool isTest, isPvP;
};

// The rows sent to the client are keyed by their place here, so moving an entry changes the key
// under which its world arrives. Ids must stay unique, since the lookups below stop at the first
// match.
constexpr std::array kWorlds{
    WorldEntry{kWorldId, "Ashgrove", "2025-03-14 09:00:00", false, false},
    WorldEntry{2, "Brightwater", "2025-09-02 09:00:00", false, true},
    WorldEntry{3, "Proving Grounds", "2026-01-20 09:00:00", true, false},
};

/// Characters a world holds before it counts as full.
constexpr int kCapacity = 6;

/// The world of a key of the device table, and the device.
int worldOfKey(const std::string& key) {
  // A key without the marker belongs to kWorldId; otherwise the number after the last marker
  // counts, so "abc@w3" gives 3.
  const auto at = key.rfind("@w");
  return at == std::string::npos ? kWorldId : std::atoi(key.c_str() + at + 2);
}
// Without a marker rfind gives npos, and substr then returns the whole key.
std::string deviceOfKey(const std::string& key) { return key.substr(0, key.rfind("@w")); }

int characters(World& world, int number) {
  int count = 0;
  for (const auto& entry : world.shared("accounts").items())
    if (worldOfKey(entry.key()) == number) ++count;
  return count;
}

Json worldsInfo(Call& call) {
  World& world = call.world;
  const std::string& device = call.form.text("mobileid");
  call.player();  // Only a device that has signed up may ask.
  Json worlds = Json::object();
  for (std::size_t index = 0; index < kWorlds.size(); ++index) {
    const WorldEntry& entry = kWorlds[index];
    // The population is a level from 0 to 2, reached by integer division: with a capacity of 6,
    // one character gives 3 / 6 = 0, two or three give 1, and from four on min holds it at 2.
    Json row{{"worldId", entry.id},
             {"worldName", entry.name},
             {"createDate", entry.createDate},
             {"isTestWorld", entry.isTest},
             {"isPvPServer", entry.isPvP},
             {"population", std::min(2, characters(world, entry.id) * 3 / kCapacity)}};
    // Null where the device has no character; the row then says so in "registered" and leaves out
    // the player's fields.
    Player* character = world.playerOfDevice(device, entry.id);
    row["registered"] = character != nullptr;
    if (character) {
      row["playerName"] = character->name();
      row["playerMight"] = character->might();
      row["playerLevel"] = character->level();
      row["playerRace"] = character->race();
      row["lastLogin"] = at(character->own("world"), "lastLogin");
    }
    worlds["a" + std::to_string(index)] = std::move(row);
  }
  return {{"worlds", std::move(worlds)}};
}

const Feature worldList("worlds", [](Feature& feature) { feature.endpoint("worldsInfo.php", worldsInfo); });

}  // namespace

bool worldExists(int number) {
  for (const WorldEntry& entry : kWorlds)
    if (entry.id == number) return true;
  return false;
}

std::string worldName(int number) {
  for (const WorldEntry& entry : kWorlds)
    if (entry.id == number) return entry.name;
  return std::to_string(number);
}

// A saved value counts only if it is a number and names a world in kWorlds; anything else falls
// back to `otherwise`.
int lastWorldOf(World& world, const std::string& device, int otherwise) {
  const Json& lastWorld = world.shared("lastWorld");
  const auto found = lastWorld.find(device);
  return found != lastWorld.end() && found->is_number() && worldExists(found->get<int>()) ? found->get<int>()
                                                                                          : otherwise;
}

bool playsPlayer(World& world, const std::string& device, int playerId) {
  const Json& devices = world.shared("accounts");
  for (const WorldEntry& entry : kWorlds) {
    const auto found = devices.find(World::deviceInWorld(device, entry.id));
    if (found != devices.end() && found->is_number() && found->get<int>() == playerId) return true;
  }
  return false;
}

int carryCharacters(World& world, int playerId, const std::string& device) {
  Json& devices = world.shared("accounts");
  // Where the player lives, and another device that plays him, if any.
  int home = kWorldId;
  std::string from;
  // An entry of the device itself sets home but does not end the search, because only another
  // device's entry fills `from`. The first of those ends it, and home is then that entry's world.
  for (const auto& entry : devices.items()) {
    if (!entry.value().is_number() || entry.value().get<int>() != playerId) continue;
    home = worldOfKey(entry.key());
    if (deviceOfKey(entry.key()) != device) {
      from = deviceOfKey(entry.key());
      break;
    }
  }
  // Written only after the loop, since the table must not grow while it is being iterated, and
  // before the early return, so that the device gets the player even if no other device plays him.
  devices[World::deviceInWorld(device, home)] = playerId;
  if (from.empty()) return lastWorldOf(world, device, home);

  // Where the other device has a character, it replaces this device's own; in the remaining worlds
  // this device's entry stays as it was.
  for (const WorldEntry& entry : kWorlds) {
    if (entry.id == home) continue;
    const std::string theirs = World::deviceInWorld(from, entry.id);
    if (devices.contains(theirs)) devices[World::deviceInWorld(device, entry.id)] = devices[theirs];
  }
  const int latest = lastWorldOf(world, from, home);
  world.shared("lastWorld")[device] = latest;
  return latest;
}

}  // namespace realm
