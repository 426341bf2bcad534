// The ladder war's fights and scouts: a ruler with a defence on the ladder challenges or scouts a rung above his own,
// and both rulers read the report in their mail.
#include <cmath>

#include "realm/Feature.h"
#include "realm/Speech.h"
#include "realm/features/Knights.h"
#include "realm/features/LadderWar.h"
#include "realm/features/Mail.h"
#include "realm/features/March.h"
#include "realm/features/Reports.h"
#include "realm/world/Tile.h"

namespace realm {
namespace {

using namespace ladder;

constexpr int kOutOfRange = 1654, kCoolingDown = 1655;
/// How long the knights rest after an attack on the ladder.
constexpr Time kAttackRest = 5 * 60;
/// What a lord's rung is worth in battle: the higher the rung, the stronger.
constexpr Amount kLordPowerPerRung = 40'000;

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

const Feature ladderWarFights("ladderWarFights", [](Feature& feature) {
  feature.endpoint("marchLadderWarFight.php", fight);
  feature.endpoint("ladderWarScouting.php", scout);
  feature.endpoint("costLadderWarCoolingTimeGem.php", coolDown);
});

}  // namespace
}  // namespace realm
