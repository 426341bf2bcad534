// Scouts: one at a time from each city, at three seconds a tile, or at once for gems.
#include "realm/features/March.h"
#include "realm/features/SpeedUps.h"

namespace realm {
namespace {

constexpr int kScouting = 6;
constexpr int kProtected = 208, kScoutIsOut = 9172;
constexpr char kArrival[] = "scoutArrives";

Amount instantPrice(Player& player, Time seconds) {
  constexpr Amount kSurcharge = 5, kWhole = 10'000;
  const double rate = real(player.seed(), "shop_params.buy_speedup_rate_scout");
  const Amount parts = rate > 0 ? std::llround(rate * kWhole) : kWhole;
  return ((gemPrice(player, seconds, 0, {}) + kSurcharge) * parts + kWhole - 1) / kWhole;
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
    return answer;
  }
  require(city.seed("scouting").empty(), "the city's scout is out", kScoutIsOut);
  city.seed("scouting") = {
      {"xCoord", target.x}, {"yCoord", target.y}, {"scoutingUnixtime", end}, {"scoutingDuration", duration}};
  city.own("scouting")["event"] = player.schedule(end, kArrival, {{"city", city.id()}});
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
    player.seed()["scouting"].erase(keyOf("city", integer(event, "city")));
  });
  feature.repeated = {"scouting"};
});

}  // namespace
}  // namespace realm
