// The shipped tables make a game: everything they ask for can be had, and waiting grows with the level.
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/content/Resources.h"
#include "realm/Content.h"

namespace realm {
namespace {

constexpr int kTopResearchLevel = 10;
constexpr int kAcademy = 11;
constexpr int kRaces = 2;
/// The order of a plain city, and of the two race cities.
constexpr int kCityOrders[] = {1, 99, 100};

class Tables : public testing::TestWithParam<int> {
 protected:
  const Json& buildings() { return content_.table(keyOf("building_", GetParam())); }
  const Json& gameData() { return content_.table(keyOf("d_", GetParam())); }

  Content content_{engine::resources::root(), {}};
};

/// What a player has reached: building levels per city order, and technology levels.
struct Progress {
  std::map<int, std::map<int, Amount>> buildings;
  std::map<int, Amount> technologies;
};

bool holdsOrder(const Json& row, int order) {
  const Json& orders = at(row, "city");
  return std::ranges::count(orders, Json(order)) > 0;
}

/// A building that a city cannot hold stays at level 0 there.
Amount levelIn(const std::map<int, Amount>& buildings, int type) {
  const auto found = buildings.find(type);
  return found == buildings.end() ? 0 : found->second;
}

/// Player levels come with experience and items can be bought, so only buildings and technologies can block.
bool buildingMet(const Json& needs, const Progress& progress, int order) {
  for (const auto& need : needs.items()) {
    const int id = idOf(need.key());
    const Amount level = integer(need.value());
    if (need.key().starts_with("r1_") && levelIn(progress.buildings.at(order), id) < level) return false;
    if (need.key().starts_with("r2_") && progress.technologies.at(id) < level) return false;
  }
  return true;
}

/// A pair of mode and value: in mode 1 the value itself is needed, otherwise it comes on top of the level sought.
Amount neededOf(const Json& pair, Amount level) { return integer(pair, "a1") + (integer(pair, "a0") == 1 ? 0 : level); }

bool researchMet(const Json& row, Amount level, const Progress& progress) {
  const auto& plain = progress.buildings.at(kCityOrders[0]);
  if (levelIn(plain, kAcademy) < level) return false;
  for (const auto& building : at(row, "r.r1").items())
    if (levelIn(plain, idOf(building.key())) < neededOf(building.value(), level)) return false;
  for (const auto& technology : at(row, "r.r2").items())
    if (progress.technologies.at(idOf(technology.key())) < neededOf(technology.value(), level)) return false;
  return true;
}

/// Raises whatever may be raised until nothing more can be.
Progress reachAll(const Json& buildings, const Json& research) {
  Progress progress;
  for (const int order : kCityOrders)
    for (const auto& type : buildings.items())
      if (holdsOrder(at(type.value(), "lv1"), order)) progress.buildings[order][idOf(type.key())] = 0;
  for (const auto& technology : research.items()) progress.technologies[idOf(technology.key())] = 0;

  for (bool moved = true; moved;) {
    moved = false;
    for (const int order : kCityOrders)
      for (auto& [type, level] : progress.buildings[order]) {
        const Json& next = at(buildings, keyOf("b", type) + keyOf(".lv", level + 1));
        if (next.is_null() || !holdsOrder(next, order) || !buildingMet(at(next, "r"), progress, order)) continue;
        ++level;
        moved = true;
      }
    for (auto& [id, level] : progress.technologies)
      if (level < kTopResearchLevel && researchMet(research.at(keyOf("t", id)), level + 1, progress)) {
        ++level;
        moved = true;
      }
  }
  return progress;
}

TEST_P(Tables, EveryLevelOfEveryBuildingAndTechnologyCanBeReached) {
  const Progress progress = reachAll(buildings(), gameData().at("researchData"));
  for (const int order : kCityOrders)
    for (const auto& [type, level] : progress.buildings.at(order)) {
      Amount top = 0;
      for (const auto& row : buildings().at(keyOf("b", type)).items())
        if (holdsOrder(row.value(), order)) top = std::max<Amount>(top, idOf(row.key()));
      EXPECT_EQ(level, top) << "building " << type << " in a city of order " << order;
    }
  for (const auto& [id, level] : progress.technologies) EXPECT_EQ(level, kTopResearchLevel) << "technology " << id;
}

TEST_P(Tables, FirstStepsTakeSecondsAndLaterOnesLonger) {
  constexpr Amount kFirstStepAtMost = 30;
  for (const auto& type : buildings().items()) {
    Amount last = 0;
    for (int level = 1; type.value().contains(keyOf("lv", level)); ++level) {
      const Amount seconds = integer(type.value(), keyOf("lv", level) + ".c.a6");
      EXPECT_GT(seconds, last) << type.key() << " level " << level;
      if (level == 1) EXPECT_LE(seconds, kFirstStepAtMost) << type.key();
      last = seconds;
    }
  }
  for (const auto& technology : gameData().at("researchData").items())
    EXPECT_GT(integer(technology.value(), "c.a10"), 0) << technology.key();
}

TEST_P(Tables, ItemsThatTheCityAsksForAreSold) {
  const Json& items = gameData().at("itemlist");
  std::set<std::string> wanted;
  for (const auto& type : buildings().items())
    for (const auto& level : type.value().items())
      for (const auto& need : at(level.value(), "r").items())
        if (need.key().starts_with("r8_")) wanted.insert(keyOf("i", idOf(need.key())));
  for (const auto& type : at(gameData(), "cityGuardian.buffTypeList").items())
    for (const auto& level : type.value().items())
      for (const auto& offering : at(level.value(), "formula").items()) wanted.insert("i" + offering.key());
  for (const int hourglass : {1, 2, 3, 4, 5, 6, 7, 95, 96, 97, 98, 99}) wanted.insert(keyOf("i", hourglass));

  ASSERT_FALSE(wanted.empty());
  for (const std::string& item : wanted) {
    EXPECT_TRUE(items.contains(item)) << item;
    EXPECT_GT(integer(items, item + ".price"), 0) << item;
  }
}

INSTANTIATE_TEST_SUITE_P(EachRace, Tables, testing::Range(1, kRaces + 1));

}  // namespace
}  // namespace realm
