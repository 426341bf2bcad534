#include "realm/features/AllianceWarState.h"

#include <algorithm>

#include "realm/features/AlliancePoints.h"
#include "realm/features/Alliances.h"

namespace realm::allianceWar {
namespace {

/// The push connection's notice, and its kind that tells of the alliance's castle.
constexpr int kNoticeOpcode = 100, kCastleNotice = 4;
constexpr int kSiegeChances = 2, kAttackChances = 3, kAttackChancePrice = 50;
constexpr Time kSiegeChanceInterval = 4 * 3'600, kAttackChanceInterval = 2 * 3'600;

/// Gives back what the clock has earned since the chances were last looked at.
void regain(Json& chances, Time now) {
  const Amount base = integer(chances, "base"), interval = integer(chances, "interval");
  while (integer(chances, "nextUT") > 0 && integer(chances, "nextUT") <= now && integer(chances, "num") < base) {
    add(chances["num"], 1);
    chances["nextUT"] = integer(chances, "num") < base ? integer(chances, "nextUT") + interval : 0;
  }
  if (integer(chances, "num") >= base) chances["nextUT"] = 0;
}

Json& chancesIn(Json& slot, Amount base, Time interval, Time now) {
  if (!slot.is_object()) slot = {{"num", base}, {"base", base}, {"interval", interval}, {"nextUT", 0}};
  regain(slot, now);
  return slot;
}

}  // namespace

namespace {

/// A disbanded alliance takes its castle, its sieges and its honour with it, and a siege against it ends: nothing of
/// the war may name an alliance that is gone.
void forgetDisbanded(World& world, Json& record) {
  const Json& all = world.shared("alliances");
  const auto gone = [&](const std::string& key) {
    return !(all.is_object() && all.contains("list") && all["list"].contains(key));
  };
  Json& castles = record["castles"];
  for (auto it = castles.begin(); it != castles.end();) it = gone(it.key()) ? castles.erase(it) : std::next(it);
  Json& sieges = record["sieges"];
  for (auto it = sieges.begin(); it != sieges.end();)
    it = gone(it.key()) || gone(keyOf("a", integer(*it, "toAllianceId"))) ? sieges.erase(it) : std::next(it);
  for (auto& [season, honour] : record["honour"].items())
    for (auto it = honour.begin(); it != honour.end();) it = gone(it.key()) ? honour.erase(it) : std::next(it);
}

/// A wall brought down stands whole again at its rebuild time; a wall only struck keeps what it has left.
void rebuildFallenWalls(World& world, Json& record) {
  for (auto& [key, castle] : record["castles"].items()) {
    const Time rebuild = integer(castle, "rebuildTime");
    if (integer(castle, "hp") <= 0 && rebuild >= 1 && rebuild <= world.now())
      castle["hp"] = fullWallOf(static_cast<int>(integer(castle, "level")));
  }
}

}  // namespace

Json& state(World& world) {
  Json& record = world.shared("allianceWar");
  if (!record.is_object())
    record = {{"firstDay", world.now()},
              {"castles", Json::object()},
              {"sieges", Json::object()},
              {"chances", Json::object()},
              {"honour", Json::object()}};
  forgetDisbanded(world, record);
  rebuildFallenWalls(world, record);
  return record;
}

namespace {

Season seasonOfWeek(Time first, Time week) {
  const Time start = first + week * kSeasonLength + kPeaceBefore;
  return {.notify = start - kPeaceBefore,
          .start = start,
          .end = start + kWarLength,
          .rewardEnd = start + kWarLength + kRewardLength};
}

Time weekOf(World& world) { return std::max<Time>(0, world.now() - integer(state(world), "firstDay")) / kSeasonLength; }

}  // namespace

Season seasonAt(World& world) { return seasonOfWeek(integer(state(world), "firstDay"), weekOf(world)); }

std::optional<Season> rewardSeason(World& world) {
  const Time first = integer(state(world), "firstDay"), week = weekOf(world);
  for (const Time candidate : {week, week - 1}) {
    if (candidate < 0) continue;
    const Season season = seasonOfWeek(first, candidate);
    if (season.paysRewards(world.now())) return season;
  }
  return std::nullopt;
}

bool isWarOpen(World& world) { return seasonAt(world).isOpen(world.now()); }

Json* castleOf(World& world, int allianceId) {
  Json& castles = state(world)["castles"];
  const std::string key = keyOf("a", allianceId);
  return castles.contains(key) ? &castles[key] : nullptr;
}

Json* siegeOf(World& world, int allianceId) {
  Json& sieges = state(world)["sieges"];
  const std::string key = keyOf("a", allianceId);
  return sieges.contains(key) ? &sieges[key] : nullptr;
}

Json* siegeAgainst(World& world, int allianceId) {
  for (auto& [key, siege] : state(world)["sieges"].items())
    if (integer(siege, "toAllianceId") == allianceId) return &siege;
  return nullptr;
}

Json& siegeChances(World& world, int allianceId) {
  return chancesIn(state(world)["chances"][keyOf("a", allianceId)], kSiegeChances, kSiegeChanceInterval, world.now());
}

Json& attackChances(Player& player) {
  Json& chances = chancesIn(player.own("warChances"), kAttackChances, kAttackChanceInterval, player.now());
  chances["cost"] = kAttackChancePrice;
  return chances;
}

void spendChance(Json& chances, Time now) {
  require(integer(chances, "num") >= 1, "no chance is left", kNoChance);
  const bool wasFull = integer(chances, "num") >= integer(chances, "base");
  add(chances["num"], -1);
  if (wasFull || integer(chances, "nextUT") == 0) chances["nextUT"] = now + integer(chances, "interval");
}

void addHonour(Player& player, Amount fromAttack, Amount fromSiege, Amount forAlliance) {
  Json& record = player.own("allianceWar");
  const Time season = seasonAt(player.world()).start;
  if (!record.is_object() || integer(record, "season") != season)
    record = {{"season", season}, {"attack", 0}, {"siege", 0}, {"claimed", false}};
  add(record["attack"], fromAttack);
  add(record["siege"], fromSiege);
  const int id = allianceOf(player);
  if (id == 0) return;
  // The reward of a ruler's honour follows the alliance that he won it for, wherever he goes once the war is over.
  record["alliance"] = id;
  if (forAlliance != 0) add(state(player.world())["honour"][std::to_string(season)][keyOf("a", id)], forAlliance);
}

std::vector<int> membersOf(World& world, int allianceId) {
  std::vector<int> members;
  for (const auto& [key, entry] : allianceRecord(world, allianceId)["members"].items())
    members.push_back(std::stoi(key));
  return members;
}

void tellMembers(World& world, int allianceId, int msgcode, Json message) {
  const char* type =
      msgcode == 9001 ? "wrproto_msg_awsiege.msg_awsiege_join" : "wrproto_msg_awsiege.msg_awsiege_recall";
  message["@type"] = type;
  for (const int member : membersOf(world, allianceId)) {
    world.pushSystemNotice(member, 8007,
                           {{"msgcode", msgcode},
                            {"realmid", 1},
                            {"tuid", member},
                            {"fuid", 0},
                            {"taid", allianceId},
                            {"faid", allianceId},
                            {"mtype", 0},
                            {"mdata", message}});
  }
}

namespace {

Json castleNotice(World& world, int allianceId) {
  Json figures{{"allianceId", allianceId}};
  if (const Json* castle = castleOf(world, allianceId))
    for (const char* key : {"level", "exp", "hp"}) figures[key] = integer(*castle, key);
  return {{"type", kCastleNotice}, {"data", Json{{"data", figures}}.dump()}};
}

/// A ruler who leaves his alliance, or is turned out of it, hears that its castle is no longer his to look at, by a
/// notice without its figures: his open castle screens ask for it, and learn that he is in no alliance.
[[maybe_unused]] const bool leaverTold = [] {
  onLeaving().push_back([](World& world, int allianceId, int userId) {
    if (!castleOf(world, allianceId)) return;
    world.push(userId, kNoticeOpcode,
               {{"type", kCastleNotice}, {"data", Json{{"data", {{"allianceId", allianceId}}}}.dump()}});
  });
  return true;
}();

/// What the castle's next level asks of the alliance has changed: its screens show the needs as they now stand.
[[maybe_unused]] const bool needsTold = [] {
  alliancePoints::onRaised().push_back([](World& world, int allianceId) {
    if (castleOf(world, allianceId)) tellCastleChanged(world, allianceId);
  });
  return true;
}();

}  // namespace

void tellCastleChanged(World& world, int allianceId) {
  if (allianceId == 0) return;
  const Json notice = castleNotice(world, allianceId);
  // A gift that raises the alliance too changes the castle once, for its members.
  for (const int member : membersOf(world, allianceId))
    if (std::ranges::none_of(world.pushes(), [&](const Push& push) {
          return push.playerId == member && push.opcode == kNoticeOpcode && push.message == notice;
        }))
      world.push(member, kNoticeOpcode, notice);
}

Json siegeSeedOf(Player& player) {
  const int id = allianceOf(player);
  const Json* siege = id != 0 ? siegeOf(player.world(), id) : nullptr;
  if (!siege) return {{"basic", Json::object()}, {"detail", Json::object()}};
  Json basic = *siege;
  basic.erase("troops");
  basic.erase("event");
  return {{"basic", basic}, {"detail", (*siege)["troops"]}};
}

}  // namespace realm::allianceWar
