// Mounts: the stables, feeding with souls, levels, stars and gear, riders, sales, reshaping, and troops turned into
// souls. The mounts live with the player, out of the seed; knightMounts.php hands them out.
#include <cmath>

#include "realm/features/Mounts.h"

#include "realm/Csv.h"
#include "realm/Feature.h"
#include "realm/features/Knights.h"

namespace realm {
namespace {

constexpr int kIdle = 1;
constexpr int kHighBase = 80, kMiddleBase = 50;
constexpr Time kReshapeCoolTime = 8 * 3600;
constexpr int kSoulAttribute = 13;

using Row = CsvRow;

Amount cell(const Row& row, std::size_t column) {
  require(column < row.size(), "a mount table row is short", Refusal::Broken);
  return std::atoll(row[column].c_str());
}

/// Attack and life in hundredths of a percent, as the tables hold them, and the troops that the rider may lead beyond
/// his march's room.
struct Edge {
  Amount attack = 0, life = 0, limit = 0;
};

struct Level {
  Edge edge;
  int rare = 1, knightLevel = 0;
  Amount restore = 0, exp = 0, feed = 0, downtime = 0;
  double down[3] = {0, 0, 0};
};
struct Star {
  int item = 0, count = 0, maxLevel = 0;
  Edge edge;
};

struct Tables {
  std::map<int, std::map<int, Level>> levels;
  std::map<int, std::map<int, Star>> stars;
  std::map<int, std::map<int, std::map<int, Amount>>> gearNeeds;  ///< kind, gear, level: pieces
  std::map<int, std::map<int, std::map<int, Edge>>> gearEdges;
  std::map<int, std::vector<int>> gears;  ///< kind: its gear, in table order
};

const Tables& tables(World& world) {
  // The content never changes while the realm runs, but a journey may replace a table: read it again then.
  static std::string seen;
  static Tables read;
  const std::string& mounts = world.content().bytes("MountGDSCSV");
  const std::string key =
      mounts + world.content().bytes("MountAdvanceGDSCSV") + world.content().bytes("MountGearGDSCSV");
  if (key == seen) return read;
  Tables fresh;
  for (const Row& row : readCsv(mounts)) {
    Level level;
    level.rare = int(cell(row, 2));
    const std::string& requirement = row.at(3);
    if (requirement.starts_with("1_")) level.knightLevel = std::atoi(requirement.c_str() + 2);
    level.edge = {cell(row, 8), cell(row, 9), cell(row, 12)};
    level.restore = cell(row, 17);
    level.exp = cell(row, 18);
    level.feed = cell(row, 19);
    level.downtime = cell(row, 20);
    for (int band = 0; band < 3; ++band) level.down[band] = std::atof(row.at(21 + band).c_str());
    fresh.levels[int(cell(row, 0))][int(cell(row, 7))] = level;
  }
  for (const Row& row : readCsv(world.content().bytes("MountAdvanceGDSCSV")))
    fresh.stars[int(cell(row, 0))][int(cell(row, 1))] = {
        int(cell(row, 2)), int(cell(row, 3)), int(cell(row, 4)), {cell(row, 5), cell(row, 6), cell(row, 9)}};
  for (const Row& row : readCsv(world.content().bytes("MountGearGDSCSV"))) {
    const int kind = int(cell(row, 2)), gear = int(cell(row, 0));
    auto& list = fresh.gears[kind];
    if (std::ranges::find(list, gear) == list.end()) list.push_back(gear);
    fresh.gearNeeds[kind][gear][int(cell(row, 3))] = cell(row, 9);
    fresh.gearEdges[kind][gear][int(cell(row, 3))] = {cell(row, 4), cell(row, 5), cell(row, 8)};
  }
  read = std::move(fresh);
  seen = key;
  return read;
}

struct Stables {
  Player& player;
  World& world;
  Json& state;

  explicit Stables(Player& owner) : player(owner), world(owner.world()), state(owner.own("mounts")) {
    if (!state.is_object()) state = {{"souls", 0}, {"next", 1}, {"list", Json::object()}, {"reshapeAt", 0}};
  }
  Time now() const { return player.now(); }
  const Tables& table() const { return tables(world); }

  Amount souls() const { return integer(state, "souls"); }
  void setSouls(Amount souls) { state["souls"] = souls; }

