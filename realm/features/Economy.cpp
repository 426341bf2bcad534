// What cities produce and eat, how many people live in them and how content they are, and the tax they pay.
#include <algorithm>
#include <cmath>

#include "realm/Feature.h"
#include "realm/features/Buildings.h"

namespace realm {
namespace {

enum Effect { Dwellings = 2, Labour = 13, Capacity = 14, Happiness = 16 };

/// Where a resource comes from, and what raises its yield.
struct Source {
  Resource resource;
  int effect;
  int technology;
  std::array<int, 2> wilds;
  int giftedRace;
};
constexpr int kNone = -1;
constexpr Source kSources[] = {{Food, 9, 1, {10, 11}, kNone},          {Lumber, 10, 2, {20, kNone}, 2},
                               {Stone, 11, 3, {30, kNone}, 1},         {Iron, 12, 4, {40, kNone}, kNone},
                               {Pearl, 18, 18, {kNone, kNone}, kNone}, {Auralite, 21, 19, {kNone, kNone}, kNone}};

// Bonuses, in percent.
constexpr Amount kBoostBonus = 25, kResearchBonus = 10, kWildBonus = 5, kRaceBonus = 10;

/// Even a bare city has a few people, gardens and sheds, so that no ruler is ever stuck.
constexpr Amount kTownsfolk = 500, kBareYield = 100, kBareCapacity = 10'000;
constexpr Amount kFullHappiness = 100;

using buildings::effectRows;
using buildings::totalEffect;
using Effects = std::vector<buildings::EffectRow>;

/// Each field stores what it yields.
Amount capacityFor(const Effects& effects, const Source& source) {
  Amount total = kBareCapacity;
  for (const auto& row : effects)
    if (row.total(source.effect) > 0) total += row.total(Capacity);
  return total;
}

bool isBoosted(Player& player, Resource resource, Time when) {
  return integer(player.seed(), keyOf("bonus.bC1", resource) + keyOf("00.bT1", resource) + "01") > when;
}

Amount bonusPercent(City city, const Source& source, Time when) {
  Player& player = city.player();
  Amount percent = kResearchBonus * player.researchLevel(source.technology);
  if (isBoosted(player, source.resource, when)) percent += kBoostBonus;
  if (player.race() == source.giftedRace) percent += kRaceBonus;
  for (const Json& wild : city.seed("wilderness"))
    if (std::ranges::count(source.wilds, integer(wild, "tileType"))) percent += kWildBonus * integer(wild, "tileLevel");
  const Amount quartermaster = integer(city.seed("leaders"), "resourcefulnessKnightId");
  percent += integer(city.seed("knights"), keyOf("knt", quartermaster) + ".knightLevel");
  return percent + integer(player.seed(), keyOf("cityBuff.", city.id()) + ".4.percent");
}

Amount foodForTroops(City city) {
  Amount total = 0;
  for (const auto& troops : city.seed("units").items()) {
    const Amount ration = integer(city.player().troopTable(), keyOf("unit.u", idOf(troops.key())) + ".s.a4");
    total = checkedSum(total, checkedProduct(ration, integer(troops.value())));
  }
  return total;
}

/// Brings all figures but the population itself into line with the buildings and the tax.
void takeCensus(City city, const Effects& effects) {
  const Amount afterTax = kFullHappiness - city.taxRate();
  const Amount comforts = std::min(totalEffect(effects, Happiness), kFullHappiness - afterTax);
  city.setPeople(People::Cap, kTownsfolk + totalEffect(effects, Dwellings));
  city.setPeople(People::Labour, totalEffect(effects, Labour));
  city.setPeople(People::BaseHappiness, kFullHappiness);
  city.setPeople(People::FirstHappinessTerm, afterTax);
  city.setPeople(People::SecondHappinessTerm, comforts);
  city.setPeople(People::Happiness, afterTax + comforts);
}

/// The share of the dwellings that people are happy to fill.
Amount settledPopulation(City city) {
  return city.people(People::Cap) * city.people(People::Happiness) / kFullHappiness;
}

void addProduction(City city, Production& figures) {
  const Effects effects = effectRows(city);
  takeCensus(city, effects);
  const Amount population = city.people(People::Population);
  const bool isStaffed = population >= city.people(People::Labour);
  for (const Source& source : kSources) {
    const Resource resource = source.resource;
    figures.base[resource] += totalEffect(effects, source.effect) + (resource <= Iron ? kBareYield : 0);
    figures.cap[resource] += capacityFor(effects, source);
    const auto percent = static_cast<double>(100 + bonusPercent(city, source, figures.at));
    if (isStaffed) figures.gross[resource] += std::llrint(static_cast<double>(figures.base[resource]) * percent / 100);
  }
  figures.upkeep[Food] += foodForTroops(city);
  const Amount tax = population * city.taxRate();
  figures.base[Gold] += tax / 100;
  figures.gross[Gold] += tax * (isBoosted(city.player(), Gold, figures.at) ? 2 : 1) / 100;
}

/// In an hour, as many people can come or go as the city has room for.
void migrate(Player& player, Time from, Time to) {
  for (const City city : player.cities()) {
    takeCensus(city, effectRows(city));
    const Amount perHour = city.people(People::Cap);
    // Counted on the clock's own grid, so that many short spans move as many people as one long one.
    const Amount movers = perHour * to / kHour - perHour * from / kHour;
    const Amount population = city.people(People::Population);
    const Amount settled = std::clamp(settledPopulation(city), population - movers, population + movers);
    city.noteLeavers(population - settled);
    city.setPeople(People::Population, settled);
  }
}

void populate(City city) {
  takeCensus(city, effectRows(city));
  city.setPeople(People::Population, settledPopulation(city));
}

Json changeTax(Call& call) {
  call.city().setTaxRate(call.form.number("rate", 0, 100));
  return {{"updateSeed", call.player().updateSeed()}};
}

void agree(Player& player, Agreement& agreement) {
  for (const City city : player.cities()) {
    agreement.same("citystats." + city.key() + ".gold.a1");
    agreement.same("citystats." + city.key() + ".gate");
  }
}

const Feature economy("economy", [](Feature& feature) {
  feature.endpoint("changeTax.php", changeTax);
  feature.after = {"buildings"};
  feature.newCity = populate;
  feature.production = addProduction;
  feature.settle = migrate;
  feature.agree = agree;
  feature.newPlayer = [](Player& player) { std::ranges::for_each(player.cities(), populate); };
});

}  // namespace
}  // namespace realm
