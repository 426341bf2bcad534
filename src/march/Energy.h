// The player's march energy, which comes back one point at a time.
#pragma once

#include "core/HashObject.h"

namespace vellgard {

class Energy {
 public:
  void SetDataBySeed(const Hash& seed);
  /// Seconds until it is full. Adds a point whose time has come.
  std::int64_t getEnergyTimeRemaining();
  /// 0 when it is full.
  std::int64_t secondsToNextPoint() const;
  int GetCurEnergy() const { return energy; }

  int MAX_Energy = 0;

 private:
  int energy = 0;
  std::int64_t lastRecovery = 0;
  std::int64_t interval = 0;
};

}  // namespace vellgard
