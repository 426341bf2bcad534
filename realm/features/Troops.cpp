// Training units and building wall defences.
#include "realm/features/Troops.h"
#include "realm/features/AlliancePoints.h"
#include "realm/features/OrderQueue.h"
#include "realm/features/Rankings.h"

namespace realm {
namespace {

enum Building { Barracks = 13, Blacksmith = 15, Workshop = 16, Stable = 17, Wall = 19 };
enum Technology { Tactics = 5, Cranes = 16 };
constexpr Amount kLargestOrder = std::numeric_limits<int>::max();
constexpr int kTacticalCategory = 9;
constexpr int kLastPool = 4;
constexpr std::string_view kUnitPrefix = "unt";

/// Units or defences: where the table describes them, and where a city counts them.
struct Arm {
  const char* rows;
  const char* counts;
  const char* countPrefix;

  const Json& row(City city, int type) const {
    const Json& found = at(city.player().troopTable(), keyOf(rows, type));
    require(!found.is_null(), "no such troop");
    return found;
  }

  Json& count(City city, int type) const { return city.seed(counts)[keyOf(countPrefix, type)]; }

  /// Adds or takes troops, and their might with them.
  void change(City city, int type, Amount amount) const {
    const Json& described = row(city, type);
    if (add(count(city, type), amount) < 0) {
      // The client names a unit that is short, but has no words for a defence.
      if (std::string_view(countPrefix) == kUnitPrefix) throw Refusal::lacking(Refusal::Lack::Troop, type, -amount);
      throw Refusal(Refusal::Lacking, "too few defences");
    }
    city.player().addMight(integer(described, "s.a6") * amount);
  }
};
constexpr Arm kUnits{"unit.u", "units", kUnitPrefix.data()}, kForts{"fort.f", "fortifications", "fort"};

template <const Arm& arm>
void deliver(City city, const Json& order) {
  arm.change(city, order["type"], order["quant"]);
}

/// Trained troops also count on the boards and in the realm's training contests.
void deliverTrained(City city, const Json& order) {
  deliver<kUnits>(city, order);
  tally(city.player(), Tally::TroopsTrained, integer(order, "quant"));
}

/// The game hears of finished defences only with the refresh that it asks for a few seconds after it sees the order
/// end, and it sees that only once it counts again, as when it comes back to the city from a long sign-in. Keeps, for
/// each count that an order has raised since the game last heard, how much and when.
void deliverDefences(City city, const Json& order) {
  deliver<kForts>(city, order);
  Player& player = city.player();
  Json& raised = player.own("defences")["raised"][city.key()][keyOf(kForts.countPrefix, integer(order, "type"))];
  if (!mayNotHaveHeard(player, integer(raised, "at"))) raised = Json::object();
  add(raised["amount"], integer(order, "quant"));
  raised["at"] = player.now();
}

void agreeOnDefences(Player& player, Agreement& agreement) {
  for (const City city : player.cities()) {
    const std::string table = std::string(kForts.counts) + '.' + city.key();
    const Json& raised = at(player.owned("defences"), "raised." + city.key());
    const auto unheard = [&](const std::string& type) {
      const Json& change = at(raised, type);
      return change.is_null() || !mayNotHaveHeard(player, integer(change, "at")) ? 0 : integer(change, "amount");
    };
    const Json& counts = city.seed(kForts.counts);
    if (std::ranges::none_of(counts.items(), [&](const auto& held) { return unheard(held.key()) > 0; })) {
      agreement.same(table);
      continue;
    }
    // Until a refresh has come well after an order ended, the game may still show the count from before it.
    for (const auto& [type, count] : counts.items())
      agreement.expect(table + '.' + type, count, static_cast<double>(unheard(type)));
  }
}

constexpr OrderQueue::Kind kTraining{"training_queue", "t", 12, Barracks, deliverTrained};
constexpr OrderQueue::Kind kFortifying{"fortify_queue", "f", 5, 0, deliverDefences};

/// How many of each other type one troop is made out of.
std::map<int, Amount> ingredientsOf(const Json& row) {
  constexpr std::string_view kPrefix = "r20_";
  std::map<int, Amount> found;
  for (const auto& need : at(row, "r").items())
    if (need.key().starts_with(kPrefix)) found[std::stoi(need.key().substr(kPrefix.size()))] = integer(need.value());
  return found;
}

struct Order {
  City city;
  int type;
  Amount count;
  const Json& row;

