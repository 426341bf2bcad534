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

constexpr std::array kWorlds{
    WorldEntry{kWorldId, "Ashgrove", "2025-03-14 09:00:00", false, false},
    WorldEntry{2, "Brightwater", "2025-09-02 09:00:00", false, true},
    WorldEntry{3, "Proving Grounds", "2026-01-20 09:00:00", true, false},
};

/// Characters a world holds before it counts as full.
constexpr int kCapacity = 6;

int characters(World& world, int number) {
  int count = 0;
  for (const auto& [key, id] : world.shared("accounts").items()) {
    const auto at = key.rfind("@w");
    const int in = at == std::string::npos ? kWorldId : std::atoi(key.c_str() + at + 2);
    if (in == number) ++count;
  }
  return count;
}

Json worldsInfo(Call& call) {
  World& world = call.world;
  const std::string& device = call.form.text("mobileid");
  call.player();  // Only a device that has signed up may ask.
  Json worlds = Json::object();
  for (std::size_t index = 0; index < kWorlds.size(); ++index) {
    const WorldEntry& entry = kWorlds[index];
    Json row{{"worldId", entry.id},
             {"worldName", entry.name},
             {"createDate", entry.createDate},
             {"isTestWorld", entry.isTest},
             {"isPvPServer", entry.isPvP},
             {"population", std::min(2, characters(world, entry.id) * 3 / kCapacity)}};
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

}  // namespace realm