  Json& mount(Amount uid) {
    Json& list = state["list"];
    const std::string key = keyOf("m", uid);
    require(uid > 0 && list.contains(key), "no such mount");
    return list[key];
  }
  const Level& level(const Json& mount) const {
    const auto kind = table().levels.find(int(integer(mount, "mountTypeId")));
    require(kind != table().levels.end(), "the mount's kind is unknown", Refusal::Broken);
    const auto row = kind->second.find(int(integer(mount, "lv")));
    require(row != kind->second.end(), "the mount's level is unknown", Refusal::Broken);
    return row->second;
  }
  int maxStar(int kind) const {
    const auto stars = table().stars.find(kind);
    return stars == table().stars.end() || stars->second.empty() ? 0 : stars->second.rbegin()->first;
  }
  /// The highest level at the mount's star; the kind's last level without a star row.
  int levelCap(const Json& mount) const {
    const int kind = int(integer(mount, "mountTypeId"));
    const auto stars = table().stars.find(kind);
    if (stars != table().stars.end())
      if (const auto star = stars->second.find(int(integer(mount, "star"))); star != stars->second.end())
        return star->second.maxLevel;
    const auto levels = table().levels.find(kind);
    return levels == table().levels.end() || levels->second.empty() ? 1 : levels->second.rbegin()->first;
  }

  /// The hunger falls through three bands, each at its own rate; the ends of the bands are what the client reads.
  int fullDegree(const Json& mount) const {
    const Level& row = level(mount);
    const Json& ends = mount["energyTime"];
    const Time times[3] = {integer(ends, "a0"), integer(ends, "a1"), integer(ends, "a2")};
    for (int band = 0; band < 3; ++band) {
      if (times[band] < now() || times[band] <= 0) continue;
      const double steps = row.downtime > 0 ? double(times[band] - now()) / double(row.downtime) : 0;
      const int base = band == 0 ? kHighBase : band == 1 ? kMiddleBase : 0;
      return std::clamp(base + int(std::ceil(row.down[band] * steps)), 0, 100);
    }
    return 0;
  }
  void fill(Json& mount) const {
    const Level& row = level(mount);
    const auto last = [&](int band, int points) {
      return row.down[band] > 0 ? Time(std::ceil(points / row.down[band] * double(row.downtime))) : 0;
    };
    const Time high = now() + last(0, 100 - kHighBase);
    const Time middle = high + last(1, kHighBase - kMiddleBase);
    const Time low = middle + last(2, kMiddleBase);
    mount["energyTime"] = {{"a0", high}, {"a1", middle}, {"a2", low}};
  }
  Amount feedCost(const Json& mount) const {
    const int degree = fullDegree(mount);
    if (degree > 99) return 0;
    return Amount(std::ceil(float(100 - degree) / 100.0f * float(level(mount).feed)));
  }
  /// Raises the levels that the experience pays for, up to the cap of the star; what lies beyond the cap is lost.
  void grow(Json& mount, Amount experience) {
    const int cap = levelCap(mount);
    Amount exp = integer(mount, "exp") + experience;
    int lv = int(integer(mount, "lv"));
    while (lv < cap) {
      const Amount needed = level(mount).exp;
      if (exp < needed) break;
      exp -= needed;
      mount["lv"] = ++lv;
    }
    mount["exp"] = lv >= cap ? 0 : exp;
  }
  bool atCap(const Json& mount) const { return integer(mount, "lv") >= levelCap(mount); }

  Json list() const {
    Json list = Json::object();
    for (const auto& [key, mount] : state["list"].items()) list[key] = mount;
    return list;
  }
  Json& add(int kind) {
    require(table().levels.contains(kind), "no such kind of mount");
    const Amount uid = add(state["next"], 1) - 1;
    Json gear = Json::object();
    if (const auto gears = table().gears.find(kind); gears != table().gears.end())
      for (std::size_t i = 0; i < gears->second.size(); ++i)
        gear[keyOf("a", Amount(i))] = {{"mountGearTypeId", gears->second[i]}, {"level", 0}};
    Json& mount =
        state["list"][keyOf("m", uid)] = {{"mountId", uid}, {"mountTypeId", kind}, {"lv", 1},          {"exp", 0},
                                          {"star", 0},      {"knightId", 0},       {"mountgear", gear}};
    fill(mount);
    return mount;
  }
  static Amount add(Json& counter, Amount change) { return realm::add(counter, change); }

