/*
 * Counts march energy forward from the seed's last recovery time, so the figures move between
 * refreshes.
 */
#include "march/Energy.h"

#include "app/GameMain.h"

namespace vellgard {

void Energy::SetDataBySeed(const Hash& seed) {
  energy = std::max(0, seed.at("march_energy_data.energy").toInt());
  lastRecovery = seed.at("march_energy_data.last_uptime").toLong();
  MAX_Energy = seed.at("march_energy_config.base_limit").toInt();
  interval = seed.at("march_energy_config.interval").toInt();
}

std::int64_t Energy::getEnergyTimeRemaining() {
  if (energy >= MAX_Energy || interval <= 0) return 0;
  const std::int64_t now = GameMain::unixtime();
  if (lastRecovery <= now - interval) {
    ++energy;
    // Moves by one interval, not to now, so that the part already waited still counts.
    lastRecovery += interval;
  }
  // With 8 of 10 points, 300 seconds a point and 250 to the next, this gives 250 + 300 = 550.
  return secondsToNextPoint() + std::max<std::int64_t>(0, std::int64_t(MAX_Energy) - energy - 1) * interval;
}

std::int64_t Energy::secondsToNextPoint() const {
  const std::int64_t now = GameMain::unixtime();
  if (energy >= MAX_Energy || interval <= 0) return 0;
  return std::clamp(lastRecovery, now - interval, now) + interval - now;
}

}  // namespace vellgard
