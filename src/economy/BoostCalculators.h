// Turns the ends of stacked boosts into the percent in force and the moment at which it next changes.
// Times are Unix seconds, 0 for a step that is not there. A step has ended once the clock reaches its end.
#pragma once

#include <cstdint>

namespace vellgard {

struct TroopSizeCalculator {
  std::int64_t time_50 = 0, time_100 = 0, time_200 = 0, time_150 = 0, time_250 = 0, time_300 = 0;

  int GetTotalBoost(std::int64_t now) const;
  std::int64_t GetExpireTime(std::int64_t now) const;
};

/// Holds the boosts of one side, attack or defence, or the debuffs of one side; every other field stays 0.
struct CombatBoostCalculator {
  std::int64_t Boost20 = 0, Boost100 = 0, Boost50 = 0, Boost200 = 0;
  /// Percents that never end.
  int AddBoost = 0, attackDebuff = 0, defenseDebuff = 0;
  std::int64_t AtkDebuff50 = 0, AtkDebuff100 = 0, AtkDebuff200 = 0;
  std::int64_t DefDebuff50 = 0, DefDebuff100 = 0, DefDebuff200 = 0;
  std::int64_t moraleUpExpire = 0;
  float moraleUpPercent = 0;
  std::int64_t moraleUpExpire06 = 0;
  float moraleUpPercent06 = 0;

  float GetTotalBoost(std::int64_t now) const;
  float GetAttackDebuff(std::int64_t now) const;
  float GetDefenseDebuff(std::int64_t now) const;
  /// With `permanent`, a boost that never ends reads as ending in 30 days.
  std::int64_t GetExpireTime(std::int64_t now, bool permanent) const;
  std::int64_t GetAtkDebuffExpireTime(std::int64_t now) const;
  std::int64_t GetDefDebuffExpireTime(std::int64_t now) const;
};

struct GloryBoostCalculator {
  std::int64_t time_50 = 0, time_100 = 0, time_event = 0;
  int percent_event = 0;

  int GetTotalBoost(std::int64_t now) const;
  std::int64_t GetExpireTime(std::int64_t now) const;
};

}  // namespace vellgard
