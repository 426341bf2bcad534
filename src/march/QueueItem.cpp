/*
 * Base timing for queue items: derives duration and remaining seconds from start and end, and
 * keeps the pause between requests for help.
 */
#include "march/QueueItem.h"

#include <tuple>

#include "app/GameMain.h"

namespace vellgard {

void QueueItem::calcRemainingTime() {
  constexpr int kHelpPause = 60;
  const std::int64_t now = GameMain::unixtime();
  // The times come from the wire; within this range no sum or difference of them overflows.
  constexpr std::int64_t kFarthest = std::int64_t(1) << 40;
  startTime = std::clamp(startTime, -kFarthest, kFarthest);
  endTime = std::clamp(endTime, -kFarthest, kFarthest);
  needed = endTime - startTime;
  timeRemaining = endTime - now;
  // A request sent at 1000 blocks further ones until a recalculation at 1060 or later; 0 means
  // none is pending.
  if (helpSentAt != 0 && now - helpSentAt >= kHelpPause) {
    helpSentAt = 0;
    helpNeedCheck = true;
  }
}

void QueueItem::speed2EndTime(std::int64_t newEndTime) {
  // The start moves first because the shift needs the old end.
  startTime += newEndTime - endTime;
  endTime = newEndTime;
}

bool QueueItem::takeTimesOf(const QueueItem& newer) {
  const auto times = [](const QueueItem& item) {
    return std::tuple(item.startTime, item.endTime, item.help_cur, item.help_max);
  };
  if (times(*this) == times(newer)) return false;
  std::tie(startTime, endTime, help_cur, help_max) = times(newer);
  calcRemainingTime();
  return true;
}

void QueueItem::helpSended() { helpSentAt = GameMain::unixtime(); }

}  // namespace vellgard
