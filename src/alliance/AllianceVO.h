// One alliance, as the player's knows it.
#pragma once

#include "app/Datas.h"
#include "core/Unbuilt.h"

namespace vellgard {

class AllianceVO {
 public:
  /// In words: friendly, hostile, pending or neutral.
  static std::string getAllianceDiplomacy(int /*cityId*/, int /*allianceId*/) {
    VG_UNBUILT();
    return Datas::getArString("Alliance.relationNeutral");
  }
};

}  // namespace vellgard
