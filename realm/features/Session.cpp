// Signing in, the seed and its refresh, and the reports that a session sends.
#include <fmt/format.h>

#include <array>

#include "realm/Feature.h"
#include "realm/News.h"
#include "realm/Speech.h"
#include "realm/features/GameCenter.h"
#include "realm/features/Refreshes.h"
#include "realm/features/Worlds.h"

namespace realm {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kDefaultRace = 1;
constexpr int kLastRace = 2;
constexpr int kMapWithEffects = 2;
/// What the client keeps as its first-purchase flag: whether this ruler has bought anything yet.
constexpr int kNeverPaid = 1, kHasPaid = 2;

/// What the loading screen tells a ruler while his city comes, one after the other at each sign-up.
constexpr std::array kLoadingTips{
    "Ask your alliance for help with a construction or a research: each ally who helps takes time off it.",
    "A new ruler's city is protected from attacks for seven days, or until his castle reaches level 5.",
    "The wounded of your battles wait in the hospital. Heal them there and they fight again.",
    "The campaign's attacks cost energy, which grows back with time.",
};

/// The operator's switches. Chat is polled over HTTP unless "chatSocket" is set.
bool isSet(World& world, std::string_view setting, bool otherwise) {
  const Json& value = at(world.shared("settings"), setting);
  return value.is_null() ? otherwise : integer(value) != 0;
}

Json sockets(World& world) {
  const auto socket = [&](bool on) {
    return Json{{"switch", on ? "1" : "0"}, {"host", kLoopback}, {"port", world.ports().chat}};
  };
  // The two share one connection in the client, so only one may be on.
  const bool chat = isSet(world, "chatSocket", false);
  return {{"chat", socket(chat)},
          {"system", socket(!chat && isSet(world, "systemSocket", false))},
          {"spinner", {{"switch", "0"}}}};
}

Json serverTime(Call& call) {
  return {{"restime", call.now()},
          {"login_time", std::to_string(call.now())},
          {"enable_gzip", isSet(call.world, "gzip", true) ? 1 : 0},
          {"irateurl", ""}};
}

/// Signing up may name its world; without one, the device goes back to the world it last signed into.
int signUpWorld(Call& call) {
  const std::string text = call.form.textOr("worldid");
  // No id, or one of 0 or below, leaves the choice to the realm.
  if (!text.empty() && text.front() != '-' && call.form.number("worldid") > 0) return call.form.number("worldid");
  const Json& last = at(call.world.shared("lastWorld"), call.form.textOr("mobileid"));
  return last.is_number() ? last.get<int>() : call.form.world;
}

bool isNewStart(Scenario scenario) { return scenario == Scenario::Fresh || scenario == Scenario::Beginner; }

/// Only a new start goes through the story and the choice of a race.
Json playerStatus(Call& call) {
  const std::string& device = call.form.text("mobileid");
  // The kingdom that the sign-up will play, which need not be the one the device plays now: the one linked to the
  // game-service player that the sender proves to be, or the device's own.
  const std::optional<int> linked = gameCenter::linkedPlayer(call);
  const Player* player = linked ? &call.world.player(*linked) : gameCenter::kingdomOfDevice(call, signUpWorld(call));
  return {{"isRegRace", player != nullptr || !isNewStart(call.world.scenario())},
          {"race", player ? player->race() : kDefaultRace},
          {"mobileid", device}};
}

std::string nextLoadingTip(Player& player) {
  Json& told = player.own("session")["tips"];
  const std::size_t index = std::size_t(std::max<Amount>(0, integer(told))) % kLoadingTips.size();
  told = (index + 1) % kLoadingTips.size();
  return spoken(player, kLoadingTips.at(index));
}

Json signUp(Call& call) {
  World& world = call.world;
  const std::string& device = call.form.text("mobileid");
  require(!device.empty(), "a device id is needed", Refusal::Malformed);
  int worldNumber = signUpWorld(call);
  // A device whose game-service player is linked to another ruler goes on as that ruler, in his world.
  if (const auto linked = gameCenter::linkedPlayer(call); linked && !playsPlayer(world, device, *linked)) {
    gameCenter::keepGuestKingdoms(call);
    worldNumber = carryCharacters(world, *linked, device);
  }
  require(worldExists(worldNumber), "the realm has no such world", Refusal::Malformed);
  const bool leftLinked = gameCenter::leaveLinkedKingdom(call, worldNumber);
  const bool isNew = world.playerOfDevice(device, worldNumber) == nullptr;
  if (isNew) {
    // The first world takes anybody; another one only a player who asked to begin a character there, or whose device
    // has just left its kingdom there to the service's player tied to it.
    require(worldNumber == kWorldId || call.form.flag("switchworld") || leftLinked, "no character in that world yet",
            Refusal::NotAllowed);
    // A character in another world starts anew, in the tutorial when the realm's own players do.
    const Scenario scenario = worldNumber == kWorldId               ? world.scenario()
                              : world.scenario() == Scenario::Fresh ? Scenario::Fresh
                                                                    : Scenario::Beginner;
    world.createPlayer(scenario, call.form.number("race", kDefaultRace, kLastRace), {},
                       World::deviceInWorld(device, worldNumber));
  }

  // The sign-up's own world, which need not be the one of its address.
  Form signedInto = call.form;
  signedInto.world = worldNumber;
  Player& player = Call{world, signedInto}.player();
  // The game names its language at every sign-up, so that a change of language reaches the realm's texts too.
  player.setLanguage(call.form.textOr("client_lang", call.form.textOr("newlang", "en")));
  gameCenter::bindOnSignUp(call, player);
  const Json& profile = player.seed()["player"];
  Json answer{{"tvuid", player.id()},
              {"uuid", std::to_string(player.id())},
              {"worldid", Json::array({worldNumber})},
              {"race", player.race()},
              {"newuser", isNew && player.scenario() == Scenario::Fresh},
              {"curLevel", player.level()},
              {"allianceId", at(profile, "allianceId")},
              {"dateJoined", at(profile, "datejoinUnixTime")},
              {"last_login_time", std::to_string(call.now())},
              {"playerPayingStatus", integer(player.own("purchases"), "count") > 0 ? kHasPaid : kNeverPaid},
              {"isMapDataEncrypted", 0},
              {"3dmap", kMapWithEffects},
              {"androidHeight", 0},
              {"logSwitcher", true},
              {"mobileid", device},
              {"clientData",
               {{"mobileid", device},
                {"naid", keyOf("realm-", player.id())},
                {"gcuid", gameCenter::boundPlayer(player).first},
                {"gcunick", gameCenter::boundPlayer(player).second}}},
              {"socket", sockets(world)},
              {"loadingTips", nextLoadingTip(player)}};
  player.own("world")["lastLogin"] = call.now();
  // The sockets' sign-ups carry nothing but a player's id: only one from where he signed in last is taken.
  player.own("session")["address"] = call.form.peer;
  world.shared("lastWorld")[device] = worldNumber;
  runHooks(&Feature::signUp, player, answer);
  return answer;
}

Json getSeed(Call& call) {
  Player& player = call.player();
  require(call.form.number("tvuid") == player.id(), "that is another player's seed", Refusal::Untrusted);
  noteSeedTaken(player, call.form.text("mobileid"));
  noteTold(player, call.now());
  Json seed = player.fullSeed();
  seed["newSocket"] = {{"active", isSet(call.world, "pushSocket", true) ? "1" : "0"},
                       {"ip", kLoopback},
                       {"port", call.world.ports().push}};
  return {{"restime", call.now()}, {"seed", std::move(seed)}};
}

Json refresh(Call& call) {
  Player& player = call.player();
  Json answer{{"updateSeed", player.updateSeed()}, {"socket", sockets(call.world)}};
  for (const Feature* feature : Feature::all())
    for (const std::string& key : feature->repeated)
      if (player.seed().contains(key)) answer[key] = player.seed()[key];
  runHooks(&Feature::refresh, player, answer);
  // Each of the ruler's devices hears every news once, whichever of them asks first. One that the realm has forgotten
  // is told so, and takes a seed anew: the news that it missed are gone.
  const std::string& device = call.form.text("mobileid");
  const bool lost = !keepsNewsOf(player, device);
  answer.update(takeNews(player, device), true);
  if (lost)
    answer["newsLost"] = true;
  else
    noteTold(player, call.now());
  return answer;
}

/// A report is one line of what the realm saw. The log that the client saved of reports that did not get through holds
/// each on lines of its own, which are joined here.
Json clientError(Call& call) {
  const Form& form = call.form;
  std::string info = form.textOr("error_info");
  while (!info.empty() && info.back() == '\n') info.pop_back();
  for (std::size_t at = info.find('\n'); at != std::string::npos; at = info.find('\n', at)) info.replace(at, 1, "; ");
  call.world.report(
      fmt::format("client error report: code {} at {}: {}", form.textOr("error_code"), form.textOr("url"), info));
  return {};
}

/// The realm keeps no statistics, so these are acknowledged and forgotten.
Json acknowledge(Call& call) { return {{"restime", call.now()}}; }

const Feature session("session", [](Feature& feature) {
  feature.endpoint("getServerTime.php", serverTime);
  feature.endpoint("getPlayerStatus.php", playerStatus);
  feature.endpoint("signup.php", signUp);
  feature.endpoint("getSeed.php", getSeed);
  feature.endpoint("updateSeed.php", refresh);
  feature.endpoint("clientErrLogs.php", clientError);
  for (const char* tracking : {"preLoading.php", "tracking.php", "successLoginTracking.php", "warmStartTracking.php",
                               "datameerTracking.php", "perfstat.php", "paymentError.php"})
    feature.endpoint(tracking, acknowledge);
});

}  // namespace
}  // namespace realm
