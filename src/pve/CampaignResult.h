// The outcome of a campaign march: what it does to its level and map, and the report that tells of it.
#pragma once

#include <string_view>

#include "core/HashObject.h"

namespace vellgard {

class CampaignResult {
 public:
  /// Keeps the realm's answer to the march that has just been fought, until it is shown.
  static void store(const Hash& result, int campaignType);
  /// For the march that has just finished: writes the result into its level and map, adds the winnings and opens
  /// the record or the report.
  static void applyAndShow();
  /// Whether a won battle raised the map's best; 1 "map clear", 2 "new record", 0 neither.
  static int recordMode(bool won, std::int64_t newBest, std::int64_t oldBest, bool mapWasPassed, bool isEndLevel);
  /// Whether the battle's rounds name a critical blow: three or more parts split by "_", the second above 1.
  static bool wasCritical(std::string_view rounds);
  /// Whether the leading knight is one of the heroes whose special skill can take effect in the campaign.
  static bool hasSpecialSkill(std::string_view knightNameId);
};

}  // namespace vellgard