  /// The knight's node in whichever city he lives; refuses an unknown one.
  Json& knight(Amount knightId) {
    for (City city : player.cities())
      if (Json& knights = city.seed("knights"); knights.contains(keyOf("knt", knightId)))
        return knights[keyOf("knt", knightId)];
    throw Refusal(Refusal::NotAllowed, "no such knight");
  }
  Json* riddenBy(Amount knightId) {
    for (auto& [key, mount] : state["list"].items())
      if (integer(mount, "knightId") == knightId) return &mount;
    return nullptr;
  }
  void requireFree(const Json& mount) { require(integer(mount, "knightId") == 0, "a knight rides the mount"); }
  /// Only a mount that nobody rides and that has no star yet is reshaped, as the stables offer it.
  void requireReshapable(const Json& mount) {
    requireFree(mount);
    require(integer(mount, "star") == 0, "a mount with a star keeps its shape");
  }
};

const Json& itemRow(Player& player, int item) { return at(player.gameData(), keyOf("itemlist.i", item)); }

Json mountList(Call& call) {
  Stables stables(call.player());
  return {{"souls", stables.souls()}, {"mountList", stables.list()}};
}

Json equip(Call& call) {
  Stables stables(call.player());
  const Amount knightId = call.form.amount("knightId", 1);
  Json& mount = stables.mount(call.form.amount("mountUniqueId", 1));
  Json& knight = stables.knight(knightId);
  require(integer(knight, "knightStatus") == kIdle && integer(knight, "isLock") == 0, "the knight is not at home");
  require(integer(knight, "knightLevel") >= stables.level(mount).knightLevel, "the knight is too young to ride it");
  if (const Amount rider = integer(mount, "knightId"); rider != 0 && rider != knightId)
    require(integer(stables.knight(rider), "knightStatus") == kIdle, "its rider is away");
  if (Json* old = stables.riddenBy(knightId); old && old != &mount) (*old)["knightId"] = 0;
  mount["knightId"] = knightId;
  return {{"mountList", stables.list()}};
}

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
  const Amount cost = stables.feedCost(mount);
  if (cost == 0) return;
  require(stables.souls() >= cost, "too few souls", Refusal::Lacking);
  stables.setSouls(stables.souls() - cost);
  stables.fill(mount);
  if (!stables.atCap(mount)) stables.grow(mount, cost);
}

Json feedOne(Call& call) {
  Stables stables(call.player());
  Json& mount = stables.mount(call.form.amount("mountUniqueId", 1));
  require(stables.feedCost(mount) > 0, "the mount is full");
  feed(stables, mount);
  return {{"souls", stables.souls()}, {"mount", mount}};
}

Json feedAll(Call& call) {
  Stables stables(call.player());
  Amount total = 0;
  for (auto& [key, mount] : stables.state["list"].items()) total = checkedSum(total, stables.feedCost(mount));
  require(total > 0, "every mount is full");
  require(stables.souls() >= total, "too few souls", Refusal::Lacking);
  for (auto& [key, mount] : stables.state["list"].items()) feed(stables, mount);
  return {{"souls", stables.souls()}, {"mountList", stables.list()}};
}

Json addMount(Call& call) {
  Stables stables(call.player());
  const int item = call.form.number("itemId", 1);
  const int kind = int(integer(itemRow(call.player(), item), "mount"));
  require(kind > 0, "the item brings no mount");
  call.player().takeItems(item);
  Json& mount = stables.add(kind);
  return {{"mountList", {{keyOf("m", integer(mount, "mountId")), mount}}}};
}

Json removeMount(Call& call) {
  Stables stables(call.player());
  const Amount uid = call.form.amount("mountUniqueId", 1);
  Json& mount = stables.mount(uid);
  stables.requireFree(mount);
  stables.setSouls(checkedSum(stables.souls(), stables.level(mount).restore));
  stables.state["list"].erase(keyOf("m", uid));
  return {{"souls", stables.souls()}};
}

struct Reshape {
  Amount gems;
  int item, count;
};

Reshape reshapeOf(Stables& stables, const Json& mount) {
  const int kind = int(integer(mount, "mountTypeId"));
  const Amount star = integer(mount, "star");
  // The kind's own bridle, one for each star and one more.
  const int item = 41001 + kind - 9001;
  return {10 * stables.level(mount).rare * (1 + star), item, int(1 + star)};
}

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
  const Reshape offer = reshapeOf(stables, mount);
  call.player().spendGems(offer.gems);  // refuses when they are too few
  call.player().addItems(offer.item, offer.count);
  stables.state["list"].erase(keyOf("m", uid));
  stables.state["reshapeAt"] = call.now() + kReshapeCoolTime;
  return {{"gems", offer.gems}, {"itemId", offer.item}, {"num", offer.count}};
}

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
  require(gained > 0, "no troops to turn");
  for (const auto& [type, count] : troops) city.takeTroops(type, count);
  // Every kind of the city: the client takes a kind left out for none.
  Json counts = Json::object();
  for (const auto& [key, count] : city.seed("units").items()) counts[keyOf("u", idOf(key))] = count;
  stables.setSouls(checkedSum(stables.souls(), gained));
  return {{"souls", stables.souls()},
          {"city_unit_count", {{keyOf("c", city.id()), counts}}},
          {"errCode", 0},
          {"updateSeed", call.player().updateSeed()}};
}