  Amount work() const { return count * integer(row, "c.a6"); }
  Json slot() const { return {{"type", type}, {"quant", count}}; }
};

/// Checks everything that an order asks for, and takes its price.
Order payFor(const City& city, const Arm& arm, int type, Amount count) {
  const Order order{city, type, count, arm.row(city, type)};
  require(integer(order.row, "s.a10") == 1, "that troop cannot be made");
  const Json& cities = at(order.row, "city");
  require(std::count(cities.begin(), cities.end(), city.order()) > 0, "that troop is not made in this city");
  city.requireLevels(at(order.row, "r"));
  city.spend(Goods::ofCost(at(order.row, "c")) * order.count);
  city.takeIdlePeople(order.count * integer(order.row, "c.a5"));
  for (const auto& [ingredient, each] : ingredientsOf(order.row)) arm.change(city, ingredient, -each * order.count);
  return order;
}

/// Reads an order, checks everything that it asks for, and takes its price.
Order payForOrder(Call& call, const Arm& arm) {
  require(call.form.numberOr("items", 0) == 0, "no item helps an order here");
  return payFor(call.city(), arm, call.form.number("type"), call.form.amount("quant", 1, kLargestOrder));
}

/// Half of the common resources comes back, and half of the troops that went into the order.
Json cancelOrder(Call& call, const Arm& arm, const OrderQueue::Kind& queue, std::string_view slotField) {
  const City city = call.city("cityId");
  const Json order = OrderQueue(queue, city).cancel(call.form.number(slotField));
  const Json& row = arm.row(city, order["type"]);
  const Amount count = order["quant"];
  Goods refund = Goods::ofCost(at(row, "c")) * count / 2;
  refund[Pearl] = refund[Auralite] = 0;
  city.gain(refund);
  for (const auto& [ingredient, each] : ingredientsOf(row)) arm.change(city, ingredient, each * count / 2);
  return {{"might", call.player().might()}, {"updateSeed", call.player().updateSeed()}};
}

float guardianBonus(City city) {
  return static_cast<float>(integer(city.player().seed(), keyOf("cityBuff.", city.id()) + ".3.percent")) / 100;
}

float tenths(int level) { return static_cast<float>(level) * 0.1f; }

float trainingSpeed(City city, int type) {
  static const std::map<int, int> kCrafts{{7, Stable},    {8, Stable},    {16, Stable},   {9, Workshop},
                                          {10, Workshop}, {11, Workshop}, {12, Workshop}, {15, Workshop}};
  const int craft = city.buildingLevel(kCrafts.contains(type) ? kCrafts.at(type) : Blacksmith);
  const float bonus =
      guardianBonus(city) + 1 + leaderBonus(city, "combatKnightId") + tenths(city.player().researchLevel(Tactics));
  const float alliance = alliancePoints::buffShare(city.player(), "t1") + 1;
  return alliance * (buildingSpeed(city, Barracks, 9) * (skinBonus(city, "Training") + (tenths(craft) + bonus)));
}

Json train(Call& call) {
  const Order order = payForOrder(call, kUnits);
  require((integer(order.row, "tab") == kTacticalCategory) == (order.city.order() == kReedmereOrder),
          "Reedmere trains the tactical troops, and no others");
  const int slot = call.form.number("tid");
  const Time seconds = durationOf(order.work(), trainingSpeed(order.city, order.type));
  Json answer = OrderQueue(kTraining, order.city).enqueue(slot, seconds, order.slot());
  answer["trainingId"] = slot;
  return answer;
}

Json dismiss(Call& call) {
  kUnits.change(call.city(), call.form.number("type"), -call.form.amount("quant", 1));
  return Json::object();
}

Amount poolOf(const Json& row) { return std::min<Amount>(integer(row, "s.a7"), kLastPool); }

/// What is left of a pool of the wall, beside the defences that stand there or are ordered.
Amount roomOnWall(City city, Amount pool) {
  const auto effect = keyOf("b", Wall) + keyOf(".lv", city.buildingLevel(Wall)) + keyOf(".e.e6_", pool);
  auto room = static_cast<Amount>(real(city.player().buildingTable(), effect));
  const auto occupy = [&](int type, Amount count) {
    if (const Json& row = kForts.row(city, type); poolOf(row) == pool) room -= integer(row, "s.a5") * count;
  };
  for (const auto& built : city.seed(kForts.counts).items()) occupy(idOf(built.key()), integer(built.value()));
  for (const Json* order : OrderQueue(kFortifying, city).orders()) occupy(order->at("type"), order->at("quant"));
  return room;
}

Json fortify(Call& call) {
  const Order order = payForOrder(call, kForts);
  const City city = order.city;
  require(order.count * integer(order.row, "s.a5") <= roomOnWall(city, poolOf(order.row)), "the wall is full");
  const float speed =
      guardianBonus(city) + (tenths(call.player().researchLevel(Cranes)) + 1 + leaderBonus(city, "politicsKnightId"));
  const int slot = call.form.number("fid");
  Json answer = OrderQueue(kFortifying, city).enqueue(slot, durationOf(order.work(), speed), order.slot());
  answer["fortifyId"] = slot;
  answer["ticksNeeded"] = answer["timeNeeded"];
  return answer;
}

void garrison(Player& player) {
  constexpr std::pair<int, Amount> kArmy[]{{1, 200}, {2, 800}, {3, 100}, {4, 400}, {5, 150},
                                           {6, 300}, {7, 200}, {8, 50},  {9, 50},  {13, 250}};
  constexpr std::pair<int, Amount> kDefences[]{{52, 300}, {53, 200}, {56, 150}, {57, 80}, {61, 40}};
  constexpr Amount kEmpireScale = 2'000;
  if (player.scenario() == Scenario::Fresh) return;
  for (const City city : player.cities()) {
    const Amount share = city.id() == player.capital().id() ? 1 : 5;
    const Amount scale = player.scenario() == Scenario::Empire ? kEmpireScale : 1;
    for (const auto& [type, count] : kArmy) city.addTroops(type, count * scale / share);
    for (const auto& [type, count] : kDefences) add(kForts.count(city, type), count / share);
  }
}

}  // namespace

/// The client credits nothing that it ordered: it waits for these counts.
void reportUnits(Player& player, Json& answer) {
  for (const City city : player.cities()) {
    Json& counts = answer["updateCityUnits"][keyOf("c", city.id())] = Json::object();
    for (const auto& held : city.seed(kUnits.counts).items()) counts[keyOf("u", idOf(held.key()))] = held.value();
  }
}

/// A save that holds no defences yet reports none, and is left as it was.
void reportDefences(Player& player, Json& answer) {
  const Json& seed = player.seed();
  if (const auto held = seed.find(kForts.counts); held != seed.end()) answer[kForts.counts] = *held;
}

void trainAtOnce(City city, int type, Amount count) {
  payFor(city, kUnits, type, count);
  deliverTrained(city, {{"type", type}, {"quant", count}});
}

namespace {

const SpeedUpKind speedUpTraining(SpeedUpKind::Training,
                                  [](Call& call) { return OrderQueue(kTraining, call.city()).timer(); });
const SpeedUpKind speedUpFortifying(SpeedUpKind::Fortifying,
                                    [](Call& call) { return OrderQueue(kFortifying, call.city()).timer(); });

const Feature troops("troops", [](Feature& feature) {
  feature.endpoint("train.php", train);
  feature.endpoint("dismissUnits.php", dismiss);
  feature.endpoint("fortify.php", fortify);
  feature.endpoint("cancelTraining.php", [](Call& call) { return cancelOrder(call, kUnits, kTraining, "trainingId"); });
  feature.endpoint("cancelFortifications.php",
                   [](Call& call) { return cancelOrder(call, kForts, kFortifying, "frtid"); });
  feature.newCity = [](City city) {
    OrderQueue(kTraining, city).makeSlots();
    OrderQueue(kFortifying, city).makeSlots();
  };
  feature.newPlayer = garrison;
  feature.refresh = reportUnits;
  feature.repeated = {kForts.counts};
  feature.agree = agreeOnDefences;
  OrderQueue::install(feature, kTraining);
  OrderQueue::install(feature, kFortifying);
});

}  // namespace
}  // namespace realm
