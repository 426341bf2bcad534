// What an item's id alone says about it.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "core/Singleton.h"

namespace vellgard {

/// Both ends are included.
struct IdRange {
  // Equal ends make a range of one id; if first is above last, nothing is in it.
  int first, last;
  constexpr bool has(int id) const { return first <= id && id <= last; }
};

class ItemIds {
 public:
  static constexpr int ALLIANCE_RENAME_ITEM_ID = 924;
  static constexpr int kHypnotize = 355, kPlayerRename = 922, kCityRename = 923;
  // The pearl crates are part of kCrates, but the auralite crates lie outside it, so a test for
  // kCrates alone misses them.
  static constexpr IdRange kCrates{1001, 1077}, kPearlCrates{1071, 1077}, kAuraliteCrates{1081, 1086};
  static constexpr IdRange kTroops{50000, 59999}, kCastarDeposits{2121, 2125};
  static constexpr IdRange kRunes{30100, 30999}, kSkillBooks{5200, 5999};
  /// Never listed at start, and never offered.
  static constexpr IdRange kHidden{10018, 10019};

  // These lists are not in ascending order, so they are searched with isIn and not with a binary
  // search.
  static constexpr std::array GOLD{103, 101, 102}, FOOD{113, 111, 112}, LUMBER{123, 121, 122};
  static constexpr std::array STONE{133, 131, 132}, IRON{143, 141, 142};
  static constexpr std::array GloryBoosts{1511, 1512, 1513, 1514, 1515, 1521, 1522, 1523, 1524, 1525};
  // The gap is deliberate to keep: IsUseable refuses 2021 to 2024.
  static constexpr std::array TroopSizeBoosts{2011, 2012, 2013, 2014, 2015, 2016, 2017, 2018, 2019,
                                              2025, 2026, 2027, 2028, 2029, 2030, 2031, 2032, 2033};
  // The population ids must stay consecutive and ascending, because usefulSettlerItems uses the
  // distance from the first one as an index into its amounts.
  static constexpr std::array CastarBoosts{951, 952, 953, 954}, POPULATION{351, 352, 353, 354};
  static constexpr std::array AttackBoosts{261, 262, 263, 264, 281, 282, 291};
  static constexpr std::array DefenseBoosts{271, 272, 273, 274, 301, 302, 311};
  static constexpr std::array ReduceAttackBoosts{268, 269, 283, 284, 292};
  static constexpr std::array ReduceDefenseBoosts{278, 279, 303, 304, 312};
  static constexpr std::array MountExpBoost{3001, 3002, 3003, 3004, 3005, 3006, 3007, 3008, 3009, 3010};
  // Only part of what IsUseable refuses, which also tests whole ranges and other lists.
  static constexpr std::array Unusable{9,   390, 401, 402, 1202, 1203, 1204, 1205, 1299, 381, 382,
                                       490, 383, 384, 500, 385,  386,  591,  595,  5151, 5152};
  /// Knight experience items, in ascending order.
  static const std::vector<int> GenExpBoost;

  // Looks at one id after another, so order does not matter and an empty list gives false. The
  // span lets arrays of different lengths and the vector share it.
  static bool isIn(std::span<const int> ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

  static bool IsUseable(int id);
  // The binary search finds ids reliably only while GenExpBoost stays ascending. The list is
  // filled during start-up, so initializers of statics in other source files must not count on it.
  static bool IsGenExpBoost(int id) { return std::ranges::binary_search(GenExpBoost, id); }
  /// The highest knight level at which an experience item may be used.
  static int MaxLevelOfGenExpBoostItem(int id);
  // Id 8000 is in this range and also in CheckIsForAwakeNewHeroes, so IsUseable treats it
  // differently from 8001.
  static bool IsGeneralUpgrade(int id) { return IdRange{8000, 8300}.has(id); }
  static bool IsGoldBoost(int id) { return isIn(GOLD, id); }
  static bool IsFoodBoost(int id) { return isIn(FOOD, id); }
  static bool IsLumberBoost(int id) { return isIn(LUMBER, id); }
  static bool IsStoneBoost(int id) { return isIn(STONE, id); }
  static bool IsIronBoost(int id) { return isIn(IRON, id); }
  static bool IsResourceBoost(int id) {
    return IsGoldBoost(id) || IsFoodBoost(id) || IsLumberBoost(id) || IsStoneBoost(id) || IsIronBoost(id);
  }
  static bool IsGloryBoost(int id) { return isIn(GloryBoosts, id); }
  static bool IsTroopSizeBoost(int id) { return isIn(TroopSizeBoosts, id); }
  static bool IsFertilizePeople(int id) { return isIn(POPULATION, id); }
  static bool IsAttackBoost(int id) { return isIn(AttackBoosts, id); }
  static bool IsDefenseBoost(int id) { return isIn(DefenseBoosts, id); }
  static bool IsReduceAttackBoost(int id) { return isIn(ReduceAttackBoosts, id); }
  static bool IsReduceDefenseBoost(int id) { return isIn(ReduceDefenseBoosts, id); }
  // The boosts that reduce an enemy's attack or defense are not counted here.
  static bool IsCombatBoost(int id) { return IsAttackBoost(id) || IsDefenseBoost(id); }
  // Ids 2107 to 2110 belong neither to this range nor to that of IsAddWorldGem.
  static bool IsAddGem(int id) { return IdRange{2101, 2106}.has(id); }
  static bool IsAddWorldGem(int id) { return IdRange{2111, 2116}.has(id); }
  static bool IsMountBuyItem(int id) { return IdRange{41001, 49905}.has(id); }
  // The range takes in all of kSkillBooks, 5200 to 5999, so IsUseable refuses a skill book unless
  // its category is the crystals'.
  static bool CheckIsDummyItems(int id) { return IdRange{4060, 6999}.has(id); }
  static bool CheckIsForAwakeNewHeroes(int id) {
    // These are single ids and not the starts of ranges: 9100 matches, 9101 does not.
    return isIn(std::array{7000, 8000, 9000, 9100, 9200, 9300, 9400, 9500, 9600}, id);
  }

  /// The order of ids in lists: ascending, except that some runs of troop items move ahead of others.
  static int compareForDisplay(int a, int b);
  /// Whether one of those runs always stands before this id.
  static bool followsAnotherRun(int id);
};

class ForbidBuyItemId : public SingletonCS<ForbidBuyItemId> {
 public:
  bool IsForbidBuyItemId(int id) const { return ItemIds::isIn(ids_, id); }

 private:
  // The size is part of the type, so it has to grow with each id added.
  std::array<int, 1> ids_{902};
};

}  // namespace vellgard
