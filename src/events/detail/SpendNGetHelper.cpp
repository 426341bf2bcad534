#include "events/detail/SpendNGetHelper.h"

#include <cmath>

#include "app/Datas.h"
#include "app/Phrases.h"
#include "core/Global.h"
#include "items/MyItems.h"

namespace vellgard {

std::string SpendNGetHelper::GetRewardTitle(const eventCenter::SpendNGetReward* reward) {
  if (!reward) return {};
  return Datas::getArString("EventCenter.SpendReward") + " " + std::to_string(reward->rewardIndex + 1);
}

std::string SpendNGetHelper::GetRewardName(const eventCenter::SpendNGetReward* reward) {
  return reward ? Datas::getItemName(reward->itemId) : std::string();
}

std::string SpendNGetHelper::GetRewardDesc(const eventCenter::SpendNGetReward* reward) {
  return reward ? Datas::getItemDesc(reward->itemId) : std::string();
}

std::string SpendNGetHelper::GetRewardIconName(const eventCenter::SpendNGetReward* reward) {
  return reward ? MyItems::GetItemTileName(reward->itemId) : std::string();
}

std::string SpendNGetHelper::FormatPercent(double value) {
  // Rounded half away from zero, as the invariant "P1" format does.
  const double tenths = std::round(value * 1000.0);
  return withPercentApart(tenths / 10.0, 1);
}

std::string SpendNGetHelper::FormatPercentAndTrimLowDecimal(double value) {
  // Doubles fall just short of many thousandths; a hair added before the floor keeps them from losing one.
  return FormatPercent(std::floor(value * 1000.0 + 1e-9) / 1000.0);
}

}  // namespace vellgard
