// One of the player's city slots.
#pragma once

#include "core/Engine.h"

namespace vellgard {

class City : public engine::Record {
 public:
  std::int64_t UnblockedTime = 0;
  bool isOpenedByServer = false;
};

}  // namespace vellgard
