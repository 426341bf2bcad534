// Mounts: the stables, feeding with souls, levels, stars and gear, riders, sales, reshaping, and troops turned into
// souls. The mounts live with the player, out of the seed; knightMounts.php hands them out.
#include <cmath>

#include "realm/features/Mounts.h"

#include "realm/Feature.h"
#include "realm/features/Knights.h"
#include "realm/features/MountStables.h"

namespace realm {
namespace {

using namespace mounts;

// The knightStatus at which a knight may mount, dismount or hand over his mount.
constexpr int kIdle = 1;
// In seconds, 28,800; reshape adds it to the current time, and the wait holds for the whole
// stables, not for one mount.
constexpr Time kReshapeCoolTime = 8 * 3600;
// Names the troop's soul value in the troop table: for type 4 the path is "unit.u4.s.a13".
constexpr int kSoulAttribute = 13;

const Json& itemRow(Player& player, int item) { return at(player.gameData(), keyOf("itemlist.i", item)); }

/// Changes with every change to the mounts and the souls, on whichever device of the ruler's.
std::string mountRevision(Player& player) { return revisionOf({&player.own("mounts")}); }

// The Stables constructor creates the state of a player who has none yet, so it must run before
// the revision is taken.
Json mountList(Call& call) {
  Stables stables(call.player());
  return {{"souls", stables.souls()}, {"mountList", stables.list()}, {"mountRevision", mountRevision(call.player())}};
}

// Puts a knight on a mount and keeps two rules: a knight rides at most one mount, and a mount has
// at most one rider. Say knight 5 rides m1 and asks for m2, which knight 7 rides: 7 must be idle
// too, then m1 becomes free and m2 passes to 5. The checks come before the first write, so a
// refusal leaves both mounts as they were.
Json equip(Call& call) {
  Stables stables(call.player());
  const Amount knightId = call.form.amount("knightId", 1);
  Json& mount = stables.mount(call.form.amount("mountUniqueId", 1));
  Json& knight = stables.knight(knightId);
  require(integer(knight, "knightStatus") == kIdle && integer(knight, "isLock") == 0, "the knight is not at home");
  require(integer(knight, "knightLevel") >= stables.level(mount).knightLevel, "the knight is too young to ride it");
  // A mount already ridden by the same knight passes, so repeating the request changes nothing.
  if (const Amount rider = integer(mount, "knightId"); rider != 0 && rider != knightId)
    require(integer(stables.knight(rider), "knightStatus") == kIdle, "its rider is away");
  // riddenBy returns the first mount it finds for a knight, so his old one must be freed or later
  // lookups could give the wrong mount.
  if (Json* old = stables.riddenBy(knightId); old && old != &mount) (*old)["knightId"] = 0;
  mount["knightId"] = knightId;
  return {{"mountList", stables.list()}};
}

// Both ids must match the stored pair, so a stale request cannot take the mount from a knight who
// got it since.
Json unequip(Call& call) {
  Stables stables(call.player());
  const Amount knightId = call.form.amount("knightId", 1);
  Json& mount = stables.mount(call.form.amount("mountUniqueId", 1));
  require(integer(mount, "knightId") == knightId, "the knight does not ride that mount");
  require(integer(stables.knight(knightId), "knightStatus") == kIdle, "the knight is not at home");
  mount["knightId"] = 0;
  return {{"mountList", stables.list()}};
}

/// Feeding fills the mount, and what it eats becomes its experience, unless its star holds it at its level.
void feed(Stables& stables, Json& mount) {
  // Read the cost before fill: a filled mount stands at 100 and costs nothing. At a degree of 50
  // with a feed of 500, it is 250 souls, and the same 250 goes to grow as experience.
  const Amount cost = stables.feedCost(mount);
  if (cost == 0) return;
  require(stables.souls() >= cost, "too few souls", Refusal::Lacking);
  stables.setSouls(stables.souls() - cost);
  stables.fill(mount);
  if (!stables.atCap(mount)) stables.grow(mount, cost);
}

// feed passes over a full mount without a word, so the refusal for one has to come from here.
Json feedOne(Call& call) {
  Stables stables(call.player());
  Json& mount = stables.mount(call.form.amount("mountUniqueId", 1));
  require(stables.feedCost(mount) > 0, "the mount is full");
  feed(stables, mount);
  return {{"souls", stables.souls()}, {"mount", mount}};
}

// Feeds the hungry mounts together or none of them. The first pass only adds up the costs: with
// 120, 0 and 80 against 150 souls, the total of 200 is refused before a mount has eaten. In the
// second pass feed skips the one that costs 0.
Json feedAll(Call& call) {
  Stables stables(call.player());
  Amount total = 0;
  for (auto& [key, mount] : stables.state["list"].items()) total = checkedSum(total, stables.feedCost(mount));
  require(total > 0, "every mount is full");
  require(stables.souls() >= total, "too few souls", Refusal::Lacking);
  for (auto& [key, mount] : stables.state["list"].items()) feed(stables, mount);
  return {{"souls", stables.souls()}, {"mountList", stables.list()}};
}

// The item's "mount" field names the kind; an item without one is refused before it is taken. The
// answer carries just the new mount, under its own key, not the whole list.
Json addMount(Call& call) {
  Stables stables(call.player());
  const int item = call.form.number("itemId", 1);
  const int kind = int(integer(itemRow(call.player(), item), "mount"));
  require(kind > 0, "the item brings no mount");
  call.player().takeItems(item);
  Json& mount = stables.add(kind);
  return {{"mountList", {{keyOf("m", integer(mount, "mountId")), mount}}}};
}

// Sells a mount for the restore value of its present level; star, gear and gathered experience add
// nothing to the price.
Json removeMount(Call& call) {
  Stables stables(call.player());
  const Amount uid = call.form.amount("mountUniqueId", 1);
  Json& mount = stables.mount(uid);
  stables.requireFree(mount);
  // The price is read before the erase, after which the reference to the mount is no longer valid.
  stables.setSouls(checkedSum(stables.souls(), stables.level(mount).restore));
  stables.state["list"].erase(keyOf("m", uid));
  return {{"souls", stables.souls()}};
}

// The terms of one reshaping: the gems the player pays, and the item and count he gets for the
// mount.
struct Reshape {
  Amount gems;
  int item, count;
};

// Kind 9004 with rare 3 and no star costs 10 * 3 * 1 = 30 gems and gives one of item 41004. The
// item follows from the kind's distance to 9001, so a new kind needs its item at the same distance
// from 41001.
Reshape reshapeOf(Stables& stables, const Json& mount) {
  const int kind = int(integer(mount, "mountTypeId"));
  const Amount star = integer(mount, "star");
  // The kind's own bridle, one for each star and one more.
  const int item = 41001 + kind - 9001;
  return {10 * stables.level(mount).rare * (1 + star), item, int(1 + star)};
}

// Shows the terms without changing anything. The state's reshapeAt is the moment from which
// reshaping is allowed again: 600 seconds ahead gives a coolTime of 600, and a moment already past
// gives 0 instead of a negative number.
Json reshapeConfig(Call& call) {
  Stables stables(call.player());
  const Json& mount = stables.mount(call.form.amount("mountUniqueId", 1));
  stables.requireReshapable(mount);
  const Reshape offer = reshapeOf(stables, mount);
  return {{"gems", offer.gems},
          {"coolTime", std::max<Time>(0, integer(stables.state, "reshapeAt") - call.now())},
          {"itemId", offer.item},
          {"num", offer.count}};
}

Json reshape(Call& call) {
  Stables stables(call.player());
  const Amount uid = call.form.amount("mountUniqueId", 1);
  const Json& mount = stables.mount(uid);
  stables.requireReshapable(mount);
  require(integer(stables.state, "reshapeAt") <= call.now(), "the stables reshape again later");
  // The offer is a value of its own, so it can still be answered after the erase below has ended
  // the mount it was worked out from.
  const Reshape offer = reshapeOf(stables, mount);
  call.player().spendGems(offer.gems);  // refuses when they are too few
  call.player().addItems(offer.item, offer.count);
  stables.state["list"].erase(keyOf("m", uid));
  stables.state["reshapeAt"] = call.now() + kReshapeCoolTime;
  return {{"gems", offer.gems}, {"itemId", offer.item}, {"num", offer.count}};
}

// Works in two passes over the same map of type to count: the first checks each kind and adds up
// the souls, the second takes the troops. A bad count or a missing soul value in the last kind
// therefore refuses the request while the city still has its full troops. With a soul value of 3,
// 200 troops give 600 souls.
Json troopsToSouls(Call& call) {
  Stables stables(call.player());
  const City city = call.city();
  const std::map<int, Amount> troops = call.form.numbered("u");
  Amount gained = 0;
  for (const auto& [type, count] : troops) {
    require(count > 0, "a troop count is not positive", Refusal::Malformed);
    require(city.troops(type) >= count, "too few troops", Refusal::Lacking);
    const Amount soul = integer(call.player().troopTable(), keyOf("unit.u", type) + ".s." + keyOf("a", kSoulAttribute));
    require(soul > 0, "the troop has no soul to give");
    gained = checkedSum(gained, checkedProduct(soul, count));
  }
  // Each kind that gets through the loop adds at least 1, so this refuses a request that names no
  // troops.
  require(gained > 0, "no troops to turn");
  for (const auto& [type, count] : troops) city.takeTroops(type, count);
  // Every kind of the city: the client takes a kind left out for none.
  Json counts = Json::object();
  // Read after the troops are taken, so these are the counts that remain.
  for (const auto& [key, count] : city.seed("units").items()) counts[keyOf("u", idOf(key))] = count;
  stables.setSouls(checkedSum(stables.souls(), gained));
  return {{"souls", stables.souls()},
          {"city_unit_count", {{keyOf("c", city.id()), counts}}},
          {"errCode", 0},
          {"updateSeed", call.player().updateSeed()}};
}

// Experience runs through as many levels as it pays for. Three items of 500 give 1,500; if the
// next two levels need 600 and 800, the mount rises by two and keeps 100. Should the cap be
// reached on the way, the rest is lost.
Json upgrade(Call& call) {
  Stables stables(call.player());
  Json& mount = stables.mount(call.form.amount("mountUniqueId", 1));
  const int item = call.form.number("itemId", 1);
  const int count = call.form.number("itemNum", 1);
  const Amount each = integer(itemRow(call.player(), item), "mountExp");
  require(each > 0, "the item gives no mount experience");
  // Checked before the items are taken, because at the cap grow would keep none of their
  // experience.
  require(!stables.atCap(mount), "the mount needs a star before it grows");
  call.player().takeItems(item, count);
  stables.grow(mount, checkedProduct(each, count));
  return {{"mount", mount}};
}

// Adds one star, which moves levelCap to the next row's maxLevel, so that a mount held at its cap
// can grow again. Level and experience stay as they are.
Json advance(Call& call) {
  Stables stables(call.player());
  Json& mount = stables.mount(call.form.amount("mountUniqueId", 1));
  const int kind = int(integer(mount, "mountTypeId"));
  const int star = int(integer(mount, "star"));
  require(star < stables.maxStar(kind), "the mount has every star");
  // The row of the present star holds the price of the next one: a mount without a star pays by
  // row 0. The last row's price is never asked, since maxStar stops the call above.
  const Star& row = stables.table().stars.at(kind).at(star);
  require(call.form.number("itemId") == row.item, "that is not the item of the next star");
  require(call.form.number("itemNum", 1) >= row.count, "too few items");
  // An offer above the price is accepted, but the row's count is what goes: 5 offered at a price
  // of 3 takes 3.
  call.player().takeItems(row.item, row.count);
  mount["star"] = star + 1;
  return {{"mount", mount}};
}

// Raises one gear of the mount by a level. The gear's number is also the item number of its
// pieces, so the same id finds the slot, the table row and the items to take.
Json upgradeGear(Call& call) {
  Stables stables(call.player());
  Json& mount = stables.mount(call.form.amount("MountId", 1));
  const int gear = call.form.number("MountGearId", 1);
  const int kind = int(integer(mount, "mountTypeId"));
  Json* slot = nullptr;
  for (auto& [key, entry] : mount["mountgear"].items())
    if (integer(entry, "mountGearTypeId") == gear) slot = &entry;
  require(slot != nullptr, "the mount has no such gear");
  // The needs are keyed by the level to be reached: a gear at level 2 looks up row 3, and no row
  // there means that it can rise no further.
  const Amount next = integer(*slot, "level") + 1;
  const auto& needs = stables.table().gearNeeds.at(kind).at(gear);
  const auto row = needs.find(int(next));
  require(row != needs.end(), "the gear is at its best");
  call.player().takeItems(gear, row->second);
  (*slot)["level"] = next;
  // The upgraded gear goes first, as the client reads it.
  Json answered = mount;
  // Built in a copy, so the stored slots keep their order. With X, Y and Z in a0 to a2, raising Z
  // answers Z, X, Y.
  Json gears = {{"a0", *slot}};
  int index = 1;
  for (const auto& [key, entry] : mount["mountgear"].items())
    if (integer(entry, "mountGearTypeId") != gear) gears[keyOf("a", index++)] = entry;
  answered["mountgear"] = gears;
  return {{"mountList", {{"a0", answered}}}, {"gearNum", row->second}};
}

// Gives a new player's stables their first mounts, riders and items by scenario, through the same
// add and grow that play uses. A Fresh player gets nothing.
void stock(Player& player) {
  if (player.scenario() == Scenario::Fresh) return;
  Stables stables(player);
  const bool empire = player.scenario() == Scenario::Empire;
  stables.setSouls(player.byScenario<Amount>(0, 2'500, 60'000));
  const std::vector<int> kinds =
      empire ? std::vector{9001, 9004, 9005, 9007, 9008, 9009, 9010, 9012} : std::vector{9001, 9002, 9004};
  // These pointers reach into the cities' seeds, so no knight may be added or removed while they
  // are in use. The condition is the one that equip asks of a rider.
  std::vector<Json*> knights;
  for (City city : player.cities())
    for (auto& [key, knight] : city.seed("knights").items())
      if (integer(knight, "knightStatus") == kIdle && integer(knight, "isLock") == 0) knights.push_back(&knight);
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    Json& mount = stables.add(kinds[i]);
    // The star comes before grow because it sets the cap. In an empire the sixth mount (i = 5) has
    // star 1 and gets 240,000 experience.
    const int star = empire ? int(i % 4) : 0;
    mount["star"] = star;
    stables.grow(mount, empire ? 40'000 * Amount(i + 1) : 3'000 * Amount(i + 1));
    // Some have gone hungry since their last meal.
    if (i % 3 == 1) mount["energyTime"] = {{"a0", 0}, {"a1", player.now() + 3 * 3600}, {"a2", player.now() + 8 * 3600}};
    // The first three mounts have their gear at levels 1, 2 and 3.
    if (empire && i < 3)
      for (auto& [key, entry] : mount["mountgear"].items()) entry["level"] = 1 + int(i);
    // Tested after grow, since the knight level needed belongs to the level the mount has reached.
    // Mount i takes knight i, so no knight gets two.
    if (empire && i < 2 && i < knights.size() &&
        integer(*knights[i], "knightLevel") >= stables.level(mount).knightLevel)
      mount["knightId"] = (*knights[i])["knightId"];
  }
  for (const auto& [item, count] : std::map<int, Amount>{{3002, 7}, {3003, 3}, {6201, 2}, {6101, 10}, {41002, 1}})
    player.addItems(item, empire ? count * 3 : count);
}

// Ties the handlers to their endpoints. Both reshape calls share one endpoint and are told apart
// by its "type" field. The stock reads knights and adds items, hence the features named in
// "after".
const Feature mounts("mounts", [](Feature& feature) {
  feature.endpoint("knightMounts.php", mountList);
  feature.endpoint("mountEquip.php", equip);
  feature.endpoint("mountUnequip.php", unequip);
  feature.endpoint("mountFeed.php", feedOne);
  feature.endpoint("mountFeedAll.php", feedAll);
  feature.endpoint("mountAdd.php", addMount);
  feature.endpoint("mountRemove.php", removeMount);
  feature.endpoint("mountBacktrace.php", "type", "reshapeConfig", reshapeConfig);
  feature.endpoint("mountBacktrace.php", "type", "reshape", reshape);
  feature.endpoint("soulsChange.php", troopsToSouls);
  feature.endpoint("mountUpgrade.php", upgrade);
  feature.endpoint("mountAdvance.php", advance);
  feature.endpoint("mountgearUpgrade.php", upgradeGear);
  feature.after = {"basics", "knights", "items"};
  feature.newPlayer = stock;
  feature.seed = [](Player&, Json& seed) { seed["mountSwitch"] = 1; };
  // A game that holds an older list than this asks for it again: the mounts changed on another device of the ruler's.
  feature.refresh = [](Player& player, Json& answer) { answer["mountRevision"] = mountRevision(player); };
});

}  // namespace

