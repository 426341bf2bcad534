// What a knight's mount adds to his attack, life and crits.
#pragma once

#include <optional>

#include "core/Unbuilt.h"
#include "mount/MountBatReport.h"

namespace vellgard {

class Knight;

/// The values of the mount's rows, as its tables give them; no row means no bonus.
struct MountBonus {
  float attack = 0, life = 0;
  int critDamage = 0, critOdds = 0;
  /// Of the advance row of the mount's star, when it has one.
  std::optional<float> advanceAttack, advanceLife;
  int advanceCritDamage = 0, advanceCritOdds = 0;
  /// The mount's own gear, summed over its pieces above level 0.
  float gearAttack = 0, gearLife = 0;
};

/// Of the mount that the knight rides, when he rides one that is fed and whose row the table has.
inline std::optional<MountBonus> mountBonusOf(const Knight& /*knight*/) {
  VG_UNBUILT();
  return std::nullopt;
}
/// Of the mount that a battle report gives, when its buff is active.
inline std::optional<MountBonus> mountBonusOf(const MountBatReport& /*report*/, const Knight& /*knight*/) {
  VG_UNBUILT();
  return std::nullopt;
}

}  // namespace vellgard
