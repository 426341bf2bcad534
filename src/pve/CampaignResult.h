// The outcome of a campaign march: what it does to its level and map, and the report that tells of it.
#pragma once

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
};

}  // namespace vellgard