namespace {
/// What the mount that a knight rides gives him, by its level, its star and its gear; nothing while it is hungry.
Edge rideOf(Player& player, Amount knightId) {
  // Both tests are needed before the lookup. A free mount stores knightId 0, so asking for knight
  // 0 would find one that nobody rides; and the Stables constructor would create a state for a
  // player who has none.
  if (knightId <= 0 || !player.own("mounts").is_object()) return {};
  Stables stables(player);
  const Json* mount = stables.riddenBy(knightId);
  // The edge is whole or nothing: a degree of 51 gives all of it, 50 gives none.
  if (!mount || stables.fullDegree(*mount) <= kMiddleBase) return {};
  const int kind = int(integer(*mount, "mountTypeId"));
  // A copy, so the sums below do not alter the shared tables. A star or gear level without a row
  // adds nothing.
  Edge sum = stables.level(*mount).edge;
  const auto addEdge = [&sum](const Edge& more) {
    sum.attack += more.attack;
    sum.life += more.life;
    sum.limit += more.limit;
  };
  if (const auto stars = stables.table().stars.find(kind); stars != stables.table().stars.end())
    if (const auto star = stars->second.find(int(integer(*mount, "star"))); star != stars->second.end())
      addEdge(star->second.edge);
  if (const auto gears = stables.table().gearEdges.find(kind); gears != stables.table().gearEdges.end())
    for (const auto& [key, gear] : (*mount)["mountgear"].items())
      if (const auto slot = gears->second.find(int(integer(gear, "mountGearTypeId"))); slot != gears->second.end())
        if (const auto row = slot->second.find(int(integer(gear, "level"))); row != slot->second.end())
          addEdge(row->second);
  return sum;
}
}  // namespace

// The sums are in hundredths of a percent: 300 from the level, 200 from the star and 50 from gear
// make 550, or 0.055.
MountEdge mountEdgeOf(Player& player, Amount knightId) {
  const Edge ride = rideOf(player, knightId);
  return {double(ride.attack) / 10'000, double(ride.life) / 10'000};
}

// The limit is a plain number of troops, so it is not divided as the shares are.
Amount mountTroopsOf(Player& player, Amount knightId) { return rideOf(player, knightId).limit; }

// Unlike the edge, the report also shows a hungry mount; its energy tells how full it is.
Json mountReportOf(Player& player, Amount knightId) {
  if (knightId <= 0 || !player.own("mounts").is_object()) return Json::object();
  Stables stables(player);
  const Json* mount = stables.riddenBy(knightId);
  if (!mount) return Json::object();
  Json report = {{"energy", stables.fullDegree(*mount)}, {"mountGearInfo", at(*mount, "mountgear")}};
  for (const char* key : {"mountId", "mountTypeId", "lv", "star"}) report[key] = integer(*mount, key);
  return report;
}
}  // namespace realm