Json upgrade(Call& call) {
  Stables stables(call.player());
  Json& mount = stables.mount(call.form.amount("mountUniqueId", 1));
  const int item = call.form.number("itemId", 1);
  const int count = call.form.number("itemNum", 1);
  const Amount each = integer(itemRow(call.player(), item), "mountExp");
  require(each > 0, "the item gives no mount experience");
  require(!stables.atCap(mount), "the mount needs a star before it grows");
  call.player().takeItems(item, count);
  stables.grow(mount, checkedProduct(each, count));
  return {{"mount", mount}};
}

Json advance(Call& call) {
  Stables stables(call.player());
  Json& mount = stables.mount(call.form.amount("mountUniqueId", 1));
  const int kind = int(integer(mount, "mountTypeId"));
  const int star = int(integer(mount, "star"));
  require(star < stables.maxStar(kind), "the mount has every star");
  const Star& row = stables.table().stars.at(kind).at(star);
  require(call.form.number("itemId") == row.item, "that is not the item of the next star");
  require(call.form.number("itemNum", 1) >= row.count, "too few items");
  call.player().takeItems(row.item, row.count);
  mount["star"] = star + 1;
  return {{"mount", mount}};
}

Json upgradeGear(Call& call) {
  Stables stables(call.player());
  Json& mount = stables.mount(call.form.amount("MountId", 1));
  const int gear = call.form.number("MountGearId", 1);
  const int kind = int(integer(mount, "mountTypeId"));
  Json* slot = nullptr;
  for (auto& [key, entry] : mount["mountgear"].items())
    if (integer(entry, "mountGearTypeId") == gear) slot = &entry;
  require(slot != nullptr, "the mount has no such gear");
  const Amount next = integer(*slot, "level") + 1;
  const auto& needs = stables.table().gearNeeds.at(kind).at(gear);
  const auto row = needs.find(int(next));
  require(row != needs.end(), "the gear is at its best");
  call.player().takeItems(gear, row->second);
  (*slot)["level"] = next;
  // The upgraded gear goes first, as the client reads it.
  Json answered = mount;
  Json gears = {{"a0", *slot}};
  int index = 1;
  for (const auto& [key, entry] : mount["mountgear"].items())
    if (integer(entry, "mountGearTypeId") != gear) gears[keyOf("a", index++)] = entry;
  answered["mountgear"] = gears;
  return {{"mountList", {{"a0", answered}}}, {"gearNum", row->second}};
}

void stock(Player& player) {
  if (player.scenario() == Scenario::Fresh) return;
  Stables stables(player);
  const bool empire = player.scenario() == Scenario::Empire;
  stables.setSouls(player.byScenario<Amount>(0, 2'500, 60'000));
  const std::vector<int> kinds =
      empire ? std::vector{9001, 9004, 9005, 9007, 9008, 9009, 9010, 9012} : std::vector{9001, 9002, 9004};
  std::vector<Json*> knights;
  for (City city : player.cities())
    for (auto& [key, knight] : city.seed("knights").items())
      if (integer(knight, "knightStatus") == kIdle && integer(knight, "isLock") == 0) knights.push_back(&knight);
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    Json& mount = stables.add(kinds[i]);
    const int star = empire ? int(i % 4) : 0;
    mount["star"] = star;
    stables.grow(mount, empire ? 40'000 * Amount(i + 1) : 3'000 * Amount(i + 1));
    // Some have gone hungry since their last meal.
    if (i % 3 == 1) mount["energyTime"] = {{"a0", 0}, {"a1", player.now() + 3 * 3600}, {"a2", player.now() + 8 * 3600}};
    if (empire && i < 3)
      for (auto& [key, entry] : mount["mountgear"].items()) entry["level"] = 1 + int(i);
    if (empire && i < 2 && i < knights.size() &&
        integer(*knights[i], "knightLevel") >= stables.level(mount).knightLevel)
      mount["knightId"] = (*knights[i])["knightId"];
  }
  for (const auto& [item, count] : std::map<int, Amount>{{3002, 7}, {3003, 3}, {6201, 2}, {6101, 10}, {41002, 1}})
    player.addItems(item, empire ? count * 3 : count);
}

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
});

}  // namespace

namespace {
/// What the mount that a knight rides gives him, by its level, its star and its gear; nothing while it is hungry.
Edge rideOf(Player& player, Amount knightId) {
  if (knightId <= 0 || !player.own("mounts").is_object()) return {};
  Stables stables(player);
  const Json* mount = stables.riddenBy(knightId);
  if (!mount || stables.fullDegree(*mount) <= kMiddleBase) return {};
  const int kind = int(integer(*mount, "mountTypeId"));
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

MountEdge mountEdgeOf(Player& player, Amount knightId) {
  const Edge ride = rideOf(player, knightId);
  return {double(ride.attack) / 10'000, double(ride.life) / 10'000};
}

Amount mountTroopsOf(Player& player, Amount knightId) { return rideOf(player, knightId).limit; }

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
