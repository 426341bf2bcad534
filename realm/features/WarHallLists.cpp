// The war hall's lists: the monsters that a ruler may summon, those he has summoned, and the rallies of his alliance
// that he may join; and whether a summoning may be done.
#include <algorithm>

#include "realm/features/Alliances.h"
#include "realm/features/Bosses.h"
#include "realm/features/WarHall.h"

namespace realm::bosses {
namespace {

using namespace hall;

// Builds the JSON answers about monsters and rallies from the config tables and the boss records,
// without changing a record in its own code. warHall chooses a list by the request's action, and
// kindOfType turns the request's type into the Kind that selects the tables and records to read.
// bossRow shapes a monster for its owner, while rallyHall writes its own rows around the rally's
// leader. summonCheck stands apart from the lists: it is a chain of tests in which the first that
// stops decides the answer, so their order matters.
enum BossType { PersonalType = 1, RallyType = 2 };
// Sent as rallyStatus. bossRow derives it from the leader's march: no march gives 0, a gathering
// one 1, and a march in any other state 2.
enum RallyStatus { NoRally = 0, RallyGathers = 1, RallyMarches = 2 };
constexpr int kLevels = 10;

// Any number but 2 counts as personal, so an unknown type is not refused here.
Kind kindOfType(int type) { return type == RallyType ? Kind::Rally : Kind::Personal; }

Json challengeList(Player& player, Kind kind) {
  Json list = Json::array();
  for (const auto& config : configRows(player.world(), kind)) {
    // The highest column read below is 4, so a row that passes has them all. Column 0 must be a
    // number, or std::stoi throws.
    if (config.size() < 9) continue;
    list.push_back({{"itemId", config[4]},
                    {"boss_name", config[2]},
                    {"maxLevel", maxLevelOf(player, kind, std::stoi(config[0]))}});
  }
  return list;
}

// The two kinds use different keys: pbId and countdown for a personal monster, rbId and
// expirationCountdown for a rally boss, which also gets the rally fields.
Json bossRow(World& world, const Json& boss, Kind kind) {
  const Time now = world.now();
  Json row{{"id", boss["bossId"]},
           {"userId", boss["owner"]},
           {kind == Kind::Personal ? "pbId" : "rbId", boss["kindId"]},
           {"bossLevel", boss["level"]},
           {"boss_LX", boss["x"]},
           {"boss_LY", boss["y"]},
           {"bossExp", boss["life"]},
           {"bossTotalExp", boss["full"]},
           {"expirationTime", std::to_string(integer(boss, "expires"))}};
  const Time lifetime = countdown(integer(boss, "expires"), now);
  if (kind == Kind::Personal) {
    row["countdown"] = lifetime;
    return row;
  }
  row["expirationCountdown"] = lifetime;
  const auto leader = leaderOf(world, boss);
  // The leader is tested for absence first. Later uses of *leader hang on a status other than
  // NoRally, which proves that he is there.
  const int status = !leader ? NoRally : leader->status() == Gathering ? RallyGathers : RallyMarches;
  const Json& rally = rallyOf(boss);
  // Both countdowns read the leader's destinationUnixTime, and the status decides which one shows
  // it. With 1000 as that time and 940 as now, a gathering rally gives rallyCountdown 60 and
  // marchCountdown 0. teamNum needs its own zero because teamSize counts a leader even when there
  // is none.
  row.update({{"rallyStatus", status},
              {"rallyTime", std::to_string(integer(rally, "gathers"))},
              {"rallyCountdown", status == RallyGathers ? countdown(departureOf(*leader), now) : 0},
              {"marchCountdown", status == RallyMarches ? countdown(leader->number("destinationUnixTime"), now) : 0},
              {"teamNum", status == NoRally ? 0 : teamSize(boss)},
              {"teamMaxNum", teamLimit(world, boss)}});
  return row;
}

Json myBosses(Player& player, Kind kind) {
  Json list = Json::array();
  for (const auto& [key, boss] : bossesOf(player.world(), kind).items())
    if (integer(boss, "owner") == player.id() && integer(boss, "status") == Alive)
      list.push_back(bossRow(player.world(), boss, kind));
  return list;
}

/// The rallies that gather against monsters of the player's alliance, his own among them.
Json rallyHall(Player& player) {
  World& world = player.world();
  Json list = Json::array();
  for (const auto& [key, boss] : bossesOf(world, Kind::Rally).items()) {
    const auto leader = leaderOf(world, boss);
    // Only a gathering march passes, so its destination time below is the moment the rally sets
    // out.
    if (integer(boss, "status") != Alive || !leader || leader->status() != Gathering) continue;
    Player& captain = leader->owner();
    // The player is compared with the rally's leader, not with the monster's owner. The userId
    // sent below is likewise the leader's, whereas bossRow sends the owner's.
    if (!areFriends(player, captain)) continue;
    const City castle = leader->home();
    const Json& rally = rallyOf(boss);
    list.push_back({{"bossId", boss["bossId"]},
                    {"userId", captain.id()},
                    {"userName", captain.name()},
                    {"XCoord", castle.x()},
                    {"YCoord", castle.y()},
                    {"rbId", boss["kindId"]},
                    {"bossLevel", boss["level"]},
                    {"boss_LX", boss["x"]},
                    {"boss_LY", boss["y"]},
                    {"bossExp", boss["life"]},
                    {"bossTotalExp", boss["full"]},
                    {"expirationTime", std::to_string(integer(boss, "expires"))},
                    {"expirationCountdown", countdown(integer(boss, "expires"), world.now())},
                    {"rallyTime", integer(rally, "gathers")},
                    {"rallyCountdown", countdown(departureOf(*leader), world.now())},
                    {"teamNum", teamSize(boss)},
                    {"teamMaxNum", teamLimit(world, boss)},
                    {"joined", isInRally(boss, player) ? 1 : 0}});
  }
  return list;
}

Json showReward(World& world, Kind kind, int item) {
  const auto config = configRow(world, kind, item);
  require(!config.empty(), "that item summons no monster");
  Json list = Json::array();
  for (int level = 1; level <= kLevels; ++level) {
    const auto row = levelRow(world, kind, std::stoi(config[0]), level);
    // The drops are in column 5, so a row needs at least six columns. A level without such a row
    // is left out, and the list may hold fewer than kLevels entries.
    if (row.size() <= 5) continue;
    Json items = Json::array();
    std::string rest = row[5];
    // Splits the ids at colons. For "10:20" the pieces start at 0 and 3, then from becomes 6, past
    // the size of 5, and the loop ends. An empty text gives one empty piece, which atoi reads as 0
    // and the test for a positive id drops.
    for (std::size_t from = 0; from <= rest.size();) {
      const std::size_t to = std::min(rest.find(':', from), rest.size());
      if (const int id = std::atoi(rest.substr(from, to - from).c_str()); id > 0)
        items.push_back({{"itemId", id}, {"number", 1}});
      from = to + 1;
    }
    list.push_back({{"level", level}, {"killReward", items}});
  }
  return {{"list", list}};
}

Json warHall(Call& call) {
  const std::string action = call.form.text("action");
  Player& player = call.player();
  if (action == "challenge_list")
    return {{"data", {{"list", challengeList(player, kindOfType(call.form.number("type")))}}}};
  if (action == "my_bosses") return {{"data", {{"list", myBosses(player, kindOfType(call.form.number("type")))}}}};
  if (action == "show_reward")
    return {{"data", showReward(call.world, kindOfType(call.form.number("type")), call.form.number("iid"))}};
  require(action == "rally_hall", "no such list in the war hall");
  call.city();
  return {{"data", {{"list", rallyHall(player)}}}};
}

// Summoning.

/// Before a summoning: whether it may be done, and whether the item is owned or must be bought.
Json summonCheck(Call& call) {
  Player& player = call.city().player();
  const int item = call.form.number("iid");
  // The item's number alone decides the kind, which is why both summonTips endpoints can share
  // this handler.
  const bool rally = item >= 81100 && item <= 81102;
  require(rally || (item >= 81000 && item <= 81002), "that item summons no monster");
  const Kind kind = rally ? Kind::Rally : Kind::Personal;
  const auto config = configRow(call.world, kind, item);
  require(!config.empty(), "that monster is not in the tables");
  const int kindId = std::stoi(config[0]);
  // A rally boss is for an alliance to fight.
  if (kind == Kind::Rally && integer(player.seed(), "player.allianceId") == 0)
    return {{"data", {{"summonTips", {{"type", 4}, {"number", 0}}}}}};
  // Type 0 means no objection. This comes before the look at the player's items, so an objection
  // stands even for one who holds the item.
  if (const Json tips = summonTips(player, kind, config); integer(tips, "type") != 0)
    return {{"data", {{"summonTips", tips}}}};
  // An item in hand needs no purchase, so its holder passes even when no buys are left.
  if (player.items(item) > 0) return {{"data", {{"tips", 0}}}};
  const int left = buysLeft(player, kind, kindId);
  if (left == 0) return {{"data", {{"summonTips", {{"type", 3}, {"number", 3}, {"remainBuyNumber", 0}}}}}};
  // Only quotes the price in gems; nothing is bought or taken here.
  const Amount price = integer(at(player.gameData(), keyOf("itemlist.i", item)), "price");
  return {{"data", {{"tips", 1}, {"gems", price}, {"remainBuyNumber", left}}}};
}

const Feature feature("warHallLists", [](Feature& feature) {
  feature.endpoint("warHall/warHall.php", warHall);
  feature.endpoint("personalBoss/summonTips.php", summonCheck);
  feature.endpoint("rallyBoss/summonTips.php", summonCheck);
  feature.after = {"bosses"};
});

}  // namespace
}  // namespace realm::bosses
