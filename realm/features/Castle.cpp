// What a ruler decrees from the castle: the gate, levies and festivals, and the founding and leaving of cities.
#include <algorithm>

#include "realm/Feature.h"
#include "realm/Names.h"
#include "realm/News.h"

namespace realm {
namespace {

constexpr int kPalace = 0;
constexpr int kPlain = 50;
constexpr std::array kFurtherOrders{2, 3, 4, kReedmereOrder, kHollowpeaksOrder};
constexpr Amount kSettlersStores = 5'000;
constexpr int kBadName = 51;

Json switchGate(Call& call) {
  call.city().seed("citystats")["gate"] = std::to_string(call.form.number("state", 0, 1));
  return {{"updateSeed", call.player().updateSeed()}};
}

Json gatesOf(Player& player) {
  Json gates = Json::array();
  for (const City& city : player.cities())
    gates.push_back({{"cityId", city.id()}, {"gateStatus", city.seed("citystats")["gate"]}});
  return gates;
}

Json reportGates(Call& call) { return {{"cityInfo", gatesOf(call.player())}}; }

/// A coin from everybody, at the price of a fifth of the people, who leave.
Json levyGold(Call& call) {
  constexpr Amount kOneIn = 5;
  const City city = call.city();
  const Amount leavers = city.people(People::Population) / kOneIn;
  city.gain({{Gold, leavers * kOneIn}});
  city.setPeople(People::Population, city.people(People::Population) - leavers);
  return {{"updateSeed", call.player().updateSeed()}};
}

/// A feast (2) is paid in food and a chariot race (3) in gold. Either fills the city for a while.
Json holdFestival(Call& call) {
  const City city = call.city();
  const Amount guests = city.people(People::Cap);
  city.spend({{call.form.number("eventid", 2, 3) == 2 ? Food : Gold, guests}});
  city.setPeople(People::Population, guests);
  return {{"updateSeed", call.player().updateSeed()}};
}

bool hasCityOfOrder(Player& player, int order) {
  return std::ranges::any_of(player.cities(), [order](City city) { return city.order() == order; });
}

void checkCharter(Player& player, int order, const Json& rules) {
  require(!rules.is_null() && !hasCityOfOrder(player, order), "there is no room for such a city");
  const Json& release = at(player.seed(), keyOf("cityReleaseTime.city", order));
  require(!release.is_null() && integer(release) <= player.now(), "that city has not been released");
  if (order == kReedmereOrder) {
    player.capital().requireLevels({{keyOf("r1_", kPalace), at(rules, "buildLevel")}});
    return;
  }
  require(hasCityOfOrder(player, order - 1), "the city before it must be founded first");
  require(player.level() >= integer(rules, "buildLevel"), "the player's level is too low");
}

/// Takes the plain from the city that holds it.
Json takePlain(Player& player, Amount tileId) {
  for (const City city : player.cities()) {
    Json& wilds = city.seed("wilderness");
    const Json plain = at(wilds, keyOf("t", tileId));
    if (integer(plain, "tileType") != kPlain) continue;
    wilds.erase(keyOf("t", tileId));
    return plain;
  }
  throw Refusal(Refusal::NotAllowed, "the player holds no such plain");
}

Json buildCity(Call& call) {
  Player& player = call.city().player();
  const int order = call.form.number("cityType");
  const std::string& name = call.form.text("cname");
  requireName(call.form, name, kBadName);
  const Json& rules = at(player.gameData(), keyOf("buildCityReqs.c", order));
  checkCharter(player, order, rules);
  player.takeItems(static_cast<int>(integer(rules, "needItem")));

  const Json plain = takePlain(player, call.form.amount("tid"));
  const City city = player.foundCity(name, static_cast<int>(integer(plain, "xCoord")),
                                     static_cast<int>(integer(plain, "yCoord")), order);
  for (const Resource resource : {Gold, Food, Lumber, Stone, Iron}) city.gain({{resource, kSettlersStores}});
  // The ruler's other devices list the city with their next refresh, and the plain that it took is gone there too.
  keepForOthers(player, call.form.textOr("mobileid"),
                {{"cities", true}, {"wilderness", true}, {"cityParts", {{city.key(), true}}}});
  return {{"cityId", city.id()}};
}

Json abandonCity(Call& call) {
  const City city = call.city();
  require(city.order() != 1, "the first city cannot be left");
  require(city.seed("wilderness").empty() && city.seed("queue_con").empty() && city.seed("queue_tch").empty() &&
              at(city.player().seed(), keyOf("outgoing_marches.c", city.id())).empty(),
          "the city still has business");
  city.player().abandonCity(city.id());
  keepForOthers(city.player(), call.form.textOr("mobileid"), {{"cities", true}});
  return Json::object();
}

const Feature castle("castle", [](Feature& feature) {
  feature.endpoint("gateSwitch.php", switchGate);
  feature.endpoint("cityInfo.php", reportGates);
  feature.endpoint("levyGold.php", levyGold);
  feature.endpoint("coliseumEvent.php", holdFestival);
  feature.endpoint("getCityWilds.php", [](Call& call) { return Json{{"wilderness", call.city().seed("wilderness")}}; });
  feature.endpoint("buildCity.php", buildCity);
  feature.endpoint("abandonCity.php", abandonCity);
  feature.newPlayer = [](Player& player) {
    for (const int order : kFurtherOrders) player.seed()["cityReleaseTime"][keyOf("city", order)] = player.now() - kDay;
  };
  feature.repeated = {"cityReleaseTime"};
  // A gate opened or shut on another device of the ruler's shows so on this one after its next refresh.
  feature.refresh = [](Player& player, Json& answer) { answer["cityInfo"] = gatesOf(player); };
});

}  // namespace
}  // namespace realm
