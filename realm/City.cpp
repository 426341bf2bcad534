/*
 * Reads and changes one city's state, which lives in the owner's JSON: the seed tables for what
 * the client sees, and the own tables for the rest. A City holds no figures itself, so a change
 * made through one handle shows in the next. Stores count 3600ths of a unit, and spending, gifts
 * and production all pass through stored and store. Production rates come from the features'
 * hooks, and report copies the present ones into the seed.
 */
#include "realm/City.h"

#include <algorithm>

#include "realm/Feature.h"

namespace realm {
namespace {

// These enums are positions in the seed's arrays, so their order is part of the data's layout.
enum CityField { Id, Name, X, Y, Province, Tile, Order };
enum StoreField { Parts, CapParts, BaseRate, UpkeepRate };
enum GoldField { Coins, TaxRate };
enum BuildingField { Type, Level };

constexpr int kMapSide = 800;
constexpr int kProvinceSide = 200;
/// Production ends here whatever the cap, far enough from overflow for any gift to fit on top.
constexpr Amount kFullestStore = 1'000'000'000'000'000 * kHour;

}  // namespace

Goods::Goods(std::initializer_list<std::pair<Resource, Amount>> amounts) : Goods() {
  for (const auto& [resource, amount] : amounts) (*this)[resource] = amount;
}

Goods Goods::ofCost(const Json& cost) {
  Goods goods;
  for (const Resource resource : kResources) goods[resource] = std::max<Amount>(0, integer(cost, keyOf("a", resource)));
  return goods;
}

Goods Goods::operator*(Amount factor) const {
  Goods goods = *this;
  for (Amount& amount : goods) amount = checkedProduct(amount, factor);
  return goods;
}

Goods Goods::operator/(Amount divisor) const {
  Goods goods = *this;
  for (Amount& amount : goods) amount /= divisor;
  return goods;
}

World& City::world() const { return owner_->world(); }

// Hands out a reference into the owner's state, so writing to the result changes the seed, even
// from a const method.
Json& City::seed(const std::string& table) const {
  Json& node = owner_->seed()[table][key()];
  if (node.is_null()) node = Json::object();
  return node;
}

Json& City::own(const std::string& table) const {
  Json& node = owner_->own(table)[key()];
  if (node.is_null()) node = Json::object();
  return node;
}

Json& City::entry() const {
  for (Json& city : owner_->seed()["cities"])
    if (city[Id] == id_) return city;
  throw Refusal::malformed("no such city");
}

std::string City::name() const { return entry()[Name]; }

int City::x() const { return entry()[X]; }

int City::y() const { return entry()[Y]; }

int City::order() const { return entry()[Order]; }

void City::rename(const std::string& name) const { entry()[Name] = name; }

void City::moveTo(int x, int y) const {
  Json& city = entry();
  city[X] = x;
  city[Y] = y;
  // Coordinates start at 1 and provinces run row by row, four to a row: (201, 1) lies in province
  // 2 and (800, 800) in province 16, on tile 640000.
  city[Province] = (y - 1) / kProvinceSide * (kMapSide / kProvinceSide) + (x - 1) / kProvinceSide + 1;
  city[Tile] = (y - 1) * kMapSide + x;
}

// Gold is split over two tables, whole coins in the seed and the remainder in "treasury": 7205
// parts are 2 coins and 5 parts. Both must be read and written together.
Amount City::stored(Resource resource) const {
  if (resource != Gold) return integer(seed("resources")[keyOf("rec", resource)][Parts]);
  return integer(seed("citystats")["gold"][Coins]) * kHour + integer(own("treasury")["parts"]);
}

void City::store(Resource resource, Amount parts) const {
  if (resource != Gold) {
    seed("resources")[keyOf("rec", resource)][Parts] = parts;
    return;
  }
  seed("citystats")["gold"][Coins] = parts / kHour;
  own("treasury")["parts"] = parts % kHour;
}

Amount City::amount(Resource resource) const { return stored(resource) / kHour; }

void City::spend(const Goods& goods) const {
  for (const Resource resource : kResources) {
    // A negative price would pass the check below and add to the store.
    require(goods[resource] >= 0, "a price cannot be negative", Refusal::Malformed);
    // Having this many whole units means the parts taken next cannot exceed the store, so it never
    // drops below zero here.
    if (amount(resource) < goods[resource]) throw Refusal::lacking(Refusal::Lack::Resource, resource, goods[resource]);
    store(resource, stored(resource) - goods[resource] * kHour);
  }
}

void City::gain(const Goods& goods) const {
  for (const Resource resource : kResources)
    store(resource, checkedSum(stored(resource), checkedProduct(goods[resource], kHour)));
}

Production City::production(Time at) const {
  Production figures;
  figures.at = at;
  runHooks(&Feature::production, *this, figures);
  return figures;
}

// The rates at `from` hold for the whole span, so a change of rates within it goes unnoticed. A
// net rate of 30 an hour adds 30 parts each second.
void City::produce(Time from, Time to) const {
  const Production figures = production(from);
  for (const Resource resource : kResources) {
    const Amount before = stored(resource);
    const Amount cap = resource == Gold ? kFullestStore : checkedProduct(figures.cap[resource], kHour);
    // The wider type keeps a high rate over a long span from overflowing before the clamp.
    const __int128 after =
        before + static_cast<__int128>(figures.gross[resource] - figures.upkeep[resource]) * (to - from);
    // A store that gifts took above its cap is not cut back, but grows no further: with a cap of
    // 360000 parts and 400000 in store it stays at 400000, and falls only when upkeep exceeds
    // income.
    store(resource, static_cast<Amount>(std::clamp<__int128>(after, 0, std::max(cap, before))));
  }
}

Json City::report() const {
  const Production figures = production(world().now());
  Json report{{"population", people(People::Population)},
              {"populationCap", people(People::Cap)},
              {"laborPopulation", people(People::Labour)},
              {"happiness", people(People::Happiness)},
              {"extraHappiness", people(People::BaseHappiness)},
              {"happiness_1", people(People::FirstHappinessTerm)},
              {"happiness_2", people(People::SecondHappinessTerm)},
              {"gold", amount(Gold)},
              {"taxRate", taxRate()}};
  // Gold is reported above in whole coins. The loop runs over every slot from Food on, including 5
  // and 6, which kResources leaves out.
  for (int resource = Food; resource < kResourceSlots; ++resource) {
    Json& record = seed("resources")[keyOf("rec", resource)];
    const auto name = keyOf("resource", resource);
    // `record` refers into the seed, so each chained assignment updates the seed and the report
    // with the same figure.
    report[name + "x3600"] = record[Parts] = integer(record[Parts]);
    report[name + "Capx3600"] = record[CapParts] = checkedProduct(figures.cap[resource], kHour);
    report[name + "Productivity"] = record[BaseRate] = figures.base[resource];
    report[name + "Upkeep"] = record[UpkeepRate] = figures.upkeep[resource];
  }
  return report;
}

// The enumerators of People are the indices of the "pop" array, so they must keep their order.
Amount City::people(People figure) const { return integer(seed("citystats")["pop"][static_cast<std::size_t>(figure)]); }

void City::setPeople(People figure, Amount value) const {
  seed("citystats")["pop"][static_cast<std::size_t>(figure)] = value;
}

int City::taxRate() const { return static_cast<int>(integer(seed("citystats")["gold"][TaxRate])); }

void City::setTaxRate(int percent) const { seed("citystats")["gold"][TaxRate] = percent; }

int City::buildingLevel(int type) const {
  Amount highest = 0;
  for (const Json& building : seed("buildings"))
    if (integer(building.at(Type)) == type) highest = std::max(highest, integer(building.at(Level)));
  return static_cast<int>(highest);
}

// Entries at level 0 are not counted.
int City::buildingCount(int type) const {
  const Json& buildings = seed("buildings");
  return static_cast<int>(std::count_if(buildings.begin(), buildings.end(), [type](const Json& building) {
    return integer(building.at(Type)) == type && integer(building.at(Level)) > 0;
  }));
}

void City::requireLevels(const Json& requirements) const {
  for (const auto& requirement : requirements.items()) {
    const std::string& kind = requirement.key();
    const int id = idOf(kind);
    const Amount needed = integer(requirement.value());
    if (kind == "r11") require(owner_->level() >= needed, "the player's level is too low");
    // The underscore keeps "r11", the player's level, from being taken for a building. Kinds that
    // match none of these tests pass unchecked.
    if (kind.starts_with("r1_") && buildingLevel(id) < needed)
      throw Refusal::lacking(Refusal::Lack::Building, id, needed);
    if (kind.starts_with("r2_") && owner_->researchLevel(id) < needed)
      throw Refusal::lacking(Refusal::Lack::Research, id, needed);
  }
}

namespace {

/// Those who left a city since its ruler last heard of its people, kept as {"since", "count"}: a refresh or a new
/// seed tells him how many are left, and the count starts again.
Amount leaversSinceTold(const City& city) {
  const Json& left = at(city.player().owned("peopleLeft"), city.key());
  // The count is valid only for the telling it was stamped with; once lastTold moves on it reads
  // as 0, with no reset needed.
  return integer(left, "since") == city.player().lastTold() ? integer(left, "count") : 0;
}

void setLeavers(const City& city, Amount count) {
  city.own("peopleLeft") = {{"since", city.player().lastTold()}, {"count", count}};
}

}  // namespace

void City::requireIdlePeople(Amount needed) const {
  // The game counts people among its resources, as the fifth.
  constexpr int kPeopleAsResource = 5;
  // With a population of 100, 95 at work and 10 leavers, 15 count as idle. The difference can be
  // negative when more work than live here, and then it uses up some of the leavers; a need of 0
  // still passes.
  if (needed > 0 && people(People::Population) - people(People::Labour) + leaversSinceTold(*this) < needed)
    throw Refusal::lacking(Refusal::Lack::Resource, kPeopleAsResource, needed);
}

void City::takeIdlePeople(Amount recruits) const {
  if (recruits <= 0) return;
  requireIdlePeople(recruits);
  const Amount population = people(People::Population);
  // From those same figures, 12 recruits take 5 from home, leaving a population of 95, and 7 of
  // the leavers, leaving 3. If more work than live here, all come from the leavers. The check
  // above keeps the leavers' count from going below zero.
  const Amount fromHome = std::clamp<Amount>(population - people(People::Labour), 0, recruits);
  setPeople(People::Population, population - fromHome);
  if (fromHome < recruits) setLeavers(*this, leaversSinceTold(*this) - (recruits - fromHome));
}

void City::noteLeavers(Amount leavers) const {
  // Departures add up until the ruler is next told; the first one after that starts from 0.
  if (leavers > 0) setLeavers(*this, leaversSinceTold(*this) + leavers);
}

Amount City::troops(int type) const { return integer(seed("units"), keyOf("unt", type)); }

void City::addTroops(int type, Amount count) const { add(seed("units")[keyOf("unt", type)], count); }

void City::takeTroops(int type, Amount count) const {
  // A negative count would pass the next check and add troops, since addTroops takes either sign.
  require(count >= 0, "a troop count cannot be negative", Refusal::Malformed);
  if (troops(type) < count) throw Refusal::lacking(Refusal::Lack::Troop, type, count);
  addTroops(type, -count);
}

}  // namespace realm
