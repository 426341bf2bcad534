// What the buff model tells the buff menu: a row of its list, and the page of one buff.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/BoostCalculators.h"
#include "economy/GloryBuff.h"

namespace vellgard {

struct BuffRow {
  int type = 0, itemId = 0;
  std::string path;  ///< Its picture.
  std::string description;
  std::string alert;  ///< Why it cannot be had.
  std::int64_t endTime = 0;
  std::int64_t aliBuffTime = 0;  ///< The end of the alliance's protection, which may outlast the player's own.
  bool running = false;
  bool canClick = true;
};

/// An item that starts or extends a buff. Anti-scouting is bought without one, and has the id 0.
struct BuffItem {
  int id = 0, type = 0;
};

struct BuffDetail {
  int type = 0, id = 0;
  std::string icon, des;
  std::int64_t endTime = 0;
  std::int64_t ibuffTime = 0;  ///< The player's own end.
  std::int64_t aliBuffTime = 0;
  std::vector<BuffItem> items;

  // At most one of the calculators is there.
  std::optional<CombatBoostCalculator> CombatBoost;
  std::optional<GloryBoostCalculator> GloryBuffBoost;
  std::optional<TroopSizeCalculator> troopSizeBoost;
  /// The items whose pictures stand for the steps of a combat boost.
  int icon20 = 0, icon50 = 0, icon100 = 0, icon200 = 0;
  std::vector<GloryBuffItem> GloryBoost;
};

}  // namespace vellgard
