// A march against a campaign level: the energy it costs, the request of its campaign, and what the instant answer
// brings, up to the report.
#pragma once

#include <cstdint>
#include <functional>

#include "net/http/LoomNet.h"

namespace vellgard {

class CampaignMarch {
 public:
  static bool isCampaign(int marchType);
  /// The march kind of a level of that campaign; 11 for the alliance boss.
  static int marchTypeOf(int campaignType, bool allianceBoss);
  /// Opens the march dialog against the level, with the march kind of its campaign.
  static void openDialog(const class PVELevel& level, int campaignType);
  /// Checks the energy (too little opens the refill), posts the march and, once the realm has fought it, returns to
  /// the map and shows the outcome. `sent` runs when the realm has accepted it.
  static void send(const FieldTable& fields, std::int64_t levelId, int campaignType, std::function<void()> sent);
  /// The energy that an attack on the level costs.
  static int energyCost(const class PVELevel& level);
  /// Whether today every level of that campaign costs one fixed price, the realm's "todayenergy".
  static bool isFlatCost(int campaignType);
};

}  // namespace vellgard
