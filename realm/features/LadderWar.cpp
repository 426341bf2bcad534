// The ladder war: a weekly season in which every ruler who joins keeps one standing defence, a knight and troops of
// one city, on a shared ladder of ranks. The season is announced, then runs, then pays its prizes by rank; its state
// goes out with the ruler's seed and every refresh as "LadderWar".
#include <cmath>

#include "realm/Feature.h"
#include "realm/Speech.h"
#include "realm/features/EventKinds.h"
#include "realm/features/Knights.h"
#include "realm/features/Mail.h"
#include "realm/features/March.h"
#include "realm/features/Reports.h"
#include "realm/world/Tile.h"

namespace realm {
namespace {

constexpr Time kDay = 24 * 3600, kWeek = 7 * kDay;
/// The week's phases: a day of notice, five of war and one of prizes.
constexpr Time kPrepare = kDay, kWar = 5 * kDay;
constexpr int kIdle = 1, kOnLadder = 11;
constexpr int kLadderFight = 18;
constexpr Amount kScoutCost = 20, kResumeAttackCost = 10, kAttackInterval = 5, kPageSize = 20;
constexpr int kNotInSeason = 1650, kAlreadyDeployed = 1651, kNothingDeployed = 1652, kNoTroops = 1653,
              kOutOfRange = 1654, kCoolingDown = 1655, kNoRungPrize = 1656, kRungPrizeClaimed = 1657;
constexpr int kRewardCalculating = 0, kRewardAvailable = 2, kNoReward = 3, kRewardClaimed = 4;
/// How long the knights rest after an attack on the ladder.
constexpr Time kAttackRest = 5 * 60;
/// What a lord's rung is worth in battle: the higher the rung, the stronger.
constexpr Amount kLordPowerPerRung = 40'000;
constexpr std::pair<int, Amount> kPrizes[] = {{3, 5}, {3, 3}, {3, 3}, {2, 2}};

struct Season {
  Amount id;
  Time notify, start, end, rewardEnd;
};

Season seasonAt(Time now) {
  const Time notify = now - now % kWeek;
  return {notify / kWeek, notify, notify + kPrepare, notify + kPrepare + kWar, notify + kWeek};
}

Json& ladderOf(World& world, const Season& season) {
  Json& ladder = world.shared("ladderWar")[std::to_string(season.id)];
  if (ladder.is_array()) return ladder;
  // A new season's ladder starts with the realm's own lords; rulers join it by deploying.
  ladder = Json::array();
  for (const int id : computerLords(world)) ladder.push_back(id);
  return ladder;
}

/// A player's place on the ladder, from 1; 0 when he is not on it.
int rankOf(const Json& ladder, int playerId) {
  for (std::size_t index = 0; index < ladder.size(); ++index)
    if (ladder[index].get<int>() == playerId) return int(index) + 1;
  return 0;
}

Json prizeOf(int rank) {
  Json reward = Json::object();
  if (rank < 1) return reward;
  const auto& [item, count] = kPrizes[std::min<std::size_t>(std::size_t(rank - 1), std::size(kPrizes) - 1)];
  reward["a0"] = {{"id", item}, {"num", count}};
  return reward;
}

Json& deployment(Player& player) {
  Json& record = player.seed()["LadderWar"];
  if (!record.is_object()) record = {{"cityId", 0}, {"knightId", 0}, {"troopNum", 0}, {"tacticsTroopNum", 0}};
  return record;
}

Json currentEvent(Player& player) {
  const Season season = seasonAt(player.world().now());
  const Time now = player.world().now();
  // Only a ladder that exists is read here: a sign-in makes none.
  const Json& ladders = player.world().shared("ladderWar");
  const Json& ladder = ladders.is_object() ? at(ladders, std::to_string(season.id)) : ladders;
  const int rank = ladder.is_array() ? rankOf(ladder, player.id()) : 0;
  const bool over = now >= season.end;
  const bool taken = integer(at(player.own("ladderWar"), "claimed"), std::to_string(season.id)) > 0;
  const int rewardState = !over       ? kRewardCalculating
                          : rank == 0 ? kNoReward
                          : taken     ? kRewardClaimed
                                      : kRewardAvailable;
  return {
      {"eventId", season.id},
      {"notifyTime", season.notify},
      {"startTime", season.start},
      {"endTime", season.end},
      {"rewardEndTime", season.rewardEnd},
      {"isCrossWorld", 0},
      {"isTroopLoss", 0},
      {"isChangeDefTroop", 1},
      {"isChangeDeploy", 1},
      {"des2", spoken(player,
                      "Place a knight and troops on your rung. Challenge rulers up to five rungs above you; beat their "
                      "defence and you change places. When the war ends, every rung earns its prize.")},
      {"rewardState", rewardState},
      {"prize", rewardState == kRewardAvailable ? 1
                : rewardState == kRewardClaimed ? 2
                                                : 0},
      {"ladderinfo",
       {{"scoutCost", kScoutCost}, {"resumeAttackCost", kResumeAttackCost}, {"attackInterval", kAttackInterval}}}};
}

void addLadderWar(Player& player, Json& target) {
  Json record = deployment(player);
  record["currentingoladderWar"] = currentEvent(player);
  target["LadderWar"] = std::move(record);
  // The tab shows unless the realm has switched it off for this player.
  if (!target.contains("ladderWarTabFlag")) target["ladderWarTabFlag"] = 1;
}

void requireSeason(const Call& call) {
  const Season season = seasonAt(call.now());
  require(call.now() < season.end, "the ladder war is paying its prizes", kNotInSeason);
  require(call.form.amountOr("eventId", season.id) == season.id, "that ladder war is over", kNotInSeason);
}

Json board(Call& call) {
  const Season season = seasonAt(call.now());
  Json& ladder = ladderOf(call.world, season);
  // A search lists only the rungs whose ruler's name holds the words typed, each at its own rank.
  const std::string keyword = trimmed(call.form.textOr("keyword"));
  const bool searching = call.form.textOr("action") == "2" && !keyword.empty();
  // Until the war begins the ladder is still being drawn up: no rung is shown, nor challenged.
  const bool begun = call.now() >= season.start;
  std::vector<int> shown;
  for (int index = 0; begun && index < int(ladder.size()); ++index)
    if (!searching ||
        call.world.player(ladder[std::size_t(index)].get<int>()).name().find(keyword) != std::string::npos)
      shown.push_back(index);
  const int total = int(shown.size());
  int page = call.form.numberOr("page", -1);
  if (page < 0) page = searching ? 0 : std::max(rankOf(ladder, call.player().id()) - 1, 0) / int(kPageSize);
  Json ranks = Json::object();
  for (int at = page * int(kPageSize), row = 0; at < total && row < int(kPageSize); ++at, ++row) {
    const int index = shown[std::size_t(at)];
    Player& ruler = call.world.player(ladder[std::size_t(index)].get<int>());
    ranks[keyOf("a", row)] = {
        {"rank", index + 1}, {"name", ruler.name()}, {"userId", ruler.id()}, {"race", ruler.race()},
        {"allianceId", 0},   {"serverId", 1},        {"serverName", "1"},    {"reward", prizeOf(index + 1)}};
  }
  return {{"IsStart", begun ? 1 : 0},
          {"event",
           {{"ranking",
             {{"total", total},
              {"pagesize", kPageSize},
              {"currentpage", page + 1},
              {"ranks", ranks},
              {"myScore",
               {{"rank", rankOf(ladder, call.player().id())}, {"name", call.player().name()}, {"allianceName", ""}}},
              {"lastUpdateTime", call.now()}}}}}};
}

/// The most soldiers that the knight may keep on the rung, as the deployment panel counts them: an attack's room on
/// the ladder and, for a legendary hero, his cadre of tactics troops, his level times his stars' factor, raised by
/// the troop-size boosts.
Amount defenceRoom(City city, const Json& knight) {
  constexpr Amount kNamesPerStar = 1000;
  const Amount knightId = integer(knight, "knightId"), stars = integer(knight, "knightName") / kNamesPerStar;
  Amount cadre = 0;
  if (stars > 0) {
    const Json& factors = city.player().seed()["tacticalLeadershipFactor"];
    const Amount factor =
        factors.is_array() && stars < Amount(factors.size()) ? integer(factors[std::size_t(stars)]) : 0;
    const double boosted = double(integer(knight, "knightLevel") * factor * March::sizePercent(city.player())) / 100;
    cadre = Amount(std::nearbyint(boosted));
  }
  // The panel counts the knight's arms as for a fight against players, with this knight chosen.
  return checkedSum(March::roomOf(city, kLadderFight, knightId, true, knightId), cadre);
}

/// Takes the selected troops of the city into the defence, or refuses; returns how many soldiers went.
Amount takeTroops(Call& call, City city, Json& kept) {
  Amount soldiers = 0;
  for (const auto& [type, count] : call.form.numbered("u")) {
    city.takeTroops(type, count);
    kept[keyOf("u", type)] = integer(kept, keyOf("u", type)) + count;
    soldiers += count;
  }
  return soldiers;
}

/// Sends the defence's troops home to its city.
void sendTroopsHome(Player& player) {
  Json& own = player.own("ladderWar");
  const int cityId = int(integer(deployment(player), "cityId"));
  const Json troops = own.value("troops", Json::object());
  if (cityId > 0)
    for (const auto& [key, count] : troops.items()) player.city(cityId).addTroops(idOf(key), count.get<Amount>());
  own["troops"] = Json::object();
}

/// The answer to a change of the defence: what the city now keeps of each troop that stands, or stood, on the rung.
Json troopsAnswer(Player& player, const Json& troops) {
  const Json& record = deployment(player);
  Json kept = Json::object();
  const int cityId = int(integer(record, "cityId"));
  if (cityId > 0)
    for (const auto& [key, count] : troops.items())
      kept[std::to_string(idOf(key))] = player.city(cityId).troops(idOf(key));
  return {{"cityId", record["cityId"]},
          {"knightId", record["knightId"]},
          {"ladderwartroop", kept},
          {"troopsinfo", {{"troopNum", record["troopNum"]}, {"tacticsTroopNum", record["tacticsTroopNum"]}}},
          {"updateSeed", player.updateSeed()}};
}

Json troopsAnswer(Player& player) {
  return troopsAnswer(player, player.own("ladderWar").value("troops", Json::object()));
}

Json deploy(Call& call, bool replace) {
  requireSeason(call);
  Player& player = call.player();
  Json& record = deployment(player);
  const bool deployed = integer(record, "knightId") > 0;
  require(deployed == replace, replace ? "nothing is deployed to replace" : "a defence stands already",
          replace ? kNothingDeployed : kAlreadyDeployed);
  const City city = call.city();
  Json& knight = requireFreeKnight(city, call.form.amount("kid", 1));
  if (deployed) {
    Json& old = knightOf(player.city(int(integer(record, "cityId"))), integer(record, "knightId"));
    old["knightStatus"] = kIdle;
    sendTroopsHome(player);
  }
  Json& kept = player.own("ladderWar")["troops"];
  kept = Json::object();
  const Amount soldiers = takeTroops(call, city, kept);
  require(soldiers > 0, "a defence needs troops", kNoTroops);
  require(soldiers <= defenceRoom(city, knight), "more troops than the knight may lead", kNoTroops);
  knight["knightStatus"] = kOnLadder;
  record["cityId"] = city.id();
  record["knightId"] = knight["knightId"];
  record["troopNum"] = soldiers;
  record["tacticsTroopNum"] = 0;
  Json& ladder = ladderOf(call.world, seasonAt(call.now()));
  if (rankOf(ladder, player.id()) == 0) ladder.push_back(player.id());
  return troopsAnswer(player);
}

Json changeTroops(Call& call) {
  requireSeason(call);
  Player& player = call.player();
  Json& record = deployment(player);
  require(integer(record, "knightId") > 0, "nothing is deployed", kNothingDeployed);
  const City city = player.city(int(integer(record, "cityId")));
  // The troops sent join those already on the rung, and all of them together must fit the knight's room.
  Json& kept = player.own("ladderWar")["troops"];
  if (!kept.is_object()) kept = Json::object();
  const Amount added = takeTroops(call, city, kept);
  require(added > 0, "a defence needs troops", kNoTroops);
  Amount soldiers = 0;
  for (const auto& [key, count] : kept.items()) soldiers = checkedSum(soldiers, integer(count));
  require(soldiers <= defenceRoom(city, knightOf(city, integer(record, "knightId"))),
          "more troops than the knight may lead", kNoTroops);
  record["troopNum"] = soldiers;
  return troopsAnswer(player);
}

Json leaveOffice(Call& call) {
  Player& player = call.player();
  Json& record = deployment(player);
  require(integer(record, "knightId") > 0 && integer(record, "knightId") == call.form.amount("kid", 1),
          "that knight does not defend the rung", kNothingDeployed);
  knightOf(player.city(int(integer(record, "cityId"))), integer(record, "knightId"))["knightStatus"] = kIdle;
  const Json stood = player.own("ladderWar").value("troops", Json::object());
  sendTroopsHome(player);
  Json answer = troopsAnswer(player, stood);
  record["knightId"] = 0;
  record["cityId"] = 0;
  record["troopNum"] = 0;
  record["tacticsTroopNum"] = 0;
  answer["updateSeed"] = player.updateSeed();
  return answer;
}

Json ladderAction(Call& call) {
  const std::string& type = call.form.text("type");

  if (type == "leaderboard") return board(call);
  if (type == "appointmentKnight") return deploy(call, false);
  if (type == "replaceKnight") return deploy(call, true);
  if (type == "troops") return changeTroops(call);
  if (type == "leaveOffice") return leaveOffice(call);
  throw Refusal::malformed("no such ladder action: " + type);
}

Json playerInfo(Call& call) {
  Player& other = call.world.player(call.form.number("uid", 1));
  return {{"userInfo", {{"name", other.name()}, {"might", other.might()}, {"title", other.level()}}}};
}

// The ladder war's reports: its fights and scouts, filed for both rulers as the mail's other reports are.

constexpr int kLadderScout = 19, kCityTile = 51;

/// The head of a ladder report: the challenger's side 1 and the defender's side 0, at their capitals.
Json ladderReport(int type, Player& challenger, City from, Player& defender) {
  const City held = defender.capital();
  return {{"marchType", type},
          {"marchTypeState", 0},
          {"side1PlayerId", challenger.id()},
          {"side1CityId", from.id()},
          {"side1XCoord", from.x()},
          {"side1YCoord", from.y()},
          {"side0PlayerId", defender.id()},
          {"side0CityId", held.id()},
          {"side0TileType", kCityTile},
          {"side0TileLevel", 1},
          {"side0XCoord", held.x()},
          {"side0YCoord", held.y()},
          {"might", 0},
          {"side0ServerId", kWorldId},
          {"side1ServerId", kWorldId}};
}

/// The knight who holds the defender's rung, or none.
const Json* rungKnight(Player& defender) {
  const Json& record = deployment(defender);
  const Amount knightId = integer(record, "knightId");
  if (knightId <= 0 || integer(record, "cityId") <= 0) return nullptr;
  const Json& knights = defender.city(int(integer(record, "cityId"))).seed("knights");
  const Json& knight = at(knights, keyOf("knt", knightId));
  return knight.is_object() ? &knight : nullptr;
}

/// The troops on the defender's rung, by troop key.
std::map<int, Amount> rungTroops(Player& defender) {
  std::map<int, Amount> troops;
  for (const auto& [key, count] : at(defender.own("ladderWar"), "troops").items())
    if (integer(count) > 0) troops[idOf(key)] = integer(count);
  return troops;
}

/// A side's troops as the report tells them; a ladder fight weighs strength and costs no lives.
Json fought(int race, const std::map<int, Amount>& troops) {
  Json group = Json::object();
  for (const auto& [type, count] : troops)
    group[keyOf("u", type)] = {{"a0", count}, {"a1", count}, {"a2", 0}, {"a3", 0}};
  return {{keyOf("r", race), group}};
}

Json scout(Call& call) {
  requireSeason(call);
  const Amount price = kScoutCost;
  require(call.form.amount("gems") == price, "the scout's price has changed", Refusal::Malformed);
  Player& target = call.world.player(call.form.number("attackUserId", 1));
  call.player().spendGems(price);
  // What the gems buy: the defence of the rung, its knight with his arms and mount, and its troops.
  Json entry = ladderReport(kLadderScout, call.player(), call.city(), target);
  entry["marchTypeState"] = 1;
  Json& body = entry["boxContent"];
  body["score"] = 1;
  body["rank"] = rankOf(ladderOf(call.world, seasonAt(call.now())), target.id());
  Json troops = Json::object();
  for (const auto& [type, count] : rungTroops(target)) troops[keyOf("u", type)] = count;
  body["unts"] = {{keyOf("r", target.race()), troops}};
  if (const Json* knight = rungKnight(target)) {
    Json described = Json::object();
    reports::describeKnight(described, 0, target, knight);
    body["ladderWarKnight"] = std::move(described);
  }
  mail::fileReport(call.world, std::move(entry));
  return {{"updateSeed", call.player().updateSeed()}};
}

Json coolDown(Call& call) {
  requireSeason(call);
  require(call.form.amount("gems") == kResumeAttackCost, "the cool-down's price has changed", Refusal::Malformed);
  call.player().spendGems(kResumeAttackCost);
  call.player().own("ladderWar")["nextAttack"] = call.now();
  return {{"attackCoolingTime", ""}, {"updateSeed", call.player().updateSeed()}};
}

/// Life and attack of the troops, as the troop table tells them.
Amount powerOf(Player& player, const std::map<int, Amount>& troops) {
  Amount power = 0;
  for (const auto& [type, count] : troops) {
    const Json& unit = at(player.troopTable(), keyOf("unit.u", type));
    power = checkedSum(power, checkedProduct(count, integer(unit, "s.a0") + integer(unit, "s.a1")));
  }
  return power;
}

Amount defenceOf(World& world, int playerId, int rank, int rungs) {
  Player& defender = world.player(playerId);
  if (!defender.isHuman()) return kLordPowerPerRung * (rungs - rank + 1);
  return powerOf(defender, rungTroops(defender));
}

/// An attack on a higher rung: it is fought at once, and a victory swaps the two rulers' places.
Json fight(Call& call) {
  const Season season = seasonAt(call.now());
  require(call.now() >= season.start && call.now() < season.end, "the ladder war is not being fought", kNotInSeason);
  Player& player = call.player();
  Json& own = player.own("ladderWar");
  if (integer(own, "nextAttack") > call.now()) {
    require(call.form.amountOr("gems", 0) == kResumeAttackCost, "the knights are resting", kCoolingDown);
    player.spendGems(kResumeAttackCost);
  }
  Json& ladder = ladderOf(call.world, season);
  const int targetId = call.form.number("attackUserId", 1);
  const int targetRank = rankOf(ladder, targetId);
  const int myRank = rankOf(ladder, player.id());
  // Only a ruler who keeps a defence on the ladder may challenge it: the board offers no attack to anyone else.
  require(myRank > 0 && integer(deployment(player), "knightId") > 0, "no defence of yours stands on the ladder",
          kNothingDeployed);
  const int from = myRank;
  require(targetRank > 0 && targetRank == call.form.numberOr("rank", targetRank), "that ruler is not on that rung",
          kOutOfRange);
  require(targetRank < from && from - targetRank <= kAttackInterval, "that rung is out of reach", kOutOfRange);
  const City city = call.city();
  requireFreeKnight(city, call.form.amount("kid", 1));
  const std::map<int, Amount> troops = call.form.numbered("u");
  require(!troops.empty(), "an attack needs troops", kNoTroops);
  March::requireRoom(city, kLadderFight, troops, call.form.amount("kid", 1));
  for (const auto& [type, count] : troops)
    require(city.troops(type) >= count, "the city lacks those troops", kNoTroops);
  const bool won = powerOf(player, troops) > defenceOf(call.world, targetId, targetRank, int(ladder.size()));
  if (won) std::swap(ladder[std::size_t(targetRank - 1)], ladder[std::size_t(myRank - 1)]);
  own["nextAttack"] = call.now() + kAttackRest;
  if (Player& defender = call.world.player(targetId); defender.isHuman()) {
    Json entry = ladderReport(kLadderFight, player, city, defender);
    entry["marchTypeState"] = won ? 1 : 0;
    Json& body = entry["boxContent"];
    body["winner"] = won ? 1 : 0;
    body["rank"] = targetRank;
    body["rnds"] = 1;
    body["FXId"] = 0;
    body["fght"] = {{"s0", fought(defender.race(), rungTroops(defender))}, {"s1", fought(player.race(), troops)}};
    reports::describeKnight(body, 1, player, &knightOf(city, call.form.amount("kid", 1)));
    reports::describeKnight(body, 0, defender, rungKnight(defender));
    mail::fileReport(call.world, std::move(entry));
  }
  return {{"attackCoolingTime", std::to_string(call.now() + kAttackRest)},
          {"updateMarch", {{"winner", won ? 1 : 0}, {"rank", rankOf(ladder, player.id())}}},
          {"updateSeed", player.updateSeed()}};
}

/// The prize of a season's rung, claimed through the event center.
std::optional<Json> claimLadderWarPrize(Call& call, int eventId) {
  const Season season = seasonAt(call.now());
  if (eventId != season.id) return std::nullopt;
  Player& player = call.player();
  require(call.now() >= season.end, "the ladder war has not ended", kNotInSeason);
  const Json& ladders = call.world.shared("ladderWar");
  const Json& ladder = ladders.is_object() ? at(ladders, std::to_string(season.id)) : ladders;
  const int rank = ladder.is_array() ? rankOf(ladder, player.id()) : 0;
  require(rank > 0, "no rung of this ladder war is yours", kNoRungPrize);
  Json& taken = player.own("ladderWar")["claimed"][std::to_string(season.id)];
  require(integer(taken) == 0, "this rung's prize has been claimed", kRungPrizeClaimed);
  taken = 1;
  Json rewards = Json::array();
  const Json prizes = prizeOf(rank);
  for (const auto& [key, prize] : prizes.items()) {
    player.addItems(integer(prize, "id"), integer(prize, "num"));
    rewards.push_back({{"itemId", prize["id"]}, {"quantity", prize["num"]}});
  }
  return Json{{"reward", rewards}, {"glory", 0}, {"eventId", season.id}, {"prize", 2}};
}

[[maybe_unused]] const bool claimedThroughTheEventCenter = [] {
  eventKinds().push_back({[](Call& call, int eventId, const std::string& type) -> std::optional<Json> {
    return type == "claim" ? claimLadderWarPrize(call, eventId) : std::nullopt;
  }});
  return true;
}();

const Feature ladderWar("ladderWar", [](Feature& feature) {
  feature.endpoint("marchLadderWarFight.php", fight);
  feature.endpoint("ladderPalyerInfo.php", ladderAction);
  feature.endpoint("getLadderWarPlayerInfo.php", playerInfo);
  feature.endpoint("ladderWarScouting.php", scout);
  feature.endpoint("costLadderWarCoolingTimeGem.php", coolDown);
  feature.seed = addLadderWar;
  feature.refresh = addLadderWar;
});

}  // namespace
}  // namespace realm
