// The rulers that the realm plays itself, who give a lone player neighbours.
#include "realm/Feature.h"
#include "realm/features/Alliances.h"
#include "realm/world/Tile.h"

namespace realm {
namespace {

struct Lord {
  const char* name;
  int race;
  Scenario scenario;
  std::vector<std::pair<const char*, Spot>> cities;
};

/// The map keeps these spots plain.
const std::vector<Lord> kLords{
    {"Osric the Grey", 1, Scenario::Established, {{"Greywatch", {408, 407}}, {"Harrowgate", {398, 402}}}},
    {"Brenna Redhand", 2, Scenario::Established, {{"Emberhold", {412, 415}}, {"Cinderfell", {419, 419}}}},
    {"Tam Underhill", 1, Scenario::Fresh, {{"Millbrook", {407, 413}}}},
    {"Sigrid Ash", 2, Scenario::Fresh, {{"Ravensby", {417, 405}}}},
};

int settle(World& world, const Lord& lord) {
  Player& ruler = world.createPlayer(lord.scenario, lord.race, lord.name);
  auto home = lord.cities.begin();
  for (const City city : ruler.cities()) {
    if (home == lord.cities.end()) break;
    const auto& [name, wanted] = *home++;
    city.rename(name);
    city.seed("wilderness") = Json::object();
    if (const auto spot = freePlainNear(world, wanted, /*reach=*/4)) city.moveTo(spot->x, spot->y);
  }
  return ruler.id();
}

}  // namespace

std::vector<int> computerLords(World& world) {
  Json& ids = world.shared("lords");
  if (ids.is_null()) {
    for (const Lord& lord : kLords) ids.push_back(settle(world, lord));
    // They come with the houses that they lead, so that nothing tells of a lord without an alliance that he has a
    // moment later, when the first look at the alliances would have founded them.
    lordsAlliances(world);
  }
  return world.shared("lords").get<std::vector<int>>();
}

}  // namespace realm
