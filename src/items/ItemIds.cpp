/*
 * Answers questions about items from their ids, using fixed ranges and lists. The experience items
 * are built once at start-up in ascending order, which the binary search in IsGenExpBoost relies
 * on. For display, placeOf turns an id into a sort key that compareForDisplay compares.
 */
#include "items/ItemIds.h"

#include "core/Constant.h"
#include "items/ShopData.h"

namespace vellgard {
namespace {

std::vector<int> experienceItems() {
  struct Run {
    int first, last, step;
  };
  std::vector<int> ids;
  // The runs ascend and do not overlap, so the list needs no sorting. The run from 2305 goes 2305,
  // 2310 and so on up to 2395.
  for (const Run run : {Run{361, 365, 1}, {2201, 2290, 1}, {2305, 2395, 5}, {2399, 2399, 1}, {2405, 2750, 5}})
    for (int id = run.first; id <= run.last; id += run.step) ids.push_back(id);
  return ids;
}

bool inAny(std::initializer_list<IdRange> ranges, int id) {
  return std::ranges::any_of(ranges, [id](IdRange range) { return range.has(id); });
}

/// A run of ids that is listed just before `anchor`; of two with one anchor, the one with more `lead` is first.
struct Promotion {
  IdRange ids;
  int anchor, lead;
};
constexpr Promotion kPromotions[] = {{{50100, 50144}, 50000, 1}, {{50296, 50298}, 50290, 1},
                                     {{50431, 50435}, 50401, 2}, {{50421, 50430}, 50401, 1},
                                     {{55033, 55040}, 55001, 2}, {{55009, 55016}, 55001, 1}};

// Tuples compare from left to right: 50120 gives (50000, -1, 50120), just before (50000, 0,
// 50000). At anchor 50401, the run from 50431 with lead 2 precedes the one from 50421 with lead 1.
std::tuple<int, int, int> placeOf(int id) {
  for (const Promotion& promotion : kPromotions)
    if (promotion.ids.has(id)) return {promotion.anchor, -promotion.lead, id};
  return {id, 0, id};
}

}  // namespace

const std::vector<int> ItemIds::GenExpBoost = experienceItems();

bool ItemIds::IsUseable(int id) {
  // Tested first, so that no range below can rule out a crystal.
  if (ShopData::GetItemCategory(id) == Constant::ItemCategory::KnowledgeCrystal) return true;
  return !(inAny({{4000, 4030}, {600, 605}, {7001, 7060}, {2021, 2024}}, id) || CheckIsDummyItems(id) ||
           CheckIsForAwakeNewHeroes(id) || id == ALLIANCE_RENAME_ITEM_ID || isIn(MountExpBoost, id) ||
           isIn(Unusable, id) || IsGenExpBoost(id));
}

// Id 2201 gives 205, 2290 gives 650 and 2405 gives 305. Id 2399 has to be tested before the
// general rule, and 2406 gives 0 because it is no multiple of 5.
int ItemIds::MaxLevelOfGenExpBoostItem(int id) {
  if (id < 1000) return 242;
  if (id < 2300) return 5 * id - 10800;
  if (id == 2399) return 300;
  if (id < 2399 || (IdRange{2405, 2750}.has(id) && id % 5 == 0)) return id - 2100;
  return 0;
}

int ItemIds::compareForDisplay(int a, int b) { return a == b ? 0 : placeOf(a) < placeOf(b) ? -1 : 1; }

// Ids from 50421 are promoted themselves, yet still follow the run from 50431.
bool ItemIds::followsAnotherRun(int id) {
  return inAny({{50000, 50065}, {50290, 50295}, {50401, 50415}, {50421, 50425}, {55001, 55008}, {55017, 55032}}, id);
}

}  // namespace vellgard
