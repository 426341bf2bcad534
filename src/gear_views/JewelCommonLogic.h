// What all jewel screens share: what a socket value means, names, effects, costs and the order of jewel lists.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/Engine.h"
#include "core/HashObject.h"
#include "gear_views/JewelGDS.h"

namespace vellgard {

/// One kind of jewel that the player owns, as a list shows it.
struct JewelViewObject {
  JewelRow jewelData;
  int count = 0;
  bool operator==(const JewelViewObject& other) const { return jewelData == other.jewelData && count == other.count; }
  /// The jewel's id; 0 without a row.
  int id() const { return jewelData ? jewelData->id : 0; }
  /// Whether a list row's data is a record of the same jewel, as rows tell their data apart.
  bool sameJewelAs(const engine::Value& data) const {
    const auto* other = data.find<JewelViewObject>();
    return other && other->jewelData && jewelData && other->jewelData->id == jewelData->id;
  }
};

/// The order of the combining list: by kind, and within a kind what can be combined first, then by rising level,
/// and jewels at their top level last.
struct JewelViewObjectComparator {
  static int Compare(const JewelViewObject& left, const JewelViewObject& right);
};

class JewelCommonLogic {
 public:
  static constexpr char JEWEL_NAME_KEY[] = "jewelryname.j";

  /// Socket values: 0 is a socket still locked, 20000000 one that holds no jewel, anything else a jewel's id.
  static bool IsJewelSocketLocked(int value) { return value == 0; }
  static bool IsJewelSocketEmpty(int value) { return value == 20000000; }
  static bool IsJewelSocketEmbeded(int value) { return !IsJewelSocketLocked(value) && !IsJewelSocketEmpty(value); }

  /// At or above the highest level that its kind may be combined to; a kind without a limit has none.
  static bool IsJewelMaxLevel(const JewelData& data);
  static bool IsJewelMaxLevel(const JewelRow& data) { return data && IsJewelMaxLevel(*data); }
  /// Below the top, with a next level, and enough of them owned for one combine.
  static bool CanJewelBeUpgraded(const JewelViewObject* object);
  static bool CanJewelBeUpgraded(const JewelViewObject& object) { return CanJewelBeUpgraded(&object); }

  static std::string GetJewelName(int id);
  static std::string GetJewelIconName(int id);
  /// 0 and 0 for an id that is no jewel.
  static void GetJewelIconValue(int id, int& category, int& level);
  static std::optional<JewelEffect> GetJewelEffectByWeaponType(int gearType, int id);
  /// Kind 3 counts troops; the others are ten-thousandths, shown as "1.50 %".
  static std::string GetJewelEffectValueString(const JewelEffect& effect);
  static std::string GetEffectString(const std::optional<JewelEffect>& effect);
  static int GetRemoveConsumerExpense(int id);
  static int GetRemoveStarsilverExpense(int id);
  static int GetUnlockConsumerExpense(int socketIndex);
  static int GetUnlockStarsilverExpense(int socketIndex);
  static Color GetRarityColor(int rarity);

  /// The rule of kinds that the jewel lists share: crit jewels first, then crit-rate ones, then the rest.
  static int CompareCategories(int left, int right);

 private:
  static inline Hash jewelMaxLevel;
  static inline std::map<int, int> maxLevelMap;
};

}  // namespace vellgard
