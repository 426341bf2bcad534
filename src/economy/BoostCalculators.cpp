/*
 * Works on boosts kept as pairs of an end and a percent. One helper adds up the percents whose end
 * is still ahead, the other finds the nearest of those ends, and the calculators differ only in
 * the steps they hand over. Nothing is stored, so the caller passes the same `now` to both to get
 * figures that match.
 */
#include "economy/BoostCalculators.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

namespace vellgard {
namespace {

// 2,592,000 seconds.
constexpr std::int64_t kPermanentSpan = 30 * 24 * 3600;

template <class Percent>
struct Step {
  std::int64_t end;
  Percent percent;
};

template <class Percent>
Percent sumRunning(std::int64_t now, Percent total, std::initializer_list<Step<Percent>> steps) {
  // At 100, steps of 50% ending at 100 and 20% ending at 101 add 20 to the total: an end equal to
  // `now` no longer counts.
  for (const auto& step : steps)
    if (step.end > now) total += step.percent;
  return total;
}

std::int64_t earliestEnd(std::int64_t now, std::initializer_list<std::int64_t> ends) {
  std::int64_t earliest = 0;
  // 0 stands for "none found yet" and is also the answer when nothing runs. At 100, the ends 90,
  // 0, 150 and 120 give 120.
  for (const std::int64_t end : ends)
    if (end > now && (earliest < 1 || end < earliest)) earliest = end;
  return earliest;
}

}  // namespace

int TroopSizeCalculator::GetTotalBoost(std::int64_t now) const {
  return sumRunning<int>(
      now, 0, {{time_50, 50}, {time_100, 100}, {time_200, 200}, {time_150, 150}, {time_250, 250}, {time_300, 300}});
}

std::int64_t TroopSizeCalculator::GetExpireTime(std::int64_t now) const {
  return earliestEnd(now, {time_50, time_100, time_200, time_150, time_250, time_300});
}

float CombatBoostCalculator::GetTotalBoost(std::int64_t now) const {
  const float items =
      sumRunning<float>(now, float(AddBoost), {{Boost20, 20}, {Boost100, 100}, {Boost200, 200}, {Boost50, 50}});
  return sumRunning<float>(now, items, {{moraleUpExpire, moraleUpPercent}, {moraleUpExpire06, moraleUpPercent06}});
}

float CombatBoostCalculator::GetAttackDebuff(std::int64_t now) const {
  return sumRunning<float>(now, float(attackDebuff), {{AtkDebuff50, 50}, {AtkDebuff100, 100}, {AtkDebuff200, 200}});
}

float CombatBoostCalculator::GetDefenseDebuff(std::int64_t now) const {
  return sumRunning<float>(now, float(defenseDebuff), {{DefDebuff50, 50}, {DefDebuff100, 100}, {DefDebuff200, 200}});
}

std::int64_t CombatBoostCalculator::GetExpireTime(std::int64_t now, bool permanent) const {
  // Takes precedence over the timed steps, even where one of them ends sooner.
  if (permanent && AddBoost > 0) return now + kPermanentSpan;
  return earliestEnd(now, {Boost20, Boost50, Boost100, Boost200, moraleUpExpire, moraleUpExpire06});
}

std::int64_t CombatBoostCalculator::GetAtkDebuffExpireTime(std::int64_t now) const {
  return earliestEnd(now, {AtkDebuff50, AtkDebuff100, AtkDebuff200});
}

std::int64_t CombatBoostCalculator::GetDefDebuffExpireTime(std::int64_t now) const {
  return earliestEnd(now, {DefDebuff50, DefDebuff100, DefDebuff200});
}

int GloryBoostCalculator::GetTotalBoost(std::int64_t now) const {
  // Added up in 64 bits and then capped, because the event's percent is a free figure: one near
  // the largest int plus 150 would overflow an int.
  const auto total = sumRunning<std::int64_t>(now, 0, {{time_50, 50}, {time_100, 100}, {time_event, percent_event}});
  return int(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

std::int64_t GloryBoostCalculator::GetExpireTime(std::int64_t now) const {
  return earliestEnd(now, {time_50, time_100, time_event});
}

}  // namespace vellgard
