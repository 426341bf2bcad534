/*
 * Looks up building data in nested rows, first by type ("b5"), then by level ("lv3"), then by
 * short keys for costs, conditions, effects and pictures. The getters are thin readers over
 * levelRow and prestigeStep, and an absent row simply yields an empty one further down. Costs and
 * conditions come in two sets, picked by isHollowpeaks. The requirement getters turn the rows into
 * Requirement lists, which getBuildCheckReqs joins into one.
 */
#include "city/GDS_Building.h"

#include "app/GameMain.h"
#include "core/Constant.h"
#include "core/Global.h"
#include "economy/Resource.h"

namespace vellgard {
namespace {

// The build time sits in the same list as the resource costs, which is why
// getBuildBaseTimeForLevel reads it through getCostResource.
constexpr int kTimeIndex = 6;

// With no order given and no GameMain yet, the order stays empty, compares unequal and selects the
// ordinary data.
bool isHollowpeaks(std::optional<int> cityOrder = {}) {
  if (!cityOrder && GameMain::exists()) cityOrder = GameMain::instance().getCurCityOrder();
  return cityOrder == Constant::CityType::HOLLOWPEAKS;
}

/// The id and the value of each entry whose key starts with the prefix.
std::vector<std::pair<int, int>> entriesOf(const Hash& conditions, std::string_view prefix) {
  // The rest of the key is the id: with the prefix "r8_", an entry "r8_120" of value 3 gives {120,
  // 3}. The underscore belongs in the prefix, since "r1" alone would also match the player level
  // key "r11".
  std::vector<std::pair<int, int>> entries;
  for (const auto& [key, value] : conditions)
    if (key.starts_with(prefix)) entries.emplace_back(Global::INT32(Value(key.substr(prefix.size()))), value.toInt());
  return entries;
}

// Drops entries that need 0 or less, whereas getBuildNeedItems returns them as they stand.
template <class Make>
Requirements requirementsOf(const Hash& conditions, std::string_view prefix, Make make) {
  Requirements list;
  for (const auto& [id, need] : entriesOf(conditions, prefix))
    if (need > 0) list.push_back(make(id, need));
  return list;
}

}  // namespace

Hash GDS_Building::typeRow(int type) const { return getData().child(fmt::format("b{}", type)); }

Hash GDS_Building::levelRow(int type, int level) const { return typeRow(type).child(fmt::format("lv{}", level)); }

Hash GDS_Building::costs(int type, int level, std::optional<int> cityOrder) const {
  return levelRow(type, level).child(isHollowpeaks(cityOrder) ? "c100" : "c");
}

Hash GDS_Building::conditions(int type, int level) const {
  return levelRow(type, level).child(isHollowpeaks() ? "r100" : "r");
}

// A negative cost reads as 0, so callers can add or compare amounts without checking the sign.
int GDS_Building::getCostResource(int type, int level, int resourceId, std::optional<int> cityOrder) const {
  return std::max(0, costs(type, level, cityOrder).child(Hash::arrayKey(resourceId)).toInt());
}

int GDS_Building::getBuildBaseTimeForLevel(int type, int level) const {
  return getCostResource(type, level, kTimeIndex);
}

std::vector<GDS_Building::NeedItem> GDS_Building::getBuildNeedItems(int type, int level) const {
  std::vector<NeedItem> items;
  for (const auto& [id, count] : entriesOf(conditions(type, level), "r8_")) items.push_back({id, count});
  return items;
}

std::vector<int> GDS_Building::getNeedCityOrder(int type, int level) const {
  std::vector<int> orders;
  for (const Hash& order : levelRow(type, level).child("city").values()) orders.push_back(order.toInt());
  return orders;
}

float GDS_Building::getBuildingEffect(int type, int level, std::string_view kind) const {
  return levelRow(type, level).child("e").child(fmt::format("e{}", kind)).toFloat();
}

// Counts up from level 1 and stops at the first gap: with rows for 1, 2, 3 and 5 the result is 3.
// An unknown type gives 0.
int GDS_Building::getBuildingTopLevel(int type) const {
  int top = 0;
  while (levelRow(type, top + 1)) ++top;
  return top;
}

// The fallback is the text "0", not an empty string.
std::string GDS_Building::imageIndex(int type, int level, std::string_view key) const {
  const Hash index = levelRow(type, level).child(key);
  return index ? index.toText() : "0";
}

// Steps outside the range give an empty row, so callers may ask for the step after the last one;
// getMaxLevelOfThisPrestige does so for stage 3.
Hash GDS_Building::prestigeStep(int type, int step) const {
  return step < 0 || step > kPrestigeSteps ? Hash() : typeRow(type).child("p").child(fmt::format("p{}", step));
}

// A step without data has the threshold 0, so the test for a positive level keeps level 0 from
// matching it.
Hash GDS_Building::stepEndingAt(int type, int level) const {
  for (int step = kPrestigeSteps; step > 0; --step)
    if (level > 0 && getPrestigeLevel(type, step) == level) return prestigeStep(type, step);
  return {};
}

int GDS_Building::getPrestigeLevel(int type, int step) const { return prestigeStep(type, step).child("lv").toInt(); }

// A stage ends where the next step begins. With thresholds 10 and 20 and no third step, stage 0
// ends at 10, stage 1 at 20 and stage 2 at the building's top level.
int GDS_Building::getMaxLevelOfThisPrestige(int type, int stage) const {
  const int threshold = getPrestigeLevel(type, stage + 1);
  return threshold != 0 ? threshold : getBuildingTopLevel(type);
}

// Searches from the highest step down and takes the first threshold strictly below the level. With
// a first threshold of 10, level 10 is still {0, 10} and level 11 becomes {1, 1}, in line with
// isPrestigeLevel, which is true at 10.
PrestigeData GDS_Building::getPrestigeDataFromRealLv(int type, int level) const {
  for (int step = kPrestigeSteps; step > 0; --step)
    if (const int threshold = getPrestigeLevel(type, step); threshold != 0 && threshold < level)
      return {step, level - threshold};
  return {0, level};
}

std::optional<Requirement> GDS_Building::getBuildPlayerLvReq(int type, int level) const {
  const int need = conditions(type, level).child("r11").toInt();
  return need > 0 ? std::optional(Requirement::playerLevel(need)) : std::nullopt;
}

Requirements GDS_Building::getBuildBuildingReq(int type, int level) const {
  return requirementsOf(conditions(type, level), "r1_", Requirement::building);
}

Requirements GDS_Building::getBuildTechReq(int type, int level) const {
  return requirementsOf(conditions(type, level), "r2_", Requirement::research);
}

Requirements GDS_Building::getBuildItemsReq(int type, int level) const {
  return requirementsOf(conditions(type, level), "r8_", Requirement::item);
}

// The last resource depends on the current city: AURALITE in Hollowpeaks, PEARL elsewhere.
// Resources that cost nothing are left out of the list.
Requirements GDS_Building::getBuildCostReq(int type, int level) const {
  using namespace Constant::ResourceType;
  Requirements list;
  for (const int resource : {GOLD, FOOD, LUMBER, STONE, IRON, isHollowpeaks() ? AURALITE : PEARL})
    if (const int amount = getCostResource(type, level, resource); amount > 0)
      list.push_back(getRequirementModel(resource, amount));
  return list;
}

// The stock set against the amount is that of the current city, the same city that decides which
// costs apply.
Requirement GDS_Building::getRequirementModel(int resourceId, std::int64_t amount) {
  const int cityId = GameMain::instance().getCurCityId();
  return Requirement::resource(resourceId, amount, Resource::instance().getCountForType(resourceId, cityId));
}

// Population comes from the same cost row as the resources, but getBuildCostReq leaves it out
// because it becomes a requirement of its own kind, marked as locked.
std::optional<Requirement> GDS_Building::getPopulationReq(int type, int level) const {
  const int need = getCostResource(type, level, Constant::ResourceType::POPULATION);
  if (need < 1) return std::nullopt;
  Requirement people = Requirement::population(need);
  people.locked = true;
  return people;
}

// The order of the calls is the order of the list, so moving one changes what the player sees.
// Population comes between the resources and the items, and a level without data gives an empty
// list.
Requirements GDS_Building::getBuildCheckReqs(int type, int level) const {
  Requirements list;
  const auto append = [&list](const Requirements& more) { list.insert(list.end(), more.begin(), more.end()); };
  if (const auto playerLevel = getBuildPlayerLvReq(type, level)) list.push_back(*playerLevel);
  append(getBuildBuildingReq(type, level));
  append(getBuildTechReq(type, level));
  append(getBuildCostReq(type, level));
  if (const auto people = getPopulationReq(type, level)) list.push_back(*people);
  append(getBuildItemsReq(type, level));
  return list;
}

}  // namespace vellgard
