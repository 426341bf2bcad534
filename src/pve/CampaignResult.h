// The outcome of a campaign march: what it does to its level and map, and the report that tells of it.
#pragma once

#include "core/Unbuilt.h"

namespace vellgard {

class CampaignResult {
 public:
  /// For the march that has just finished.
  static void applyAndShow() { VG_UNBUILT(); }
};

}  // namespace vellgard
