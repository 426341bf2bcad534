// What a knight's gear adds to each troop type, as the reports and the gear model count it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"
#include "gear/Knight.h"

namespace vellgard {

class GearReport : public engine::Tracked {
 public:
  /// One table for each of attack, life, troop, load, speed, attack debuff and life debuff, by troop type.
  using Tables = std::vector<std::vector<std::pair<int, float>>>;

  static GearReport& Instance() { return PerSession<GearReport>::get(); }

  void Init() { VG_UNBUILT(); }
  Tables Calculate(const Knight::Slots& /*arms*/, const std::string& /*knightName*/, bool /*isWarReport*/,
                   const Knight* /*knight*/, const MountBatReport* /*mount*/, bool /*isPvP*/, int /*knightId*/) {
    VG_UNBUILT();
    return {};
  }
};

}  // namespace vellgard
