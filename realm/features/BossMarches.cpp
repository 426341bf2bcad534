// The marches against the monsters of the shared world: a lone march, a rally and its team, and the reports that
// tell each fighter how the fight went.
#include "realm/features/BossMarches.h"

#include "realm/features/DragonBlessing.h"
#include "realm/features/DragonSpoils.h"
#include "realm/features/Mail.h"
#include "realm/features/MarchBattle.h"
#include "realm/features/Rankings.h"

namespace realm::bosses {
namespace {

Kind kindOfMarch(int type) {
  return type == DragonMarch ? Kind::Dragon : type == PersonalMarch ? Kind::Personal : Kind::Rally;
}

/// A march against a monster as the push connection tells of it.
Json marchNews(const March& march) {
  const Json& record = march.record();
  const Json* knight = march.knight();
  return {
      {"marchId", march.id()},
      {"fromPlayerId", march.owner().id()},
      {"fromX", record["fromXCoord"]},
      {"fromY", record["fromYCoord"]},
      {"toX", record["toXCoord"]},
      {"toY", record["toYCoord"]},
      {"marchType", march.type()},
      {"marchStatus", march.status()},
      {"startTimeStamp", record["marchUnixTime"]},
      {"endTimeStamp", march.status() == March::Returning ? record["returnUnixTime"] : record["destinationUnixTime"]},
      {"oneWayTime", integer(record, "destinationUnixTime") - integer(record, "marchUnixTime")},
      {"fromAllianceId", integer(march.owner().seed(), "player.allianceId")},
      {"race", march.owner().race()},
      {"cityType", march.home().order()},
      {"knightName", knight ? integer(*knight, "knightName") : 0},
      {"fromCityId", march.home().id()}};
}

void tell(const March& march, int recipient) {
  Json news = marchNews(march);
  news["@type"] = "PBMsgMarchInfo.PBMsgMarchInfo";
  march.home().world().push(recipient, march.type() == DragonMarch ? BattleInfo : RallyMarchNews,
                            {{"type", MarchNews}, {"msg", std::move(news)}, {"userId", recipient}});
}

/// What other players see of a march against a monster: its line on their maps.
void tellOthers(const March& march) {
  for (const int id : humans(march.home().world()))
    if (id != march.owner().id()) tell(march, id);
}

std::string keyOfBoss(const Json& boss) { return keyOf("b", integer(boss, "bossId")); }

Json* bossOfMarch(const March& march) {
  Json& all = bossesOf(march.home().world(), kindOfMarch(march.type()));
  const auto found = all.find(text(at(march.record(), "bossKey")));
  return found == all.end() ? nullptr : &*found;
}

/// The rewards of a monster's level, one of each, to everybody who fought it to its end.
Json reward(World& world, const Json& boss, Kind kind, const std::vector<March>& victors) {
  Json won = Json::object();
  const auto row =
      levelRow(world, kind, static_cast<int>(integer(boss, "kindId")), static_cast<int>(integer(boss, "level")));
  const std::size_t column = kind == Kind::Dragon ? 18 : 5;
  if (row.size() <= column) return won;
  for (const std::string& item : splitCell(row[column], ':'))
    if (const int id = cellNumber(item); id > 0) won[keyOf("i", id)] = 1;
  for (const March& march : victors)
    for (const auto& [item, count] : won.items()) march.owner().addItems(cellNumber(item.substr(1)), integer(count));
  return won;
}

/// A rally's teams as its report lists them, each march in the order it joined: its ruler and city, and what it led
/// into the fight and brought out of it. `before` holds each march's troops as they set out.
Json teamsOf(const std::vector<March>& side, const std::vector<Garrison>& before, bool killed) {
  Json teams = Json::object();
  for (std::size_t index = 0; index < side.size(); ++index) {
    const March& march = side[index];
    const Garrison after = march.troops();
    Json units = Json::object(), wounded = Json::object();
    for (const auto [type, count] : before[index]) {
      const auto left = after.find(type);
      const Amount survived = left == after.end() ? 0 : left->second;
      units[keyOf("u", type)] = {{"a0", count}, {"a1", survived}, {"a2", count - survived}, {"a3", 0}};
      wounded[keyOf("u", type)] = (count - survived) / 2;
    }
    teams[keyOf("t", march.id())] = {
        {"joinNumber", static_cast<Amount>(index) + 1},
        {"displayName", march.owner().name()},
        {"side1XCoord", march.home().x()},
        {"side1YCoord", march.home().y()},
        {"winner", killed ? 1 : 0},
        {"fght", {{"s1", {{keyOf("r", march.owner().race()), units}}}, {"injured", {{"s1", wounded}}}}}};
  }
  return teams;
}

/// Tells the attacker how the fight went: the monster's life before and after, and what it won him. For a dragon `won`
/// holds the report's reward fields, and `critical` tells whether the blow was one; for a rally `teams` lists who
/// fought.
void fileBossReport(const March& march, const Json& boss, Kind kind, const Json& fght, Amount damage, const Json& won,
                    bool critical, const Json& teams) {
  const City home = march.home();
  const bool killed = integer(boss, "life") == 0;
  // Whoever joined a rally fought in it, and reads the report of a rally.
  Json entry = bossReportOf(march, boss, march.type() == JoinRallyMarch ? RallyMarch : march.type());
  entry["might"] = damage;
  Json body{{"winner", killed ? 1 : 0}, {"fght", fght}, {"FXId", 0}, {"rnds", 1}, {"s1Kid", march.number("knightId")}};
  // The second of its fields is the attacker's critical factor, the third the defender's.
  if (kind == Kind::Dragon) body["rnds"] = critical ? "1_1.5_1" : "1_1_1";
  const int status = killed ? 2 : 1;
  const int mode = killed ? 2 : 1;
  const Json rewards{{"r", won}};
  if (kind == Kind::Personal) {
    body.update({{"personalBossStatus", status},
                 {"personalBossReport", mode},
                 {"personalBossAfterBlood", boss["life"]},
                 {"personalBossTotalBlood", boss["full"]},
                 {"personalBossKillBossBlood", damage},
                 {"personalBossRewards", rewards}});
  } else if (kind == Kind::Rally) {
    body.update({{"rbId", boss["kindId"]},
                 {"rallyBossStatus", status},
                 {"rallyBossReport", mode},
                 {"rallyBossAfterBlood", boss["life"]},
                 {"rallyBossTotalBlood", boss["full"]},
                 {"rallyBossKillBossBlood", damage},
                 {"remainKillCount", killed ? 0 : 1},
                 {"killRewardLimit", 1},
                 {"rallyBossRewards", rewards},
                 {"teamList", teams}});
  } else {
    body.update({{"DragonTypeId", boss["kindId"]},
                 {"dragonStatus", status},
                 {"afterBlood", boss["life"]},
                 {"totalBlood", boss["full"]},
                 {"killBossBlood", damage}});
    body.update(won);
  }
  entry["boxContent"] = std::move(body);
  mail::fileReport(home.world(), std::move(entry));
}

}  // namespace

Json bossReportOf(const March& march, const Json& boss, int type) {
  Json entry = march.reportHead(type);
  entry.update({{"side0PlayerId", 0},
                {"side0CityId", 0},
                {"side0AllianceId", 0},
                {"side0TileType", 0},
                {"side0TileLevel", boss["level"]},
                {"side0XCoord", boss["x"]},
                {"side0YCoord", boss["y"]},
                {"might", 0}});
  return entry;
}

void pushList(Player& player, Kind kind, int opcode) {
  Json list = Json::array();
  for (const auto& [key, boss] : bossesOf(player.world(), kind).items())
    if (integer(boss, "status") == Alive) list.push_back(message(boss, kind, player.id()));
  Json message = list.empty() ? Json::object() : Json{{"bossList", list}};
  // Whoever connects sees the marches that are on their way to a dragon.
  if (kind == Kind::Dragon)
    for (const int id : humans(player.world()))
      for (const March& march : March::allOf(player.world().player(id)))
        if (march.type() == DragonMarch) message["marchList"].push_back(marchNews(march));
  player.world().push(player.id(), opcode, std::move(message));
}

void checkMarch(City city, const MarchOrder& order, const Form& /*form*/) {
  World& world = city.world();
  Player& player = city.player();
  const Kind kind = kindOfMarch(order.type);
  Json* boss = bossAt(world, kind, order.target);
  require(boss != nullptr, "no monster stands there", BossGone);
  if (kind == Kind::Personal) {
    require(integer(*boss, "owner") == player.id(), "another ruler hunts that monster");
    const auto config = configRow(world, kind, static_cast<int>(integer(*boss, "item")));
    const int limit = config.size() > 6 ? std::max(1, cellNumber(config[6])) : 1;
    const auto against = std::ranges::count_if(March::allOf(player), [&](const March& march) {
      return march.type() == PersonalMarch && text(at(march.record(), "bossKey")) == keyOfBoss(*boss);
    });
    if (against >= limit) throw Refusal(TooManyMarches, "too many marches against one monster", std::to_string(limit));
  } else if (kind == Kind::Dragon) {
    const auto out = std::ranges::count_if(March::allOf(player), [&](const March& march) {
      return march.type() == DragonMarch && march.home().id() == city.id();
    });
    require(out == 0, "a march from this city is already out against a dragon", DragonMarchOut);
  } else {
    require(order.type == RallyMarch, "joining a rally is done from the war hall");
    const Player& owner = world.player(static_cast<int>(integer(*boss, "owner")));
    require(areFriends(player, world.player(owner.id())), "that monster is a stranger's");
    require(at(*boss, "rally").is_null(), "a rally against that monster is already gathering");
  }
}

void markMarch(const March& march, const Form& form) {
  World& world = march.home().world();
  const Kind kind = kindOfMarch(march.type());
  Json& boss = *bossAt(world, kind, march.target());
  Json& record = march.record();
  record["bossKey"] = keyOfBoss(boss);
  const char* field = kind == Kind::Dragon     ? "dragonWorldBossId"
                      : kind == Kind::Personal ? "personalBossId"
                                               : "rallyBossId";
  record[field] = boss["bossId"];
  if (kind == Kind::Dragon) record["marchStatus"] = DragonOutbound;
  if (march.type() == RallyMarch) {
    int wait = form.numberOr("rallyTime", kRallyTimes.front());
    if (std::ranges::find(kRallyTimes, wait) == kRallyTimes.end()) wait = kRallyTimes.front();
    // The leader waits at home: his leg runs from the call to the departure, and he would be home again a way there
    // and back after that. The fight stays due a way after the departure.
    march.moveLegEnd(integer(record, "destinationUnixTime") + wait);
    record["marchUnixTime"] = world.now();
    record["destinationUnixTime"] = world.now() + wait;
    record["marchStatus"] = Gathering;
    record["rallyBossLeaderId"] = march.owner().id();
    boss["rally"] = {{"player", march.owner().id()},
                     {"city", march.home().id()},
                     {"march", march.id()},
                     {"since", world.now()},
                     {"gathers", wait}};
    boss["rally"]["departs"] =
        march.owner().schedule(world.now() + wait, kDeparts, {{"city", march.home().id()}, {"march", march.id()}});
    march.announce();
    rallyCalled(march);
    return;
  }
  tellOthers(march);
}

void arriveAtBoss(const March& march) {
  World& world = march.home().world();
  const Kind kind = kindOfMarch(march.type());
  Json* boss = bossOfMarch(march);
  std::vector<March> side{march};
  if (boss && march.type() == RallyMarch)
    for (const March& member : rallyMembers(world, *boss, Attacking)) side.push_back(member);
  if (!boss || integer(*boss, "status") != Alive) {
    if (boss && march.type() == RallyMarch) disband(*boss);
    for (const March& fighter : side) fighter.turnHome();
    return;
  }
  Garrison force = garrisonOf((*boss)["force"]);
  Json fght;
  const bool critical = kind == Kind::Dragon && strikesCritically(world, *boss, march);
  const double bonus = march.type() == RallyMarch ? rallyBonus(static_cast<int>(side.size()))
                       : kind == Kind::Dragon     ? dragonBlessingBonus(march.owner()) + (critical ? kCriticalBonus : 0)
                                                  : 0;
  std::vector<Garrison> setOut;
  for (const March& fighter : side) setOut.push_back(fighter.troops());
  const bool killed = stormForce(side, force, &fght, bonus);
  const Amount before = integer(*boss, "life");
  (*boss)["force"] = forceJson(force);
  (*boss)["life"] = lifeOf((*boss)["force"]);
  add((*boss)["damage"][keyOf("u", march.owner().id())], before - integer(*boss, "life"));
  tally(march.owner(), Tally::BossDamage, before - integer(*boss, "life"));
  Json won = Json::object();
  if (killed || integer(*boss, "life") == 0) {
    (*boss)["life"] = 0;
    (*boss)["status"] = kind == Kind::Dragon ? DragonGone : Killed;
    if (kind != Kind::Dragon) won = reward(world, *boss, kind, side);
    if (kind != Kind::Dragon)
      for (const March& victor : side)
        add(victor.owner().own("bossKills")[kindKey(kind, static_cast<int>(integer(*boss, "kindId")))], 1);
  }
  if (march.type() == RallyMarch) disband(*boss);
  announce(world, *boss, kind);
  const Amount damage = before - integer(*boss, "life");
  if (kind == Kind::Dragon) spoilsOfDragon(world, *boss, march, integer(*boss, "life") == 0, damage, won);
  const Json teams = kind == Kind::Rally ? teamsOf(side, setOut, integer(*boss, "life") == 0) : Json::object();
  for (const March& fighter : side) fileBossReport(fighter, *boss, kind, fght, damage, won, critical, teams);
  if (critical) fileCriticalHoard(world, *boss, march);
  for (const March& fighter : side) {
    fighter.turnHome();
    if (kind != Kind::Personal) tellOthers(fighter);
  }
}

void hastenRally(const March& leader) {
  if (leader.type() != RallyMarch || leader.status() != Attacking) return;
  const Json* boss = bossOfMarch(leader);
  if (!boss) return;
  // The team fights when its leader gets there. Told of its own march, an ally's game asks for the news at once.
  for (const March& member : rallyMembers(leader.home().world(), *boss, Attacking)) {
    member.arriveAt(leader.legEnd());
    tell(member, member.owner().id());
  }
  tellOthers(leader);
}

void departRally(Player& player, const Json& event) { setOff(March::ofEvent(player, event)); }

void setOff(const March& leader) {
  if (leader.status() != Gathering) return;
  // Whenever it sets out, early or on time, its way to the monster starts then.
  const City home = leader.home();
  leader.setOut(March::travelTime(home, leader.troops(), Spot::of(home).distanceTo(leader.target())));
  leader.record()["marchStatus"] = Attacking;
  leader.announce();
  tellOthers(leader);
  if (const Json* boss = bossOfMarch(leader)) takeAlong(leader, *boss);
}

}  // namespace realm::bosses
