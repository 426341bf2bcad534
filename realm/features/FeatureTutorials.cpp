// The short tutorials that introduce single features: the realm keeps how far each player has come in each, and
// hands out a tutorial's rewards once, when the player finishes it. The tutorials and their rewards are those of the
// client's own list file. The progress travels in the seed under "fteT", which the client does not read: it asks.
#include <map>

#include "realm/Feature.h"
#include "realm/World.h"
#include "realm/features/Gear.h"

namespace realm {
namespace {

constexpr const char* kTopic = "fteT";
constexpr const char* kList = "Ftes/NewFtes";

/// The tutorials of the list file, by id.
std::map<int, Json> tutorials(World& world) {
  std::map<int, Json> known;
  if (!world.content().has(kList)) return known;
  const Json list = Json::parse(world.content().bytes(kList), nullptr, false);
  for (const auto& [key, tutorial] : at(list, "Datas").items()) known.emplace(int(integer(tutorial, "Id")), tutorial);
  return known;
}

Json& progressOf(Player& player) {
  Json& progress = player.seed()[kTopic];
  if (!progress.is_object()) progress = {{"veteran", false}, {"tutorials", Json::object()}};
  return progress;
}

bool finished(Player& player, int id) {
  Json& progress = progressOf(player);
  return at(progress, "veteran") == true || at(progress["tutorials"], std::to_string(id) + ".done") == true;
}

/// The tutorial that the fields "system" and "branch" name; refuses one that the list does not hold.
std::pair<int, Json> named(Call& call) {
  const int id = call.form.number("system", 0, 21'000'000) * 100 + call.form.number("branch", 0, 99);
  auto known = tutorials(call.world);
  const auto found = known.find(id);
  require(found != known.end(), "no such tutorial", Refusal::Malformed);
  return *found;
}

Json list(Call& call) {
  Player& player = call.player();
  Json steps = Json::object();
  for (const auto& [id, tutorial] : tutorials(call.world))
    steps["t" + std::to_string(id)] = finished(player, id) ? 1 : 0;
  return {{"steps", steps}};
}

Json progress(Call& call) {
  Player& player = call.player();
  const auto [id, tutorial] = named(call);
  const Amount wire = call.form.amount("step");
  require(wire / 100 == id && wire % 100 > 0, "the step is not one of this tutorial's", Refusal::Malformed);
  // A finished tutorial may still be reporting its steps: one that says it is finished at its first step, or one
  // that the ruler finished on another device meanwhile. They are no fault, and there is nothing left to keep.
  if (finished(player, id)) return {{"succ", 0}};
  Json& entry = progressOf(player)["tutorials"][std::to_string(id)];
  // A tutorial left unfinished plays again from its start in the next game, so an earlier step is no fault; what
  // the realm keeps is the furthest step reached.
  entry["step"] = std::max(wire % 100, integer(entry, "step"));
  return {{"succ", 1}};
}

Json finish(Call& call) {
  Player& player = call.player();
  const auto [id, tutorial] = named(call);
  // A second finish, as a tutorial that says so at its first step sends, gives nothing more.
  if (finished(player, id)) return {{"succ", 0}};
  progressOf(player)["tutorials"][std::to_string(id)]["done"] = true;
  Json items = Json::object(), gearItems = Json::object();
  for (const Json& item : at(tutorial, "Rewards.Items")) {
    const int itemId = int(integer(item, "ItemId"));
    const Amount count = integer(item, "ItemCount");
    if (itemId <= 0 || count <= 0) continue;
    player.addItems(itemId, count);
    items[keyOf("i", itemId)] = integer(items, keyOf("i", itemId)) + count;
  }
  const Json& gears = at(tutorial, "Rewards.Gears");
  Amount arms = 0;
  for (const Json& gear : gears) arms += std::max<Amount>(0, integer(gear, "GearCount"));
  if (arms > 0) gear::requireRoom(player, arms);
  for (const Json& gear : gears)
    for (Amount copy = 0; copy < integer(gear, "GearCount"); ++copy)
      gearItems[keyOf("a", Amount(gearItems.size()))] = gear::grantArm(player, int(integer(gear, "GearId")));
  return {{"succ", 1}, {"items", items}, {"gearItems", gearItems}};
}

const Feature featureTutorials("featureTutorials", [](Feature& feature) {
  feature.endpoint("fteT.php", "act", "list", list);
  feature.endpoint("fteT.php", "act", "progress", progress);
  feature.endpoint("fteT.php", "act", "finish", finish);
  // A ruler of the later scenarios has been through them all.
  feature.newPlayer = [](Player& player) {
    progressOf(player)["veteran"] = player.scenario() == Scenario::Established || player.scenario() == Scenario::Empire;
  };
});

}  // namespace
}  // namespace realm
