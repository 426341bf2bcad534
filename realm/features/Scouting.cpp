// Scouts: at three seconds a tile, or at once for gems. A city may send a rider while its scout is still out; the
// seed tells the one that left first until he is back, as the game's queue keeps it, and then the next still out.
#include "realm/features/Mail.h"
#include "realm/features/March.h"
#include "realm/features/Reports.h"
#include "realm/features/SpeedUps.h"

namespace realm {
namespace {

constexpr int kScouting = 6;
constexpr int kProtected = 208;
constexpr char kArrival[] = "scoutArrives";

/// The riders that a city has out, in the order in which they left; each with his number, his event and his record
/// as the seed tells it.
Json& ridersOf(City city) {
  Json& riders = city.own("scouting")["riders"];
  if (!riders.is_array()) riders = Json::array();
  return riders;
}

/// The seed tells the first of the city's riders who are still out, and the speed-up moves his return.
void showFirstRider(City city) {
  const Json& riders = ridersOf(city);
  if (riders.empty()) {
    city.player().seed()["scouting"].erase(city.key());
    city.own("scouting").erase("event");
    return;
  }
  const Json& first = riders.front();
  city.seed("scouting") = {{"xCoord", first["xCoord"]},
                           {"yCoord", first["yCoord"]},
                           {"scoutingUnixtime", first["scoutingUnixtime"]},
                           {"scoutingDuration", first["scoutingDuration"]}};
  city.own("scouting")["event"] = first["event"];
}

/// A rider is back: he leaves the city's list, and when he was the one that the seed told, the next one takes his
/// place. A return arranged before riders were numbered is of the one that the seed told, who is on no list.
void riderBack(City city, const Json& event) {
  if (!event.contains("rider")) return showFirstRider(city);
  Json& riders = ridersOf(city);
  const Amount number = integer(event, "rider");
  const bool wasShown = !riders.empty() && integer(riders.front(), "rider") == number;
  for (auto rider = riders.begin(); rider != riders.end(); ++rider)
    if (integer(*rider, "rider") == number) {
      riders.erase(rider);
      break;
    }
  if (wasShown || riders.empty()) showFirstRider(city);
}

Amount instantPrice(Player& player, Time seconds) {
  constexpr Amount kSurcharge = 5;
  return atRate(gemPrice(player, seconds, 0, {}) + kSurcharge, shopRate(player, "buy_speedup_rate_scout"));
}

/// What a scout sees of a city: its troops, walls, people, buildings, stores and research.
void describeCity(Json& body, City target) {
  Player& ruler = target.player();
  const std::string race = keyOf("r", ruler.race());
  Json units = Json::object(), walls = Json::object();
  for (const auto& [key, count] : target.seed("units").items()) units[keyOf("u", idOf(key))] = integer(count);
  for (const auto& [key, count] : target.seed("fortifications").items()) walls[keyOf("t", idOf(key))] = integer(count);
  body["unts"] = {{race, units}};
  body["frt"] = {{race, walls}};
  body["pop"] = target.people(People::Population);
  body["hap"] = target.people(People::Happiness);
  body["gld"] = target.amount(Gold);
  Json resources = Json::object();
  for (const Resource resource : kResources) resources[keyOf("r", resource)] = target.amount(resource);
  body["rsc"] = resources;
  Json buildings = Json::object();
  for (const auto& [slot, building] : target.seed("buildings").items()) {
    Json& levels = buildings[keyOf("b", integer(building[0]))];
    if (!levels.is_object()) levels = Json::object();
    levels[keyOf("a", Amount(levels.size()))] = integer(building[1]);
  }
  body["blds"] = buildings;
  Json research = Json::object();
  for (const auto& [key, level] : ruler.seed()["tech"].items()) research[keyOf("t", idOf(key))] = integer(level);
  body["tch"] = research;
  // The ruler's castar, beside the stores: what a thief could take, and whether a seal now keeps it.
  const Json& castar = ruler.seed()["castar"];
  body["castarResult"] = {{"scoutCastar", integer(castar, "castarValue")},
                          {"scoutMaxCastar", integer(castar, "cap")},
                          {"isCastarPro", integer(castar, "protectTime") > ruler.now()}};
}

Json scout(Call& call) {
  constexpr Time kShortest = 30, kPerTile = 3;
  const City city = call.city();
  Player& player = call.player();
  const Tile target = tileAt(call.world, {call.form.number("txcoord"), call.form.number("tycoord")});
  if (player.researchLevel(kScouting) == 0) throw Refusal::lacking(Refusal::Lack::Research, kScouting, 1);
  require(target.kind != TileKind::Bog && target.ownerId != player.id(), "there is nothing to learn there");
  require(target.ownerId == 0 || !isProtected(call.world.player(target.ownerId)), "the ruler is protected", kProtected);

  const bool instant = call.form.flag("instant");
  const Time ride = std::max(kShortest, static_cast<Time>(std::ceil(kPerTile * Spot::of(city).distanceTo(target))));
  const Time duration = instant ? 0 : ride, end = call.now() + duration;
  Json answer{{"scoutingXCoord", target.x},
              {"scoutingYCoord", target.y},
              {"scoutingUnixtime", end},
              {"scoutingDuration", duration}};
  if (instant) {
    const Amount price = instantPrice(player, ride);
    require(call.form.amount("gems") == price, "that is not the price of the scout");
    answer["isWorldGem"] = player.spendGems(price);
    reports::fileScoutReport(city, target, true);
    return answer;
  }
  const Amount number = add(city.own("scouting")["sent"], 1);
  const Amount event =
      player.schedule(end, kArrival, {{"city", city.id()}, {"x", target.x}, {"y", target.y}, {"rider", number}});
  ridersOf(city).push_back({{"rider", number},
                            {"event", event},
                            {"xCoord", target.x},
                            {"yCoord", target.y},
                            {"scoutingUnixtime", end},
                            {"scoutingDuration", duration}});
  if (city.seed("scouting").empty()) showFirstRider(city);
  return answer;
}

const SpeedUpKind scoutSpeedUp(SpeedUpKind::Scout, [](Call& call) {
  const City city = call.city();
  require(!city.seed("scouting").empty(), "no scout is out");
  return Timer{integer(city.seed("scouting"), "scoutingUnixtime"), [city](Time end) {
                 city.seed("scouting")["scoutingUnixtime"] = end;
                 city.world().reschedule(integer(city.own("scouting"), "event"), end);
               }};
});

const Feature scouting("scouting", [](Feature& feature) {
  feature.endpoint("scouting.php", scout);
  feature.event(kArrival, [](Player& player, const Json& event) {
    const City city = player.city(int(integer(event, "city")));
    riderBack(city, event);
    if (event.contains("x"))
      reports::fileScoutReport(city, tileAt(player.world(), {int(integer(event, "x")), int(integer(event, "y"))}),
                               false);
  });
  feature.repeated = {"scouting"};
});

}  // namespace

/// The scout's report, for the scout's ruler and, when he scouted a city, for the ruler he watched.
void reports::fileScoutReport(City home, const Tile& target, bool instant) {
  World& world = home.world();
  Player& player = home.player();
  const auto holder = occupantOf(world, target);
  Json body = {{"success", true}, {"reportType", 0}, {"score", 1}, {"instant", instant ? 1 : 0}};
  if (holder) {
    const Time hidden = integer(holder->player().seed()["antiscouting"], holder->key());
    if (hidden > world.now()) {
      body["success"] = false;
      body["score"] = 0;
    } else {
      describeCity(body, *holder);
    }
  } else {
    Json natives = Json::object();
    for (const auto [type, count] : nativesOf(world, target)) natives[keyOf("u", type)] = count;
    body["unts"] = {{"r0", natives}};
  }
  // A mine's report names the cavern by its kind, as its pop-up on the map does.
  if (target.mineCategory != 0) body["tileCate"] = target.mineCategory;
  mail::fileReport(world, {{"marchType", 3},
                           {"marchTypeState", 0},
                           {"side1PlayerId", player.id()},
                           {"side1CityId", home.id()},
                           {"side1XCoord", home.x()},
                           {"side1YCoord", home.y()},
                           {"side0PlayerId", holder ? holder->player().id() : 0},
                           {"side0CityId", holder ? holder->id() : 0},
                           {"side0TileType", static_cast<int>(target.kind)},
                           {"side0TileLevel", target.level},
                           {"side0XCoord", target.x},
                           {"side0YCoord", target.y},
                           {"might", 0},
                           {"boxContent", body}});
}

}  // namespace realm
