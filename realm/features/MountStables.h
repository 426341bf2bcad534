// The stables of a player, as the mounts' rules and the battles read them: the tables of levels, stars and gear, and
// each mount's state, which lives with the player, out of the seed.
#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "realm/Feature.h"

namespace realm::mounts {

/// The full degree at which the hunger's first and second bands end.
constexpr int kHighBase = 80, kMiddleBase = 50;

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

/// The tables as the content holds them now.
const Tables& tables(World& world);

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

}  // namespace realm::mounts
