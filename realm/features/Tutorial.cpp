// The first-time tutorial: a fresh ruler begins in it, every other scenario has been through it. The client plays it
// on its own and reports each step; its end builds here the city that the tutorial showed.
#include "realm/Feature.h"
#include "realm/features/Buildings.h"
#include "realm/features/Knights.h"
#include "realm/features/March.h"
#include "realm/features/Quests.h"
#include "realm/features/Troops.h"
#include "realm/world/Tile.h"

namespace realm {
namespace {

using namespace buildings;

constexpr int kDoneStep = 9999, kFirstStep = 201;
/// The step that the client reports once it has shown the first march on its way.
constexpr int kMarchSentStep = 1504;
constexpr int kSecondLevel = 2;
constexpr int kTechnology = 1;
/// What the tutorial's steps built, slot by slot.
constexpr struct {
  int slot, type, level;
} kPromised[]{{2, Academy, 1}, {3, Barracks, 1}, {4, RallyPoint, 1}, {10, Cottage, 1}, {100, Farm, 2}};
/// The troops that the tutorial trains, and sends against the raider camp nearest the city.
constexpr int kFirstTroop = 2;
constexpr Amount kFirstTroops = 50;
/// How far from the city the tutorial looks for raiders, in tiles.
constexpr int kCampReach = 12;
/// The quests that the tutorial claims on its way, in its order: the first farm's with the city that it comes with, and
/// after the farm's upgrade the ledger's claim button claims the quest that the ledger recommends, the farm's next
/// level.
constexpr int kQuests[]{1001, 1111, 1051, 1010, 6010, 11002, 999020, 2011};
/// The chest that the tutorial opens, and what it holds.
constexpr int kChest = 10020;
constexpr std::pair<int, int> kChestHolds[]{{1, 2}, {2, 1}, {111, 1}, {121, 1}, {131, 1}, {141, 1}, {922, 1}, {923, 1}};

bool isDone(Player& player) { return at(player.seed(), "fte.completed") == true; }

/// What the tutorial bought through the game's own screens, which the client paid for as the ruler bought it and pays
/// for again from the realm's city whenever it takes the tutorial up after a restart: the realm takes the same price
/// at the end, so that the stores do not rise when it comes. The academy, the barracks and the rally point stand in the
/// tutorial's city from its first step, the tutorial's gift.
bool isBought(int type) { return type == Cottage || type == Farm; }

/// Never more than the city holds, as the client's stores never went below nothing.
void payPrice(City city, const Json& cost) {
  Goods price = Goods::ofCost(cost);
  for (const Resource resource : kResources) price[resource] = std::min(price[resource], city.amount(resource));
  city.spend(price);
}

/// The raider camp nearest the city, of the lowest level among the nearest.
std::optional<Spot> nearestCamp(City city) {
  const Spot home = Spot::of(city);
  std::vector<Spot> around;
  for (int dy = -kCampReach; dy <= kCampReach; ++dy)
    for (int dx = -kCampReach; dx <= kCampReach; ++dx) around.push_back({home.x + dx, home.y + dy});
  std::optional<Tile> best;
  for (const Tile& tile : tilesAt(city.world(), around)) {
    if (!tile.isCamp()) continue;
    const double distance = home.distanceTo(tile), bestDistance = best ? home.distanceTo(*best) : 0;
    if (!best || tile.level < best->level || (tile.level == best->level && distance < bestDistance)) best = tile;
  }
  return best ? std::optional<Spot>(*best) : std::nullopt;
}

/// The first knight of the city who is free to lead a march, as the march dialog picks him.
int freeKnight(City city) {
  for (const auto& [key, knight] : city.seed("knights").items()) {
    const int id = int(integer(knight, "knightId"));
    try {
      requireFreeKnight(city, id);
      return id;
    } catch (const Refusal&) {
      continue;
    }
  }
  return 0;
}

/// The march that the tutorial sent, while it is on its way, as an answer to the march would tell of it.
void tellOfMarch(City city, Json& answer) {
  const auto march = March::find(city, int(integer(city.player().own("tutorial"), "march")));
  if (!march) return;
  answer["march"] = march->record();
  if (const Json* knight = march->knight())
    answer["knights"][city.key()][keyOf("knt", march->number("knightId"))] = *knight;
}

/// The march that the tutorial sent: the troops that it trained, against the nearest raiders. The answer tells the
/// client of it as an answer to the march would.
void sendFirstMarch(City city, Json& answer) {
  const auto camp = nearestCamp(city);
  const int knight = freeKnight(city);
  if (!camp || knight == 0) return;
  // The march set out when the tutorial showed it leaving, so that it arrives when the player was told it would.
  const Time setOutAt = integer(city.player().own("tutorial"), "marchSetOutAt");
  const March march = March::send(city, {.type = March::Attack,
                                         .target = *camp,
                                         .troops = {{kFirstTroop, kFirstTroops}},
                                         .knightId = knight,
                                         .setOutAt = setOutAt});
  city.player().own("tutorial")["march"] = march.id();
  tellOfMarch(city, answer);
}

void startPlayer(Player& player) {
  const bool tutored = player.isHuman() && player.startsInTutorial();
  player.seed()["fte"] = {{"completed", !tutored}, {"step", tutored ? 0 : kDoneStep}};
  // The tutorial's march goes where the realm sends it at the tutorial's end.
  if (!tutored) return;
  if (const auto camp = nearestCamp(player.capital())) {
    const Tile tile = tileAt(player.world(), *camp);
    player.seed()["fte"]["camp"] = {{"x", tile.x}, {"y", tile.y}, {"level", tile.level}};
  }
}

/// Where the player stands, so that a tutorial taken up on another device goes on from there.
Json progress(Call& call) {
  Player& player = call.player();
  call.city();
  require(!isDone(player), "the tutorial is over");
  const int step = call.form.number("step", kFirstStep, kDoneStep);
  player.seed()["fte"]["step"] = step;
  Json& tutorial = player.own("tutorial");
  if (step == kMarchSentStep && !tutorial.contains("marchSetOutAt")) tutorial["marchSetOutAt"] = call.now();
  return Json::object();
}

/// The answer that tells the client the real ids of what the tutorial built, and where the city stands.
Json builtCity(Player& player, City city, Json answer = Json::object()) {
  Json built = Json::object();
  for (const auto& promised : kPromised)
    if (const auto standing = buildingAt(city, promised.slot)) built[std::to_string(promised.slot)] = standing->id;
  const Spot spot = Spot::of(city);
  answer["buildings"] = built;
  // The tutorial answered its quests' claims on the device; this is what the realm holds claimed.
  answer["quests"] = at(player.seed(), "quests");
  answer["map"] = {{"xCoord", spot.x}, {"yCoord", spot.y}, {"provinceId", spot.province()}};
  answer["updateSeed"] = player.updateSeed();
  for (const auto& held : city.seed("units").items())
    answer["updateCityUnits"][keyOf("c", city.id())][keyOf("u", idOf(held.key()))] = held.value();
  return answer;
}

Json finish(Call& call) {
  Player& player = call.player();
  City city = call.city();
  // A finish whose answer was lost comes again: it is told of the same city, and nothing is built twice.
  if (isDone(player)) {
    Json answer = Json::object();
    tellOfMarch(city, answer);
    return builtCity(player, city, std::move(answer));
  }
  for (const auto& promised : kPromised) {
    const auto standing = buildingAt(city, promised.slot);
    // A slot that holds another building keeps it: the tutorial only ever builds on empty ground.
    if (standing && (standing->type != promised.type || standing->level >= promised.level)) continue;
    if (isBought(promised.type))
      payPrice(city, at(player.buildingTable(), keyOf("b", promised.type) + keyOf(".lv", promised.level) + ".c"));
    place(city, promised.type, promised.level, promised.slot);
  }
  Json& tech = player.seed()["tech"][keyOf("tch", kTechnology)];
  if (integer(tech) < 1) payPrice(city, at(player.gameData(), keyOf("researchData.t", kTechnology) + ".c"));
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
  // The barracks trained the first troops, and the rally point sent them out.
  trainAtOnce(city, kFirstTroop, kFirstTroops);
  Json answer = Json::object();
  sendFirstMarch(city, answer);
  player.seed()["fte"] = {{"completed", true}, {"step", kDoneStep}};
  return builtCity(player, city, std::move(answer));
}

Json report(Call& call) { return call.form.textOr("act") == "finish" ? finish(call) : progress(call); }

const Feature tutorial("tutorial", [](Feature& feature) {
  feature.after = {"basics", "buildings", "quests", "research", "items", "troops", "knights"};
  feature.newPlayer = startPlayer;
  feature.endpoint("fte.php", report);
  feature.agree = [](Player&, Agreement& agreement) { agreement.same("fte.completed"); };
});

}  // namespace
}  // namespace realm
