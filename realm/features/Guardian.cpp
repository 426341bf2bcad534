// The guardian of each city, whose buffs are raised with crests. Only the buffs that have been raised are stored.
#include "realm/features/Boosts.h"

namespace realm {
namespace {

/// What each buff does, by its type: its "edge", and the "arm" or "unit" that it is limited to.
const Json& targetsOf(Player& player) { return at(player.gameData(), "cityGuardian.targets"); }

// Looks up by a dotted path: type 3 at level 2 reads "cityGuardian.buffTypeList.3.2". A level the
// table lacks gives null, which exchange refuses.
const Json& levelRule(Player& player, int type, Amount level) {
  return at(player.gameData(), keyOf("cityGuardian.buffTypeList.", type) + keyOf(".", level));
}

// The path by which buffs are read. exchange writes to the same place through three subscripts, so
// the two must change together.
std::string pathOf(City city, int type) { return keyOf("cityBuff.", city.id()) + keyOf(".", type); }

// "lelvel" is the spelling of the stored key and of the answer's; buffsOf, exchange and agree use
// it too.
Amount levelOf(City city, int type) { return integer(at(city.player().seed(), pathOf(city, type)), "lelvel"); }

/// Legendary troops are sworn in Hollowpeaks, which has no buffs for tactical ones.
bool isOffered(City city, const Json& target) {
  // An unknown type arrives here as null, contains no key and is no object, so it is refused.
  if (!target.contains("legendary")) return target.is_object();
  return (integer(target, "legendary") == 1) == (city.order() == kHollowpeaksOrder);
}

// Judges by the first entry of the formula, which maps an item's id to the amount needed. Past the
// last level there is no formula, and the empty test keeps begin() and front() from being reached.
bool canAfford(Player& player, const Json& level) {
  const Json& formula = at(level, "formula");
  return !formula.empty() && player.items(std::stoi(formula.begin().key())) >= integer(formula.front());
}

// Lists each buff that a city offers, raised or not, since the stored ones alone would hide those
// still to be bought.
Json buffsOf(Player& player) {
  Json cities = Json::object();
  for (const City city : player.cities()) {
    Json& buffs = cities[std::to_string(city.id())];
    for (const auto& target : targetsOf(player).items()) {
      if (!isOffered(city, target.value())) continue;
      const int type = std::stoi(target.key());
      // The stored entry gives the present level, while "levelup" asks about the next: with level
      // 2 stored, the price tested is that of level 3.
      const Json& stored = at(player.seed(), pathOf(city, type));
      const Amount level = integer(stored, "lelvel");
      buffs[target.key()] = {{"type", type},
                             {"lelvel", level},
                             {"percent", integer(stored, "percent")},
                             {"levelup", canAfford(player, levelRule(player, type, level + 1))}};
    }
  }
  return cities;
}

Json exchange(Call& call) {
  Player& player = call.player();
  const City city = call.city("cityId");
  const int type = call.form.number("buffType"), level = call.form.number("buffLevel");
  require(isOffered(city, at(targetsOf(player), std::to_string(type))), "this guardian has no such buff");
  const Json& rule = levelRule(player, type, level);
  // With level 2 stored, 3 alone is accepted. The same request sent twice therefore pays once,
  // because the second would have to ask for 4.
  require(level == levelOf(city, type) + 1 && !rule.is_null(), "that is not the buff's next level");
  for (const auto& cost : rule.at("formula").items()) player.takeItems(std::stoi(cost.key()), integer(cost.value()));
  // The percentage is copied from the rule, so guardianShare can add up stored figures without
  // finding each level's rule again.
  player.seed()["cityBuff"][std::to_string(city.id())][std::to_string(type)] = {{"lelvel", level},
                                                                                {"percent", rule.at("buffPercent")}};
  return Json::object();
}

void agree(Player& player, Agreement& agreement) {
  for (const City city : player.cities())
    for (const auto& target : targetsOf(player).items())
      for (const char* figure : {".lelvel", ".percent"}) agreement.same(pathOf(city, std::stoi(target.key())) + figure);
}

const Feature guardian("guardian", [](Feature& feature) {
  feature.endpoint("cityBuff.php", "action", "exchange", exchange);
  feature.seed = feature.refresh = [](Player& player, Json& answer) { answer["cityBuff"] = buffsOf(player); };
  feature.agree = agree;
});

}  // namespace

// Adds up the raised buffs of one city that match the edge and the troop, and returns a fraction:
// buffs of 15 and 10 percent give 0.25.
double guardianShare(City city, Edge edge, int troopType, int arm) {
  Amount percent = 0;
  for (const auto& buff : at(city.player().seed(), keyOf("cityBuff.", city.id())).items()) {
    const Json& target = at(targetsOf(city.player()), buff.key());
    // A target without a limit suits every troop. Troop type 0 never meets an arm limit, even when
    // the arm given is the right one.
    const bool isForArm = !target.contains("arm") || (troopType != 0 && integer(target, "arm") == arm);
    const bool isForUnit = !target.contains("unit") || integer(target, "unit") == troopType;
    if (integer(target, "edge") == static_cast<int>(edge) && isForArm && isForUnit)
      percent += integer(buff.value(), "percent");
  }
  return static_cast<double>(percent) / 100;
}

}  // namespace realm
