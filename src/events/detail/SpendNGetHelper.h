// The texts of spend-and-get rewards, which the milestone strip and the reward rows share.
#pragma once

#include <string>

#include "events/EventCenterData.h"

namespace vellgard {

class SpendNGetHelper {
 public:
  static std::string GetRewardTitle(const eventCenter::SpendNGetReward* reward);
  static std::string GetRewardName(const eventCenter::SpendNGetReward* reward);
  static std::string GetRewardDesc(const eventCenter::SpendNGetReward* reward);
  static std::string GetRewardIconName(const eventCenter::SpendNGetReward* reward);
  /// A fraction as a percentage with one decimal: 0.1234 is "12.3 %".
  static std::string FormatPercent(double value);
  /// As `FormatPercent`, but never rounded up: 0.99999 is "99.9 %".
  static std::string FormatPercentAndTrimLowDecimal(double value);
};

}  // namespace vellgard
