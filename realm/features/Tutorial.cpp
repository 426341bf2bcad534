// The first-time tutorial: a fresh ruler begins in it, every other scenario has been through it. The client plays it
// on its own and reports each step; its end builds here the city that the tutorial showed.
#include "realm/Feature.h"
#include "realm/features/Buildings.h"
#include "realm/features/Quests.h"
#include "realm/world/Tile.h"

namespace realm {
namespace {

using namespace buildings;

constexpr int kDoneStep = 9999, kFirstStep = 201;
constexpr int kSecondLevel = 2;
constexpr int kTechnology = 1;
/// What the tutorial's steps built, slot by slot.
constexpr struct {
  int slot, type, level;
} kPromised[]{{2, Academy, 1}, {10, Cottage, 1}, {100, Farm, 2}};
/// The quests that the tutorial claims on its way, in its order.
constexpr int kQuests[]{1111, 1051, 6010, 11002, 999020, 2011};
/// The chest that the tutorial opens, and what it holds.
constexpr int kChest = 10020;
constexpr std::pair<int, int> kChestHolds[]{{1, 2}, {2, 1}, {111, 1}, {121, 1}, {131, 1}, {141, 1}, {922, 1}, {923, 1}};

bool isDone(Player& player) { return at(player.seed(), "fte.completed") == true; }

void startPlayer(Player& player) {
  const bool tutored = player.isHuman() && player.startsInTutorial();
  player.seed()["fte"] = {{"completed", !tutored}, {"step", tutored ? 0 : kDoneStep}};
}

/// Where the player stands, so that a tutorial taken up on another device goes on from there.
Json progress(Call& call) {
  Player& player = call.player();
  call.city();
  require(!isDone(player), "the tutorial is over");
  const int step = call.form.number("step", kFirstStep, kDoneStep);
  player.seed()["fte"]["step"] = step;
  return Json::object();
}

/// The answer that tells the client the real ids of what the tutorial built, and where the city stands.
Json builtCity(Player& player, City city) {
  Json built = Json::object();
  for (const auto& promised : kPromised)
    if (const auto standing = buildingAt(city, promised.slot)) built[std::to_string(promised.slot)] = standing->id;
  const Spot spot = Spot::of(city);
  return {{"buildings", built},
          {"map", {{"xCoord", spot.x}, {"yCoord", spot.y}, {"provinceId", spot.province()}}},
          {"updateSeed", player.updateSeed()}};
}

Json finish(Call& call) {
  Player& player = call.player();
  City city = call.city();
  // A finish whose answer was lost comes again: it is told of the same city, and nothing is built twice.
  if (isDone(player)) return builtCity(player, city);
  for (const auto& promised : kPromised) {
    const auto standing = buildingAt(city, promised.slot);
    // A slot that holds another building keeps it: the tutorial only ever builds on empty ground.
    if (standing && (standing->type != promised.type || standing->level >= promised.level)) continue;
    place(city, promised.type, promised.level, promised.slot);
  }
  Json& tech = player.seed()["tech"][keyOf("tch", kTechnology)];
  tech = std::max<Amount>(integer(tech), 1);
  if (player.level() < kSecondLevel) player.setLevel(kSecondLevel);
  for (const int quest : kQuests) {
    // The tutorial claims its own quest of the chest, which the quest book does not list: it is marked all the same.
    if (!quests::grantOnce(city, quest) && at(player.seed(), keyOf("quests.q", quest)).is_null())
      player.seed()["quests"][keyOf("q", quest)] = "1";
  }
  // The chest that the tutorial opens is part of what it promised, whether the level's reward brought one or not.
  if (player.items(kChest) > 0) player.takeItems(kChest);
  for (const auto& [item, count] : kChestHolds) player.addItems(item, count);
  player.seed()["fte"] = {{"completed", true}, {"step", kDoneStep}};
  return builtCity(player, city);
}

Json report(Call& call) { return call.form.textOr("act") == "finish" ? finish(call) : progress(call); }

const Feature tutorial("tutorial", [](Feature& feature) {
  feature.after = {"basics", "buildings", "quests", "research", "items"};
  feature.newPlayer = startPlayer;
  feature.endpoint("fte.php", report);
  feature.agree = [](Player&, Agreement& agreement) { agreement.same("fte.completed"); };
});

}  // namespace
}  // namespace realm
