// What the screens know of one type of unit or wall defence. Every list that the models hand out shares these records.
#pragma once

#include "city/Utility.h"
#include "core/Constant.h"
#include "core/Engine.h"

namespace vellgard {

/// What units and defences have in common.
struct TroopRecord : engine::Record {
  int typeId = 0;
  std::string troopName, description;
  /// Filled by the screens, as is `bLocked`.
  Requirements requirements;
  bool bLocked = false;
  /// The orders of the cities that can produce it.
  std::vector<int> availableCities;
  /// At home, in the city that the record was made for.
  std::int64_t owned = 0;
  int attack = 0, health = 0, might = 0;
  int attackRate = 0, lifeRate = 0;  ///< In stars.
  int actType = 0;                   ///< 1 supply, 2 horse, 3 foot, 4 ranged.
  int level = 0;                     ///< The tier.
  int trainable = 0;                 ///< A `Constant::TroopTrainType`.
};

struct TroopInfo : TroopRecord {
  /// Tactical troops last; otherwise by tier, type and id. True when `l` comes first.
  static bool CompareByLevelAndType(const Shared<TroopInfo>& l, const Shared<TroopInfo>& r) {
    return std::tuple(l->IsTacticsTroop(), l->level, l->actType, l->typeId) <
           std::tuple(r->IsTacticsTroop(), r->level, r->actType, r->typeId);
  }

  bool IsTacticsTroop() const { return category == Constant::TroopCategory::TACTICS; }
  bool IsSwornTroop() const { return category == Constant::TroopCategory::LEGENDARY; }

  std::string troopTexturePath;
  int speed = 0, load = 0, upkeep = 0, soul = 0;
  int category = 0;
  /// The owner's, for the troops of an incoming attack.
  int race = 0;
  /// Chosen for a march, and the most that may be.
  int selectNum = 0, limit = 0;
  /// Chosen for treatment or dismissal.
  std::int64_t woundedSelectNum = 0;
};

struct FortInfo : TroopRecord {
  static bool CompareByLevelAndType(const Shared<FortInfo>& a, const Shared<FortInfo>& b) {
    return std::tie(a->level, a->actType) < std::tie(b->level, b->actType);
  }

  std::int64_t selectNum = 0;
};

using Troops = std::vector<Shared<TroopInfo>>;
using Forts = std::vector<Shared<FortInfo>>;

}  // namespace vellgard
