// The monsters of the shared world: personal bosses that their summoner hunts alone, rally bosses that a rally
// fights, and dragons. Every player sees the same monsters lose their life, and the marches that beat them carry
// their rewards home.
#include "realm/features/BossMarches.h"

namespace realm::bosses {
namespace {

const char* tableOf(Kind kind, bool levels) {
  switch (kind) {
    case Kind::Personal:
      return levels ? "PersonalBossLevelGDSCSV" : "PersonalBossConfigGDSCSV";
    case Kind::Rally:
      return levels ? "RallyBossLevelGDSCSV" : "RallyBossConfigGDSCSV";
    default:
      return "DragonGDSCSV";
  }
}

/// Its troops: entries of "type_tier_count".
Garrison forceOf(const std::string& units) {
  Garrison force;
  for (const std::string& entry : splitCell(units, ':'))
    if (const auto parts = splitCell(entry, '_'); parts.size() >= 3)
      force[cellNumber(parts[0])] += cellNumber(parts[2]);
  return force;
}

bool isTaken(World& world, Spot spot) {
  return std::ranges::any_of(std::array{Kind::Personal, Kind::Rally, Kind::Dragon},
                             [&](Kind kind) { return bossAt(world, kind, spot) != nullptr; });
}

void expire(Player& player, const Json& event) {
  const auto kind = static_cast<Kind>(integer(event, "kind"));
  Json& all = bossesOf(player.world(), kind);
  const auto found = all.find(text(event["boss"]));
  if (found == all.end() || integer(*found, "status") != Alive) return;
  (*found)["status"] = Expired;
  announce(player.world(), *found, kind);
}

Json& bossById(Call& call, Kind kind) {
  Json& all = bossesOf(call.world, kind);
  const auto found = all.find(keyOf("b", call.form.number("bossId")));
  require(found != all.end(), "no such monster", BossGone);
  return *found;
}

Json personalInfo(Call& call) { return {{"data", {{"bossExp", bossById(call, Kind::Personal)["life"]}}}}; }

Json rallyInfo(Call& call) {
  const Json& boss = bossById(call, Kind::Rally);
  const Json& rally = at(boss, "rally");
  int leaderStatus = 0;
  if (!rally.is_null())
    if (const auto leader = March::find(call.world.player(static_cast<int>(integer(rally, "player")))
                                            .city(static_cast<int>(integer(rally, "city"))),
                                        static_cast<int>(integer(rally, "march"))))
      leaderStatus = leader->status();
  return {{"data",
           {{"bossExp", boss["life"]}, {"rallyStatus", rally.is_null() ? 0 : 1}, {"leaderMarchStatus", leaderStatus}}}};
}

Json rallyOptions(Call& call) {
  call.city();
  Json options = Json::object();
  for (std::size_t index = 0; index < kRallyTimes.size(); ++index)
    options[keyOf("t", static_cast<Amount>(index + 1))] = kRallyTimes[index];
  return {{"data", {{"team_num", kRallyTeams}, {"time_option", options}}}};
}

/// The kind and the configuration of a summoning item; refuses any other item.
std::pair<Kind, std::vector<std::string>> summonsOf(World& world, int item) {
  const Kind kind = item >= 81000 && item <= 81002   ? Kind::Personal
                    : item >= 81100 && item <= 81102 ? Kind::Rally
                                                     : Kind::Dragon;
  require(kind != Kind::Dragon, "that item summons no monster");
  auto config = configRow(world, kind, item);
  require(!config.empty(), "that monster is not in the tables");
  return {kind, std::move(config)};
}

}  // namespace

Amount lifeOf(const Json& force) {
  Amount life = 0;
  for (const auto& [type, count] : force.items()) life = checkedSum(life, integer(count));
  return life;
}

Json forceJson(const Garrison& force) {
  Json out = Json::object();
  for (const auto [type, count] : force) out[std::to_string(type)] = count;
  return out;
}

Garrison garrisonOf(const Json& force) {
  Garrison out;
  for (const auto& [type, count] : force.items()) out[cellNumber(type)] = integer(count);
  return out;
}

Json message(const Json& boss, Kind kind, int recipient) {
  if (kind == Kind::Dragon)
    return {{"bossId", boss["bossId"]},    {"eventId", boss["eventId"]}, {"bossTypeId", boss["kindId"]},
            {"xCoord", boss["x"]},         {"yCoord", boss["y"]},        {"blood", boss["life"]},
            {"direction", boss["facing"]}, {"status", boss["status"]},   {"nexttime", boss["restsUntil"]}};
  return {{kind == Kind::Personal ? "pbId" : "rbId", boss["kindId"]},
          {"bossId", boss["bossId"]},
          {"bossLevel", boss["level"]},
          {"bossExp", boss["life"]},
          {"boss_LX", boss["x"]},
          {"boss_LY", boss["y"]},
          {"bossStatus", boss["status"]},
          {"expirationTime", boss["expires"]},
          {"isSelfSummon", integer(boss, "owner") == recipient ? 1 : 0},
          {"summoner", boss["summoner"]}};
}

std::vector<int> humans(World& world) {
  std::vector<int> ids;
  for (const int id : world.playerIds())
    if (world.player(id).isHuman()) ids.push_back(id);
  return ids;
}

std::string kindKey(Kind kind, int kindId) { return keyOf(kind == Kind::Personal ? "p" : "r", kindId); }

/// Each three kills of a kind open its next level.
int maxLevelOf(Player& player, Kind kind, int kindId) {
  constexpr int kKillsPerLevel = 3, kLevels = 10;
  const Amount kills = integer(player.own("bossKills"), kindKey(kind, kindId));
  return static_cast<int>(std::min<Amount>(kLevels, 1 + kills / kKillsPerLevel + player.byScenario(0, 1, 4)));
}

/// Whether the player may summon another of the kind now: 0, or 1 with the number at a time, 2 with the daily number.
Json summonTips(Player& player, Kind kind, const std::vector<std::string>& config) {
  const int kindId = cellNumber(config[0]);
  const auto alive = std::ranges::count_if(bossesOf(player.world(), kind).items(), [&](const auto& entry) {
    return integer(entry.value(), "owner") == player.id() && integer(entry.value(), "status") == Alive;
  });
  const int atOnce = kind == Kind::Personal ? 1 : 2;
  if (alive >= atOnce) return {{"type", 1}, {"number", atOnce}};
  const int daily = std::max(1, cellNumber(config[8]));
  const Json& today = player.own("bossSummons");
  const bool sameDay = integer(today, "day") == player.now() / kDay;
  if (sameDay && integer(today, kindKey(kind, kindId)) >= daily) return {{"type", 2}, {"number", daily}};
  return {{"type", 0}, {"number", 0}};
}

Json summonChoice(Player& player, Kind kind, const std::vector<std::string>& config, int item) {
  const int kindId = cellNumber(config[0]);
  const int maxLevel = maxLevelOf(player, kind, kindId);
  const Amount kills = integer(player.own("bossKills"), kindKey(kind, kindId));
  const Amount toNext = maxLevel >= 10 ? 0 : 3 - kills % 3;
  return {{"summonTips", summonTips(player, kind, config)},
          {"itemId", item},
          {"maxLevel", maxLevel},
          {"upgradeKillNumber", toNext}};
}

int buysLeft(Player& player, Kind kind, int kindId) {
  constexpr int kBuysADay = 3;
  const Json& bought = player.own("bossBuys");
  const bool sameDay = integer(bought, "day") == player.now() / kDay;
  return sameDay ? std::max<int>(0, kBuysADay - static_cast<int>(integer(bought, kindKey(kind, kindId)))) : kBuysADay;
}

std::vector<std::vector<std::string>> configRows(World& world, Kind kind) {
  return world.content().rows(tableOf(kind, false));
}

namespace {

Json useItems(Call& call) {
  Player& player = call.city().player();
  const int item = call.form.number("iid");
  const auto [kind, config] = summonsOf(call.world, item);
  // An item that the ruler lacks may still be bought with the summoning, while today's purchases last.
  require(player.items(item) > 0 || buysLeft(player, kind, cellNumber(config[0])) > 0, "the ruler has no such item");
  return {{"data", summonChoice(player, kind, config, item)}};
}

Json summon(Call& call) {
  const City city = call.city();
  Player& player = city.player();
  const int item = call.form.number("iid");
  const auto [kind, config] = summonsOf(call.world, item);
  const int kindId = cellNumber(config[0]);
  require(integer(summonTips(player, kind, config), "type") == 0, "no more monsters of that kind may be summoned now");
  const int level = call.form.number("sellv", 1, maxLevelOf(player, kind, kindId));
  if (call.form.numberOr("buyItem", 0) == 1) {
    // The price is the realm's, whatever the form says.
    const Amount price = integer(at(player.gameData(), keyOf("itemlist.i", item)), "price");
    require(call.form.amountOr("gems", 0) == price, "that is not the item's price", Refusal::TooFewGems);
    require(buysLeft(player, kind, kindId) > 0, "no more of that item may be bought today");
    player.spendGems(price);
    Json& bought = player.own("bossBuys");
    if (integer(bought, "day") != player.now() / kDay) bought = {{"day", player.now() / kDay}};
    add(bought[kindKey(kind, kindId)], 1);
  } else {
    player.takeItems(item);
  }
  const auto lair = lairNear(call.world, {city.x() + 2, city.y() + 2});
  require(lair.has_value(), "there is no room for a monster near the city");
  constexpr Time kLifetime = 2 * kDay;
  const Json& boss = spawn(call.world, kind, kindId, level, *lair, &player, kLifetime);
  Json& today = player.own("bossSummons");
  if (integer(today, "day") != player.now() / kDay) today = {{"day", player.now() / kDay}};
  add(today[kindKey(kind, kindId)], 1);
  Json reward = Json::array();
  for (const std::string& id : splitCell(config[5], ':'))
    if (const int found = cellNumber(id); found > 0) {
      player.sendItems(found, 1);
      reward.push_back({{std::to_string(found), 1}});
    }
  return {{"data", {{"boss_LX", boss["x"]}, {"boss_LY", boss["y"]}, {"reward", reward}}},
          {"updateSeed", player.updateSeed()}};
}

/// A player of a scenario with monsters finds one of each near his capital, and the world a dragon.
void settleMonsters(Player& player) {
  if (player.scenario() == Scenario::Fresh || !player.isHuman()) return;
  World& world = player.world();
  const Spot home = Spot::of(player.capital());
  constexpr Time kWeek = 7 * kDay;
  if (const auto lair = lairNear(world, {home.x + 3, home.y + 2}))
    spawn(world, Kind::Personal, 1, player.byScenario(1, 2, 5), *lair, &player, kWeek);
  if (const auto lair = lairNear(world, {home.x + 1, home.y + 4}))
    spawn(world, Kind::Rally, 1, player.byScenario(1, 1, 3), *lair, &player, kWeek);
  const bool hasDragon = std::ranges::any_of(bossesOf(world, Kind::Dragon).items(), [](const auto& entry) {
    return integer(entry.value(), "status") == Alive;
  });
  if (const auto lair = lairNear(world, {home.x + 4, home.y - 4}); lair && !hasDragon)
    spawn(world, Kind::Dragon, 1, 1, *lair, nullptr, 0);
}

}  // namespace

Json& bossesOf(World& world, Kind kind) {
  static constexpr std::array kNames{"personal", "rally", "dragon"};
  Json& all = world.shared("bosses")[kNames[static_cast<std::size_t>(kind)]];
  if (all.is_null()) all = Json::object();
  return all;
}

Json* bossAt(World& world, Kind kind, Spot spot) {
  for (auto& boss : bossesOf(world, kind))
    if (integer(boss, "x") == spot.x && integer(boss, "y") == spot.y && integer(boss, "status") == Alive) return &boss;
  return nullptr;
}

std::optional<Spot> lairNear(World& world, Spot spot) {
  for (int reach = 0; reach <= 6; ++reach)
    for (int dx = -reach; dx <= reach; ++dx)
      for (int dy = -reach; dy <= reach; ++dy) {
        const Spot candidate{spot.x + dx, spot.y + dy};
        if (std::max(std::abs(dx), std::abs(dy)) != reach || !candidate.isOnMap() || isTaken(world, candidate))
          continue;
        if (tileAt(world, candidate).isFreePlain() && March::encampedAt(world, candidate).empty()) return candidate;
      }
  return std::nullopt;
}

std::vector<std::string> levelRow(World& world, Kind kind, int kindId, int level) {
  for (auto& row : world.content().rows(tableOf(kind, true))) {
    if (row.size() < 3 || cellNumber(row[0]) != kindId) continue;
    if (kind == Kind::Dragon || cellNumber(row[1]) == level) return row;
  }
  return {};
}

std::vector<std::string> configRow(World& world, Kind kind, int itemId) {
  for (auto& row : world.content().rows(tableOf(kind, false)))
    if (row.size() > 8 && cellNumber(row[4]) == itemId) return row;
  return {};
}

Json& spawn(World& world, Kind kind, int kindId, int level, Spot spot, Player* owner, Time lifetime) {
  const auto row = levelRow(world, kind, kindId, level);
  require(!row.empty(), "no such monster in the tables");
  const Garrison force = forceOf(row[kind == Kind::Dragon ? 2 : 3]);
  const Amount id = world.nextId("boss");
  Json boss{{"bossId", id},
            {"kindId", kindId},
            {"level", level},
            {"x", spot.x},
            {"y", spot.y},
            {"status", Alive},
            {"force", forceJson(force)},
            {"expires", lifetime > 0 ? world.now() + lifetime : 0},
            {"owner", owner ? owner->id() : 0},
            {"summoner", owner ? owner->name() : ""}};
  boss["life"] = boss["full"] = lifeOf(boss["force"]);
  if (kind == Kind::Dragon) boss.update({{"eventId", 1}, {"facing", 2}, {"restsUntil", 0}});
  for (const auto& config : world.content().rows(tableOf(kind, false)))
    if (config.size() > 4 && cellNumber(config[0]) == kindId) boss["item"] = cellNumber(config[4]);
  Json& filed = bossesOf(world, kind)[keyOf("b", id)] = std::move(boss);
  if (owner && lifetime > 0)
    owner->schedule(world.now() + lifetime, kExpires, {{"kind", static_cast<int>(kind)}, {"boss", keyOf("b", id)}});
  announce(world, filed, kind);
  return filed;
}

void announce(World& world, const Json& boss, Kind kind) {
  for (const int id : humans(world)) {
    Json news = message(boss, kind, id);
    if (kind != Kind::Dragon) {
      world.push(id, kind == Kind::Personal ? PersonalUpdate : RallyUpdate, std::move(news));
      continue;
    }
    news["@type"] = "PBMsgWorldBossSocket.PBMsgWorldBossSocket";
    world.push(id, BattleInfo, {{"type", BossNews}, {"msg", std::move(news)}, {"userId", id}});
  }
}

namespace {

const Feature feature("bosses", [](Feature& feature) {
  const MarchKindRules rules{checkMarch, markMarch, arriveAtBoss, nullptr, hastenRally};
  for (const int type : {DragonMarch, PersonalMarch, RallyMarch}) addMarchKind(type, rules);
  feature.endpoint("personalBoss/info.php", personalInfo);
  feature.endpoint("rallyBoss/info.php", rallyInfo);
  feature.endpoint("rallyBoss/manage.php", "action", "rally", rallyOptions);
  for (const char* kind : {"personalBoss", "rallyBoss"}) {
    feature.endpoint(fmt::format("{}/useItems.php", kind), useItems);
    feature.endpoint(fmt::format("{}/summon.php", kind), summon);
  }
  feature.event(kExpires, expire);
  feature.event(kDeparts, departRally);
  feature.after = {"basics"};
  feature.newPlayer = settleMonsters;
  // How many marches against dragons a map draws at most.
  feature.seed = [](Player&, Json& seed) { seed["dragonBossMarchConfig"] = {{"marchNum", 50}}; };
  feature.connected = [](Player& player) {
    pushList(player, Kind::Dragon, DragonList);
    pushList(player, Kind::Personal, PersonalList);
    pushList(player, Kind::Rally, RallyList);
  };
});

}  // namespace
}  // namespace realm::bosses