// Moves a city to a free plain: one that its ruler names, or any in a province.
#include "realm/News.h"
#include "realm/features/March.h"

namespace realm {
namespace {

// These are also the item numbers: the request names one, and relocate() takes that item as the
// price.
enum Portal { Newcomers = 910, Wanderers = 911, Pathfinders = 912 };
constexpr int kNotFree = 9174, kMarchesOut = 9175, kOutgrown = 9176;

Spot namedPlain(Call& call) {
  const Tile tile = tileAt(call.world, {call.form.number("xcoord"), call.form.number("ycoord")});
  require(tile.isFreePlain(), "that is no free plain", kNotFree);
  return tile;
}

Spot plainInProvince(Call& call) {
  constexpr int kReach = 20;
  // Provinces count from 1 in the request, row by row. Number 1 becomes index 0, the first strip
  // both across and down.
  const int index = call.form.number("pid", 1, Spot::kProvincesPerRow * Spot::kProvincesPerRow) - 1;
  const auto within = [&call](int strip) {
    // Keeps the starting point at least the search's reach inside the province: the lowest draw is
    // 21, and 21 - 20 = 1 is still within the strip.
    return strip * Spot::kProvinceSide + static_cast<int>(call.world.random(1 + kReach, Spot::kProvinceSide - kReach));
  };
  const auto plain = freePlainNear(
      call.world, {within(index % Spot::kProvincesPerRow), within(index / Spot::kProvincesPerRow)}, kReach);
  require(plain.has_value(), "the province is full", kNotFree);
  return *plain;
}

Json relocate(Call& call) {
  Player& player = call.player();
  const City city = call.city();
  // The range admits just the three portals.
  const int portal = call.form.number("iid", Newcomers, Pathfinders);
  require(portal != Newcomers || player.level() <= integer(player.seed(), "freeTeleportLv"), "no newcomer", kOutgrown);
  for (const March& march : March::allOf(player))
    require(march.home().id() != city.id(), "the city has marches out", kMarchesOut);
  require(March::encampedAt(call.world, Spot::of(city)).empty(), "the city has guests", kMarchesOut);

  computerLords(call.world);
  // Only Wanderers draws a spot at random; the other two go to the named one. Finding the spot may
  // still refuse, so the item is taken afterwards and a failed move costs nothing.
  const Spot spot = portal == Wanderers ? plainInProvince(call) : namedPlain(call);
  player.takeItems(portal);
  city.moveTo(spot.x, spot.y);
  keepForOthers(player, call.form.textOr("mobileid"), {{"cities", true}});
  return {{"x", spot.x}, {"y", spot.y}, {"tileId", spot.id()}, {"provinceId", spot.province()}};
}

const Feature teleport("teleport", [](Feature& feature) { feature.endpoint("relocate.php", relocate); });

}  // namespace
}  // namespace realm
