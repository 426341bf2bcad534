// The alliance war: a season of five days of war, a day of rewards and a day of rest, repeated from the realm's first
// day. An alliance's chancellor builds its castle on one of his wilds, members raise it with marble, officers lay
// sieges on other castles, every member has chances of his own to attack, and honour won in the war is ranked and
// paid out when the war ends. Sieges are in AllianceSiege.cpp.
#include <algorithm>

#include "realm/Feature.h"
#include "realm/features/AlliancePoints.h"
#include "realm/features/AllianceWarState.h"
#include "realm/features/Alliances.h"
#include "realm/features/March.h"

namespace realm::allianceWar {
namespace {

constexpr int kMostBoughtChances = 99, kReinforceCastle = 15, kSiegeMarch = 13;
constexpr int kChancellor = 1;
/// A knight's name number counts his stars in its thousands.
constexpr Amount kNamesPerStar = 1000;
constexpr int kMarble = 4081, kPointsPerMarble = 10, kMarbleBundle = 10;
// Only purchases earn an alliance points in this realm yet, so a new alliance's first castle is free of them.
constexpr Amount kBuildCostPoints = 0;
/// The alliance buff whose level the castle's higher levels ask for.
constexpr char kCastleBuff[] = "1";
constexpr int kWarEvent = 5;
/// Alliances on a page of the honour ranking.
constexpr std::size_t kRanksPerPage = 10;
constexpr std::size_t kShortestName = 3, kLongestName = 20;

struct CastleLevel {
  Amount reqExp, hp, attack;
  int reqAlliLevel, reqBuff;
};
constexpr CastleLevel kLevels[]{{0, 20'000, 100, 1, 0},
                                {100, 40'000, 200, 2, 0},
                                {300, 70'000, 350, 3, 1},
                                {700, 110'000, 550, 4, 2},
                                {1'500, 160'000, 800, 5, 3}};
constexpr int kMaxLevel = std::ssize(kLevels);

/// What each place of the honour ranking wins: alliance points for the alliance, and items for each member.
struct Prize {
  int alliancePoints;
  int item, count;
};
constexpr Prize kPrizes[]{{3'000, 1001, 3}, {2'000, 1001, 2}, {1'000, 1001, 1}};
constexpr Prize kTakingPart{300, 7003, 1};

int alliance(Player& player) {
  const int id = allianceOf(player);
  require(id > 0, "not in an alliance", kNoAlliance);
  return id;
}

/// The buff that a castle level asks of the alliance, written as its kind and level ("1_2"), as the alliance's own
/// buff is written beside it.
std::string buffText(int level) { return std::string(kCastleBuff) + "_" + std::to_string(level); }

Json levelInfo(int level) {
  const CastleLevel& row = kLevels[std::clamp(level, 1, kMaxLevel) - 1];
  Json info{{"hp", row.hp}, {"attack", row.attack}, {"reqExp", row.reqExp}, {"reqAlliLevel", row.reqAlliLevel}};
  if (row.reqBuff > 0) info["reqBuff"] = buffText(row.reqBuff);
  return info;
}

/// Asked by the castle's pop-up on the map as well as by the war's screens: a look at the castle only reads, and sets
/// nothing of the war going, or the chances the pop-up shows would be spent behind its back.
Json castleInfo(Call& call) {
  Player& player = call.player();
  const int id = alliance(player);
  Json data{{"maxLevel", kMaxLevel},
            {"marble2pep", kPointsPerMarble},
            {"curAlliLevel", alliancePoints::levelOf(call.world, id)},
            {"curBuff", buffText(static_cast<int>(integer(allianceRecord(call.world, id), "buffs.t1.level")))},
            {"currentInfo", Json::object()},
            {"nextLevelInfo", Json::object()}};
  // A castle that costs no points asks for none: the pane would list a need of nothing.
  if (kBuildCostPoints > 0) data["buildCostAP"] = kBuildCostPoints;
  if (const Json* castle = castleOf(call.world, id)) {
    const int level = static_cast<int>(integer(*castle, "level"));
    data["currentInfo"] = {{"name", (*castle)["name"]},  {"xcoord", (*castle)["x"]},
                           {"ycoord", (*castle)["y"]},   {"tileId", (*castle)["tileId"]},
                           {"curExp", (*castle)["exp"]}, {"level", level},
                           {"hp", (*castle)["hp"]},      {"attack", levelInfo(level)["attack"]},
                           {"expBundle", kMarbleBundle}};
    if (level < kMaxLevel) data["nextLevelInfo"] = levelInfo(level + 1);
  } else {
    data["nextLevelInfo"] = levelInfo(1);
  }
  return {{"data", data}};
}

/// A chancellor builds on one of his own wilds, of woods, hills or mountains and the like, while no war runs.
Json buildCastle(Call& call) {
  const City city = call.city();
  Player& player = city.player();
  const int id = alliance(player);
  require(officerTypeOf(player) == kChancellor, "only the chancellor builds the castle", kRank);
  require(!isWarOpen(call.world), "no castle is built while the war runs", kWarRuns);
  require(castleOf(call.world, id) == nullptr, "the alliance has a castle already", kCastleTaken);
  const int tileId = call.form.number("tid", 1);
  const Json& wild = at(city.seed("wilderness"), keyOf("t", tileId));
  require(!wild.is_null(), "the city does not hold that wild", kNotYours);
  const Amount tileType = integer(wild, "tileType");
  require(tileType >= 10 && tileType <= 40, "no castle can stand on that land", kNotYours);
  const std::string name = call.form.text("cname");
  require(letters(name) >= kShortestName && letters(name) <= kLongestName &&
              name.find_first_of("<>\"\n\r\t[]") == std::string::npos,
          "the castle's name is refused", kBadName);
  Json& account = allianceRecord(call.world, id)["points"]["aep"];
  require(integer(account) >= kBuildCostPoints, "the alliance has too few points", 9189);
  add(account, -kBuildCostPoints);
  const Json& castle = standCastle(call.world, id, name, wild);
  tellCastleChanged(call.world, id);
  return {{"xCoord", castle["x"]}, {"yCoord", castle["y"]}};
}

/// Marble raises the castle: each piece gives its experience, and a level is reached when its experience is.
Json upgradeCastle(Call& call) {
  Player& player = call.player();
  Json* castle = castleOf(call.world, alliance(player));
  require(castle != nullptr, "the alliance has no castle", kNoCastle);
  // One bundle at a time: the realm, not the form, says how much is given.
  const Amount used = kMarbleBundle;
  const int current = static_cast<int>(integer(*castle, "level"));
  require(current < kMaxLevel, "the castle stands at its highest level", kCastleAtTop);
  // The refusal names the marble and the bundle, so the dialog can say what is missing.
  if (player.items(kMarble) < used) throw Refusal::lacking(Refusal::Lack::Item, kMarble, used);
  const CastleLevel& next = kLevels[current];
  if (integer(*castle, "exp") + used >= next.reqExp) {
    const Json& alliance = allianceRecord(call.world, allianceOf(player));
    require(alliancePoints::levelOf(call.world, allianceOf(player)) >= next.reqAlliLevel &&
                integer(alliance, "buffs.t1.level") >= next.reqBuff,
            "the alliance does not meet what the next level needs", kNeedsUnmet);
  }
  player.addItems(kMarble, -used);
  // Each piece gives the castle one point of experience, and the alliance its points.
  const Amount exp = add((*castle)["exp"], used);
  bool levelUp = false;
  for (int level = static_cast<int>(integer(*castle, "level")); level < kMaxLevel; ++level) {
    if (exp < kLevels[level].reqExp) break;
    (*castle)["level"] = level + 1;
    (*castle)["hp"] = kLevels[level].hp;
    levelUp = true;
  }
  alliancePoints::earn(player, used * kPointsPerMarble);
  tellCastleChanged(call.world, allianceOf(player));
  return {{"data", {{"itemUse", used}, {"isLevelUp", levelUp}, {"curlvep", exp}}}, {"updateSeed", player.updateSeed()}};
}

Json buyAttackChance(Call& call) {
  Player& player = call.player();
  alliance(player);
  require(isWarOpen(call.world), "the war is not open", kWarClosed);
  Json& chances = attackChances(player);
  require(integer(chances, "num") < kMostBoughtChances, "too many chances", Refusal::NotAllowed);
  player.spendGems(integer(chances, "cost"));
  add(chances["num"], 1);
  return {{"pVehicleInfo", chances}, {"updateSeed", player.updateSeed()}};
}

Json reinforcements(Call& call) {
  lookAtWar(call.world);
  Player& player = call.player();
  const int id = alliance(player);
  Json rows = Json::array();
  const Json* castle = castleOf(call.world, id);
  if (!castle) return {{"data", rows}};
  for (const int memberId : membersOf(call.world, id)) {
    Player& member = call.world.player(memberId);
    for (const March& march : March::allOf(member)) {
      if (march.type() != kReinforceCastle ||
          march.target() != Spot{static_cast<int>(integer(*castle, "x")), static_cast<int>(integer(*castle, "y"))})
        continue;
      const Json* knight = march.knight();
      const Amount name = knight ? integer(*knight, "knightName") : 0;
      Json troops = Json::object();
      for (const auto& [type, count] : march.troops()) troops[std::to_string(type)] = count;
      rows.push_back({{"playerName", member.name()},
                      {"playerId", member.id()},
                      {"x", march.record()["fromXCoord"]},
                      {"y", march.record()["fromYCoord"]},
                      {"race", member.race()},
                      {"marchId", march.id()},
                      {"marchStatus", march.status()},
                      {"marchType", march.type()},
                      {"kname", name % kNamesPerStar},
                      {"kstar", name / kNamesPerStar},
                      {"klv", knight ? integer(*knight, "knightLevel") : 0},
                      {"cityOrder", march.home().order()},
                      {"troops", troops}});
    }
  }
  return {{"data", rows}};
}

Amount castleLevelOf(World& world, int allianceId) {
  const Json* castle = allianceId ? castleOf(world, allianceId) : nullptr;
  return castle ? integer(*castle, "level") : 0;
}

/// The researches that an attacker brings to the fight: those he has learned.
Json researchedOf(Player& attacker) {
  Json learned = Json::object();
  for (const auto& [key, level] : attacker.seed()["tech"].items())
    if (integer(level) > 0) learned["t" + key.substr(key.find_first_of("0123456789"))] = level;
  return learned;
}

/// The marches of other alliances' members that are on their way to the alliance's castle.
Json incomingAttacks(Call& call) {
  lookAtWar(call.world);
  const int id = alliance(call.player());
  Json rows = Json::array();
  const Json* castle = castleOf(call.world, id);
  if (!castle) return {{"data", rows}};
  const Spot target{static_cast<int>(integer(*castle, "x")), static_cast<int>(integer(*castle, "y"))};
  for (const int playerId : call.world.playerIds()) {
    Player& attacker = call.world.player(playerId);
    if (allianceOf(attacker) == id) continue;
    for (const March& march : March::allOf(attacker)) {
      if (march.type() != 14 || march.status() != March::Outbound || march.target() != target) continue;
      Amount soldiers = 0;
      Json troop = Json::object();
      for (const auto& [type, count] : march.troops()) {
        soldiers += count;
        troop[keyOf("u", type)] = count;
      }
      const int from = allianceOf(attacker);
      rows.push_back({{"arrivalTime", march.legEnd()},
                      {"marchType", march.type()},
                      {"attackerUserName", attacker.name()},
                      {"attackerAllyName", from ? allianceRecord(call.world, from)["name"] : Json("")},
                      {"attackerCityName", march.home().name()},
                      {"troop_sum", soldiers},
                      {"fromAllianceId", from},
                      {"fromAllianceLv", from ? alliancePoints::levelOf(call.world, from) : 0},
                      {"fromPlayerId", attacker.id()},
                      {"fromXCoord", march.record()["fromXCoord"]},
                      {"fromYCoord", march.record()["fromYCoord"]},
                      {"toAllianceId", id},
                      {"toXCoord", target.x},
                      {"toYCoord", target.y},
                      {"fromRace", attacker.race()},
                      {"castle", {{"lv", castleLevelOf(call.world, from)}}},
                      {"tech", researchedOf(attacker)},
                      {"troop", Json::array({troop})}});
    }
  }
  // A siege comes as one march of its whole alliance.
  if (const Json* siege = siegeAgainst(call.world, id)) {
    const int from = static_cast<int>(integer(*siege, "fromAllianceId"));
    Amount soldiers = 0;
    // The defenders see the whole army coming: every member's troops, added up by kind.
    // They are drawn in the looks of the first member's race.
    Json troop = Json::object();
    int race = 0;
    for (const auto& [key, joined] : (*siege)["troops"].items()) {
      soldiers += integer(joined, "unitCount");
      Player& member = call.world.player(static_cast<int>(integer(joined, "fromPlayerId")));
      if (race == 0) race = member.race();
      const auto march = March::find(member.city(static_cast<int>(integer(joined, "fromCityId"))),
                                     static_cast<int>(integer(joined, "marchId")));
      if (!march) continue;
      for (const auto& [type, count] : march->troops()) {
        Json& kind = troop[keyOf("u", type)];
        kind = (kind.is_null() ? Amount{0} : kind.get<Amount>()) + count;
      }
    }
    rows.push_back({{"arrivalTime", (*siege)["marchedEtaTS"]},
                    {"marchType", kSiegeMarch},
                    {"attackerUserName", ""},
                    {"attackerAllyName", allianceRecord(call.world, from)["name"]},
                    {"attackerCityName", ""},
                    {"troop_sum", soldiers},
                    {"fromAllianceId", from},
                    {"fromAllianceLv", alliancePoints::levelOf(call.world, from)},
                    {"fromPlayerId", 0},
                    {"fromRace", race},
                    {"fromXCoord", (*siege)["fromXCoord"]},
                    {"fromYCoord", (*siege)["fromYCoord"]},
                    {"toAllianceId", id},
                    {"toXCoord", target.x},
                    {"toYCoord", target.y},
                    {"castle", {{"lv", castleLevelOf(call.world, from)}}},
                    {"troop", troop.empty() ? Json::array() : Json::array({troop})}});
  }
  // The defenders read the list from the top: what lands first stands first, whoever sent it.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const Json& a, const Json& b) { return integer(a, "arrivalTime") < integer(b, "arrivalTime"); });
  return {{"data", rows}};
}

// Honour and rewards.

/// The ranking of the war whose rewards are paid, or else of this week's.
std::vector<std::pair<int, Amount>> ranking(World& world) {
  const auto paying = rewardSeason(world);
  const Time season = paying ? paying->start : seasonAt(world).start;
  std::vector<std::pair<int, Amount>> ranks;
  for (const auto& [key, score] : state(world)["honour"][std::to_string(season)].items())
    ranks.emplace_back(std::stoi(key.substr(1)), score.get<Amount>());
  std::ranges::stable_sort(ranks, std::greater(), &std::pair<int, Amount>::second);
  return ranks;
}

const Prize& prizeOf(std::size_t place) { return place < std::size(kPrizes) ? kPrizes[place] : kTakingPart; }

Json rankRow(World& world, std::size_t place, int allianceId, Amount score) {
  const Prize& prize = prizeOf(place);
  return {{"rank", place + 1},
          {"name", allianceRecord(world, allianceId)["name"]},
          {"score", score},
          {"reward",
           {{"alliance", Json::array({{{"id", 0}, {"num", prize.alliancePoints}}})},
            {"user", Json::array({{{"id", prize.item}, {"num", prize.count}}})}}}};
}

void requireWarEvent(Call& call) {
  require(call.form.number("eventId") == kWarEvent, "no such event", Refusal::Malformed);
}

/// The ranking is read a page at a time; the own alliance's row comes with every page, wherever it stands.
Json honourRanking(Call& call) {
  lookAtWar(call.world);
  requireWarEvent(call);
  const auto ranks = ranking(call.world);
  const int pages = std::max<int>(1, static_cast<int>((ranks.size() + kRanksPerPage - 1) / kRanksPerPage));
  const int page = std::clamp(call.form.numberOr("page", 1), 1, pages);
  Json rows = Json::array(), mine = Json::object();
  const int own = allianceOf(call.player());
  const std::size_t first = std::size_t(page - 1) * kRanksPerPage;
  for (std::size_t place = 0; place < ranks.size(); ++place) {
    const bool shown = place >= first && place < first + kRanksPerPage;
    if (!shown && ranks[place].first != own) continue;
    Json row = rankRow(call.world, place, ranks[place].first, ranks[place].second);
    if (ranks[place].first == own) mine = row;
    if (shown) rows.push_back(std::move(row));
  }
  return {{"ranking", {{"page", page}, {"total", pages}, {"ranks", rows}, {"myScore", mine}}}};
}

/// The player's honour of the season that began at `season`.
Json& ownRecord(Player& player, Time season) {
  Json& record = player.own("allianceWar");
  if (!record.is_object() || integer(record, "season") != season)
    record = {{"season", season}, {"attack", 0}, {"siege", 0}, {"claimed", false}};
  return record;
}

/// Rewards are worked out once the war has ended, and paid in the days of peace after it.
Json playerReward(Call& call) {
  lookAtWar(call.world);
  requireWarEvent(call);
  Player& player = call.player();
  const auto season = rewardSeason(call.world);
  if (!season) return {{"status", 1}};
  Json& record = ownRecord(player, season->start);
  const Amount honour = integer(record, "attack") + integer(record, "siege");
  // A ruler who joined another alliance after the war is paid at the place of the one that he fought for, not at his
  // new alliance's; a record kept from before the realm noted that alliance is paid at his own.
  const int own = record.contains("alliance") ? static_cast<int>(integer(record, "alliance")) : allianceOf(player);
  const auto ranks = ranking(call.world);
  const auto place = std::ranges::find(ranks, own, &std::pair<int, Amount>::first);
  if (honour == 0 || place == ranks.end()) return {{"status", 2}, {"prize", 0}};
  const Prize& prize = prizeOf(static_cast<std::size_t>(place - ranks.begin()));
  return {{"status", 2},
          {"prize", record["claimed"].get<bool>() ? 2 : 1},
          {"honor2ap", {{"hp", honour}, {"ap", honour / 10}}},
          {"rewards", {{std::to_string(prize.item), prize.count}}}};
}

Json claimReward(Call& call) {
  Player& player = call.player();
  Json answer = playerReward(call);
  require(integer(answer, "prize") == 1, "there is no reward to claim",
          integer(answer, "prize") == 2 ? kClaimed : kNoReward);
  ownRecord(player, rewardSeason(call.world)->start)["claimed"] = true;
  Json items = Json::array();
  for (const auto& [item, count] : answer["rewards"].items()) {
    player.addItems(std::stoi(item), count.get<Amount>());
    items.push_back({{"itemId", std::stoi(item)}, {"quantity", count}});
  }
  alliancePoints::earn(player, integer(answer, "honor2ap.ap"));
  return {{"reward", items}, {"updateSeed", player.updateSeed()}};
}

Json privateStat(Call& call) {
  lookAtWar(call.world);
  Player& player = call.player();
  alliance(player);
  const Json& record = ownRecord(player, seasonAt(call.world).start);
  const Amount attack = integer(record, "attack"), siege = integer(record, "siege");
  return {{"data", {{"p_htotal", attack + siege}, {"p_hattack", attack}, {"p_hsiege", siege}}}};
}

}  // namespace

Json& standCastle(World& world, int allianceId, const std::string& name, const Json& wild) {
  const Spot spot{static_cast<int>(integer(wild, "xCoord")), static_cast<int>(integer(wild, "yCoord"))};
  return state(world)["castles"][keyOf("a", allianceId)] = {{"allianceId", allianceId},
                                                            {"name", name},
                                                            {"x", spot.x},
                                                            {"y", spot.y},
                                                            {"tileId", spot.id()},
                                                            {"tileType", wild["tileType"]},
                                                            {"level", 1},
                                                            {"exp", 0},
                                                            {"hp", kLevels[0].hp},
                                                            {"rebuildTime", 0}};
}

void addCastles(World& world, const std::vector<Tile>& tiles, Json& answer) {
  Json castles = Json::object();
  for (const auto& [key, castle] : state(world)["castles"].items()) {
    const Spot spot{static_cast<int>(integer(castle, "x")), static_cast<int>(integer(castle, "y"))};
    if (std::ranges::none_of(tiles, [&](const Tile& tile) { return Spot(tile) == spot; })) continue;
    const int id = static_cast<int>(integer(castle, "allianceId"));
    const Json& alliance = allianceRecord(world, id);
    const int level = static_cast<int>(integer(castle, "level"));
    Amount defenders = 0;
    for (const int member : membersOf(world, id))
      for (const March& march : March::allOf(world.player(member)))
        defenders += march.type() == kReinforceCastle && march.status() == March::Defending && march.target() == spot;
    castles[key] = {{"tid", spot.id()},
                    {"xc", spot.x},
                    {"yc", spot.y},
                    {"name", castle["name"]},
                    {"lv", level},
                    {"aid", id},
                    {"aName", alliance["name"]},
                    {"alv", alliancePoints::levelOf(world, id)},
                    {"adp", 0},
                    {"amt", allianceMight(world, id)},
                    {"hn", defenders},
                    {"tPri", spot.province()},
                    {"currHp", castle["hp"]},
                    {"hp", kLevels[std::clamp(level, 1, kMaxLevel) - 1].hp},
                    {"rebuildTime", castle["rebuildTime"]}};
    answer["allianceNames"][keyOf("a", id)] = alliance["name"];
  }
  answer["allianceCity"] = std::move(castles);
}

namespace {

/// The seed tells one season: while a war's rewards are still paid, in the next week's day of peace too, that war's,
/// so that its rewards can be claimed; else this week's.
void addWarSeed(Player& player, Json& seed) {
  World& world = player.world();
  const Season season = rewardSeason(world).value_or(seasonAt(world));
  const int id = allianceOf(player);
  seed["allianceWar"] = {{"warOpen", 1},
                         {"warInfo",
                          {{"startTime", season.start},
                           {"endTime", season.end},
                           {"rewardEndTime", season.rewardEnd},
                           {"notifyTime", season.notify}}},
                         {"conf", {{"maxPerTroopCnt", kMostTroopsPerMarch}}},
                         {"notice", {{"underAttk", id != 0 && siegeAgainst(world, id) != nullptr ? 1 : 0}}}};
  Json vehicles{{"pVehicleInfo", attackChances(player)}};
  if (id != 0) vehicles["aVehicleInfo"] = siegeChances(world, id);
  seed["awVehicleInfo"] = vehicles;
  seed["awarSiegeInfo"] = siegeSeedOf(player);
}

const Feature feature("allianceWar", [](Feature& feature) {
  feature.after = {"alliances"};
  feature.endpoint("allianceCastle.php", "_ac", "castleInfo", castleInfo);
  feature.endpoint("allianceCastle.php", "_ac", "upgrade", upgradeCastle);
  feature.endpoint("buildCastle.php", buildCastle);
  feature.endpoint("allianceWar.php", "_ac", "buyVehicle", buyAttackChance);
  feature.endpoint("allianceWar.php", "_ac", "getReinforceList", reinforcements);
  feature.endpoint("allianceWar.php", "_ac", "getIncomingAttack", incomingAttacks);
  feature.endpoint("allianceWarEvent.php", "type", "ranking", honourRanking);
  feature.endpoint("allianceWarEvent.php", "type", "playerReward", playerReward);
  feature.endpoint("allianceWarEvent.php", "type", "claim", claimReward);
  feature.endpoint("allianceHonor.php", "_ac", "privateStat", privateStat);
  // The first season is counted from the day on which the realm's first ruler arrives.
  feature.newPlayer = [](Player& player) { state(player.world()); };
  feature.seed = addWarSeed;
  feature.refresh = addWarSeed;
});

}  // namespace
}  // namespace realm::allianceWar
