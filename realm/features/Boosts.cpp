// Boost items, truces and glory. A boost that is running already is extended.
#include "realm/features/Boosts.h"

#include "realm/features/Items.h"
#include "realm/features/Rankings.h"

namespace realm {
namespace {

enum WarStatus { Normal = 1, Truce = 3 };
enum class Use { Production, Attack, Life, FoeAttack, FoeLife, MarchSize, Glory, Castar };

constexpr int kFirstDove = 901, kLastDove = 904;
/// A battle earns a point of glory for each ten of the might that fell on the other side, more under laurels. The
/// attacker earns it from his first five battles of the day against each ruler and his first twenty against places
/// that nobody holds, such as raider camps; a defender earns at most 500 a day for holding out.
constexpr Amount kMightPerGlory = 10;
constexpr Amount kGloryBattlesPerRuler = 5, kGloryBattlesUnheld = 20, kDefenceGloryPerDay = 500;
/// The client counts percents in 32 bits.
constexpr Amount kMostLastingPercent = 1'000'000;

/// A run of items that share one entry of the seed: its end, or the percent of a boost without an end.
struct Boost {
  int first, last;
  Use use;
  const char* path;
};
constexpr Boost kBoosts[] = {{101, 103, Use::Production, "bonus.bC1000.bT1001"},
                             {111, 113, Use::Production, "bonus.bC1100.bT1101"},
                             {121, 123, Use::Production, "bonus.bC1200.bT1201"},
                             {131, 133, Use::Production, "bonus.bC1300.bT1301"},
                             {141, 143, Use::Production, "bonus.bC1400.bT1401"},
                             {261, 262, Use::Attack, "bonus.bC2600.bT2601"},
                             {263, 264, Use::Attack, "playerEffects.atkExpirePer50"},
                             {281, 281, Use::Attack, "playerEffects.atkStackUpExpire"},
                             {282, 282, Use::Attack, "playerEffects.atkStackUpExpirePer200"},
                             {291, 291, Use::Attack, "playerEffects.atkStackUpPercent"},
                             {271, 272, Use::Life, "bonus.bC2700.bT2701"},
                             {273, 274, Use::Life, "playerEffects.defExpirePer50"},
                             {301, 301, Use::Life, "playerEffects.defStackUpExpire"},
                             {302, 302, Use::Life, "playerEffects.defStackUpExpirePer200"},
                             {311, 311, Use::Life, "playerEffects.defStackUpPercent"},
                             {268, 269, Use::FoeAttack, "playerEffects.deatkExpirePer50"},
                             {283, 283, Use::FoeAttack, "playerEffects.deatkStackUpExpirePer100"},
                             {284, 284, Use::FoeAttack, "playerEffects.deatkStackUpExpirePer200"},
                             {292, 292, Use::FoeAttack, "playerEffects.deatkStackUpPercent"},
                             {278, 279, Use::FoeLife, "playerEffects.dedefExpirePer50"},
                             {303, 303, Use::FoeLife, "playerEffects.dedefStackUpExpirePer100"},
                             {304, 304, Use::FoeLife, "playerEffects.dedefStackUpExpirePer200"},
                             {312, 312, Use::FoeLife, "playerEffects.dedefStackUpPercent"},
                             {2011, 2013, Use::MarchSize, "bonus.bC4000.bT4001"},
                             {2014, 2016, Use::MarchSize, "bonus.bC4000.bT4002"},
                             {2017, 2019, Use::MarchSize, "bonus.bC4000.bT4003"},
                             {2025, 2027, Use::MarchSize, "bonus.bC4000.bT4004"},
                             {2028, 2030, Use::MarchSize, "bonus.bC4000.bT4005"},
                             {2031, 2033, Use::MarchSize, "bonus.bC4000.bT4006"},
                             {1511, 1515, Use::Glory, "bonus.bC3200.bT3201"},
                             {1521, 1525, Use::Glory, "bonus.bC3200.bT3202"},
                             {951, 954, Use::Castar, "castar.protectTime"}};

Time extended(Time end, Time now, const Json& rule, Amount count) {
  return checkedSum(std::max(end, now), checkedProduct(integer(rule, "seconds"), count));
}

/// Uses the request's items, if they are of one of those uses, and returns the new value of their entry.
Amount apply(Call& call, std::initializer_list<Use> uses) {
  const int itemId = call.form.number("iid");
  const auto boost =
      std::ranges::find_if(kBoosts, [=](const Boost& run) { return run.first <= itemId && itemId <= run.last; });
  require(boost != std::end(kBoosts) && std::ranges::count(uses, boost->use), "that item is no such boost");

  Player& player = call.player();
  const Amount count = call.form.amount("amount", 1, items::kMostAtOnce);
  const Json& rule = items::ruleOf(player, itemId);
  player.takeItems(itemId, count);
  Json& entry = make(player.seed(), boost->path);
  if (rule.contains("seconds")) return entry = extended(integer(entry), call.now(), rule, count);
  require(add(entry, integer(rule, "percent") * count) <= kMostLastingPercent, "that boost can grow no further");
  return entry;
}

Json boostProduction(Call& call) {
  const Time end = apply(call, {Use::Production});
  call.player().recalculateAt(end);
  return {{"expire", end}, {"updateSeed", call.player().updateSeed()}};
}

Json boostCombat(Call& call) {
  return {{"expire", apply(call, {Use::Attack, Use::Life, Use::FoeAttack, Use::FoeLife, Use::MarchSize, Use::Glory,
                                  Use::Castar})}};
}

Json boostPlayer(Call& call) {
  apply(call, {Use::FoeAttack, Use::FoeLife});
  return {{"playerEffects", call.player().seed()["playerEffects"]}};
}

Time protectionEnd(Player& player) {
  return std::max(integer(player.seed(), "player.truceExpireUnixTime"),
                  integer(player.seed(), "player.beginnerProtectionExpireUnixTime"));
}

void setWarStatus(Player& player, WarStatus status, Time truceEnd) {
  Json& profile = player.seed()["player"];
  profile.update({{"warStatus", status}, {"truceExpireUnixTime", truceEnd}, {"beginnerProtectionExpireUnixTime", 0}});
  for (const char* key : {"warStatus", "truceExpireUnixTime", "allianceId", "officerType"})
    player.news()["player"][key] = profile[key];
}

/// What is left of a beginner's protection becomes part of the truce.
Json callTruce(Call& call) {
  Player& player = call.player();
  const int itemId = call.form.number("iid");
  require(itemId >= kFirstDove && itemId <= kLastDove, "that item is no dove");
  const Time end = extended(protectionEnd(player), call.now(), items::consume(player, itemId, 1, "seconds"), 1);
  setWarStatus(player, Truce, end);
  return {{"truceExpireUnixTime", end}};
}

void endProtection(Player& player, Time /*from*/, Time to) {
  if (const Time end = protectionEnd(player); end > 0 && end <= to) setWarStatus(player, Normal, 0);
}

Amount percentFromItems(Player& player, Use use) {
  Amount percent = 0;
  for (const Boost& boost : kBoosts) {
    const Amount entry = boost.use == use ? integer(player.seed(), boost.path) : 0;
    if (entry == 0) continue;
    const Json& rule = items::ruleOf(player, boost.first);
    if (!rule.contains("seconds"))
      percent += entry;
    else if (entry > player.now())
      percent += integer(rule, "percent");
  }
  return percent;
}

void startPlayer(Player& player) {
  if (!player.isHuman()) return;
  for (const Boost& boost : kBoosts) make(player.seed(), boost.path) = 0;
  if (player.scenario() == Scenario::Empire)
    player.seed()["gloryBuffs"] = {{{"buffId", 1}, {"type", Edge::Life}, {"value", 5}, {"isTemp", 1}, {"endTime", 0}}};
}

void agree(Player& player, Agreement& agreement) {
  for (const Boost& boost : kBoosts) agreement.same(boost.path);
  if (integer(player.seed(), "player.warStatus") != Truce) return;
  agreement.same("player.warStatus");
  agreement.same("player.truceExpireUnixTime");
}

const Feature boosts("boosts", [](Feature& feature) {
  feature.endpoint("boostProduction.php", boostProduction);
  feature.endpoint("boostCombat.php", boostCombat);
  feature.endpoint("boostPlayer.php", boostPlayer);
  feature.endpoint("doveOut.php", callTruce);
  feature.newPlayer = startPlayer;
  feature.settle = endProtection;
  feature.repeated = {"playerEffects", "gloryBuffs", "gloryValue", "buffEvent"};
  feature.agree = agree;
});

}  // namespace

double boostShare(Player& player, Edge edge) {
  constexpr std::array kUses{Use::Attack, Use::Life, Use::FoeAttack, Use::FoeLife};
  Amount percent = percentFromItems(player, kUses.at(static_cast<std::size_t>(edge) - 1));
  for (const Json& buff : at(player.seed(), "gloryBuffs")) {
    const bool runs = integer(buff, "isTemp") == 1 || integer(buff, "endTime") > player.now();
    if (runs && integer(buff, "type") == static_cast<int>(edge)) percent += integer(buff, "value");
  }
  return static_cast<double>(percent) / 100;
}

namespace {

/// Glory for the might that fell, and the part of it that laurels and a flash of glory added.
std::pair<Amount, Amount> gloryFor(Player& player, Amount fallenMight) {
  const Json& event = at(player.seed(), "buffEvent.flashOfGlory");
  Amount percent = 100 + percentFromItems(player, Use::Glory);
  if (integer(event, "timeExpire") > player.now()) percent += integer(event, "percent");
  const Amount base = fallenMight / kMightPerGlory;
  const Amount glory = checkedProduct(base, percent) / 100;
  return {glory, glory - base};
}

/// What a ruler has won in glory today, begun afresh at each day's start by the realm's clock.
Json& gloryToday(Player& player) {
  Json& today = player.own("gloryToday");
  const Amount day = player.now() / kDay;
  if (!today.is_object() || integer(today, "day") != day) today = {{"day", day}, {"defence", 0}, {"battles", {}}};
  return today;
}

void win(Player& player, Amount glory) {
  add(player.seed()["gloryValue"], glory);
  tally(player, Tally::Glory, glory);
}

}  // namespace

Json earnDefenceGlory(Player& defender, Amount attackerFallen) {
  // The might of the attackers that fell at his gates, up to the day's limit for defence.
  Json& today = gloryToday(defender);
  const Amount before = integer(today, "defence");
  auto [earned, bonus] = gloryFor(defender, attackerFallen);
  const Amount allowed = std::clamp<Amount>(kDefenceGloryPerDay - before, 0, earned);
  bonus = earned > 0 ? bonus * allowed / earned : 0;
  win(defender, allowed);
  Json result{{"defenseGlory", allowed},
              {"defenseGloryTotal", add(today["defence"], allowed)},
              {"defenseLimit", kDefenceGloryPerDay}};
  if (bonus > 0) result["defenseExGlory"] = bonus;
  return result;
}

Json earnGlory(Player& attacker, Player* defender, Amount defenderFallen, Amount attackerFallen) {
  Json result = Json::object();
  // The attacker: a day's battles against each ruler, and against the places that nobody holds, earn glory up to
  // their limit; those after it are counted and earn none.
  Json& battles = gloryToday(attacker)["battles"];
  const std::string foe = keyOf("p", defender ? defender->id() : 0);
  const Amount times = add(battles[foe], 1), limit = defender ? kGloryBattlesPerRuler : kGloryBattlesUnheld;
  auto [glory, extra] = times <= limit ? gloryFor(attacker, defenderFallen) : std::pair<Amount, Amount>{0, 0};
  win(attacker, glory);
  result.update({{"glory", glory}, {"times", times}, {"limit", limit}});
  if (extra > 0) result["exGlory"] = extra;
  if (defender) result.update(earnDefenceGlory(*defender, attackerFallen));
  return result;
}

}  // namespace realm
