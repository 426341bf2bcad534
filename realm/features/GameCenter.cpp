// The phone's game service: a ruler tied to one of its players, the achievements still to report to it, and the
// scores of its leaderboards, which a refresh asks the phone to upload when they have changed.
#include "realm/features/GameCenter.h"

#include "realm/server/Crypto.h"

namespace realm {
namespace {

/// Where the kingdoms that no device plays wait for the service's players tied to them.
constexpr char kLinkedKingdoms[] = "gameCenter:";
/// Where a device's own kingdoms wait while it plays the kingdom of a service player in their place.
constexpr char kGuestKingdoms[] = "guestOf:";

std::string guestKey(const std::string& device, int world) {
  return World::deviceInWorld(kGuestKingdoms + device, world);
}

/// Whether the request names no service player while the device plays a kingdom tied to one.
bool leavesLinkedKingdom(const Call& call, int world) {
  if (!call.form.textOr("gcuid").empty() || !call.form.textOr("gcUidAuth").empty()) return false;
  Player* kingdom = call.world.playerOfDevice(call.form.textOr("mobileid"), world);
  return kingdom && !gameCenter::boundPlayer(*kingdom).first.empty();
}

/// The device's own kingdom in the world, tied to no service player: the one it plays, or the one that waits for it.
std::optional<int> guestOf(World& world, const std::string& device, int number) {
  if (Player* played = world.playerOfDevice(device, number); played && gameCenter::boundPlayer(*played).first.empty())
    return played->id();
  // One that has been tied to a service player since it began to wait is his now, and no longer the device's.
  const Json& waiting = at(world.shared("accounts"), guestKey(device, number));
  if (!waiting.is_number() || !gameCenter::boundPlayer(world.player(waiting.get<int>())).first.empty())
    return std::nullopt;
  return waiting.get<int>();
}

Json& bindings(World& world) { return world.shared("gameCenterPlayers"); }

/// Whether the service vouches that the sender is its player of this id: an id alone is no more than a name.
bool proven(const Call& call, const std::string& id) {
  const std::string& signature = call.form.textOr("gcSignature");
  if (id.empty() || signature.empty()) return false;
  return crypto::sameDigest(signature, crypto::hmacSha256Hex(call.world.content().key("gameServicesSigningKey"), id));
}

/// Whether the service's player is tied to a ruler, and to whom; whether this device also has a guest of its own.
Json check(Call& call) {
  const std::string& id = call.form.text("gcUidAuth");
  const Json& bound = at(bindings(call.world), id);
  Json answer{{"exists", !id.empty() && !bound.is_null()}};
  if (!bound.is_null()) answer["tvuid"] = bound;
  answer["guestexists"] = guestOf(call.world, call.form.textOr("mobileid"), kWorldId).has_value();
  return answer;
}

/// An achievement reported complete is no longer unfinished.
Json archive(Call& call) {
  const std::string& id = call.form.text("archiveId");
  if (call.form.number("archiveStatus", 0, 1) != 1) return {};
  Json& unfinished = call.player().seed()["gameCenter"]["unfinishedArchives"];
  if (!unfinished.is_object()) return {};
  Json kept = Json::object();
  for (const auto& [key, achievement] : unfinished.items())
    if (achievement != id) kept[keyOf("a", static_cast<Amount>(kept.size()))] = achievement;
  unfinished = std::move(kept);
  return {};
}

/// The ruler's score on each of the service's boards.
Json boardScores(Player& player) { return {{"vellgard.might", player.might()}, {"vellgard.level", player.level()}}; }

/// The scores that the phone was last handed, to upload to its service.
Json& scoresHandedOver(Player& player) { return player.own("gameCenterScores"); }

Json leaderboard(Call& call) {
  Player& player = call.player();
  scoresHandedOver(player) = boardScores(player);
  return {{"gc_leaderboard", scoresHandedOver(player)}};
}

/// A refresh asks the phone for an upload while the scores differ from those it last had, so a phone that could not
/// upload yet, its service being off or signed out, is asked again at every refresh.
void askForScores(Player& player, Json& answer) {
  if (scoresHandedOver(player) != boardScores(player)) answer["private_update"]["needUpdateLB"] = true;
}

const Feature gameCenterFeature("gameCenter", [](Feature& feature) {
  feature.endpoint("gameCenterCheck.php", check);
  feature.endpoint("gameCenterArchive.php", archive);
  feature.endpoint("getGCLeaderboard.php", leaderboard);
  feature.refresh = askForScores;
});

}  // namespace

void gameCenter::bindOnSignUp(const Call& call, Player& player) {
  const std::string id = call.form.textOr("gcUidAuth");
  if (!proven(call, id)) return;
  // One service player is tied to one ruler, and a ruler to one service player: older ties are undone.
  Json& tied = bindings(call.world);
  if (const auto [earlier, alias] = boundPlayer(player); !earlier.empty()) tied.erase(earlier);
  if (const Json& other = at(tied, id); other.is_number() && other.get<int>() != player.id())
    call.world.player(other.get<int>()).own("gameCenter") = nullptr;
  tied[id] = player.id();
  player.own("gameCenter") = {{"id", id}, {"alias", call.form.textOr("gcNickAuth")}};
}

Player* gameCenter::kingdomOfDevice(const Call& call, int world) {
  const std::string device = call.form.textOr("mobileid");
  Player* played = call.world.playerOfDevice(device, world);
  if (!leavesLinkedKingdom(call, world)) return played;
  const std::optional<int> own = guestOf(call.world, device, world);
  return own ? &call.world.player(*own) : nullptr;
}

bool gameCenter::leaveLinkedKingdom(const Call& call, int world) {
  if (!leavesLinkedKingdom(call, world)) return false;
  const std::string device = call.form.textOr("mobileid");
  Player& kingdom = *call.world.playerOfDevice(device, world);
  // Filed under the service's player, the kingdom keeps its world for when he carries it to a device again.
  Json& devices = call.world.shared("accounts");
  devices[World::deviceInWorld(kLinkedKingdoms + boundPlayer(kingdom).first, world)] = kingdom.id();
  // The device's own kingdom comes back to it, if it had one there; otherwise the sign-up starts one.
  const std::optional<int> own = guestOf(call.world, device, world);
  devices.erase(guestKey(device, world));
  if (own)
    devices[World::deviceInWorld(device, world)] = *own;
  else
    devices.erase(World::deviceInWorld(device, world));
  return true;
}

void gameCenter::keepGuestKingdoms(const Call& call) {
  const std::string device = call.form.textOr("mobileid");
  Json& devices = call.world.shared("accounts");
  std::vector<std::pair<int, int>> own;
  for (const auto& [key, id] : devices.items()) {
    const int number = key == device                    ? kWorldId
                       : key.starts_with(device + "@w") ? std::atoi(key.c_str() + device.size() + 2)
                                                        : 0;
    if (number > 0 && id.is_number() && boundPlayer(call.world.player(id.get<int>())).first.empty())
      own.emplace_back(number, id.get<int>());
  }
  for (const auto& [number, id] : own) devices[guestKey(device, number)] = id;
}

std::optional<int> gameCenter::linkedPlayer(const Call& call) {
  const std::string id = call.form.textOr("gcuid");
  if (!proven(call, id)) return std::nullopt;
  const Json& bound = at(bindings(call.world), id);
  if (!bound.is_number()) return std::nullopt;
  return bound.get<int>();
}

}  // namespace realm

namespace realm {

void gameCenter::questClaimed(Player& player, int questId) {
  const Json& achievement = at(player.gameData(), "gameCenter.questArchiveIds." + std::to_string(questId));
  if (!achievement.is_number()) return;
  // Listed until the phone says that its service has it, which it does at once when it can.
  Json& unfinished = player.seed()["gameCenter"]["unfinishedArchives"];
  if (!unfinished.is_object()) unfinished = Json::object();
  const std::string id = std::to_string(achievement.get<Amount>());
  for (const auto& [key, listed] : unfinished.items())
    if (listed == id) return;
  unfinished[keyOf("a", static_cast<Amount>(unfinished.size()))] = id;
}

std::pair<std::string, std::string> gameCenter::boundPlayer(Player& player) {
  const Json& bound = player.own("gameCenter");
  if (!bound.is_object()) return {};
  return {bound.value("id", std::string()), bound.value("alias", std::string())};
}

}  // namespace realm
