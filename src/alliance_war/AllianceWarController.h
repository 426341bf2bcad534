// The war of the player's alliance.
#pragma once

#include "core/Singleton.h"

namespace vellgard {

class AllianceWarController : public SingletonCS<AllianceWarController> {
 public:
  bool IsAllyCityUnderAttack = false;
};

}  // namespace vellgard
