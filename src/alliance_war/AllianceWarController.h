// The war of the player's alliance.
#pragma once

#include "alliance_war/AlliWarDataClass.h"
#include "core/Singleton.h"
#include "core/Unbuilt.h"

namespace vellgard {

class AllianceWarController : public SingletonCS<AllianceWarController> {
 public:
  bool IsAllyCityUnderAttack = false;

  std::optional<AlliWarDataClass::SiegeData> SiegeData() const {
    VG_UNBUILT();
    return {};
  }
};

}  // namespace vellgard
