// One march of the player.
#pragma once

#include "march/QueueItem.h"

namespace vellgard {

class MarchVO : public QueueItem {
 public:
  int marchId = 0;
  int marchType = 0;
  int marchStatus = 0;
  int rallyBossId = 0;
  int fromCityId = 0;
  std::int64_t marchUnixTime = 0, destinationUnixTime = 0, returnUnixTime = 0;
  int toXCoord = 0;
  int toYCoord = 0;
};

}  // namespace vellgard
