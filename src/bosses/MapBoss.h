// What the world map knows of a boss that stands on a tile.
#pragma once

#include <cstdint>

namespace vellgard {

struct MapBoss {
  int bossId = 0;
  std::int64_t bossExp = 0;
};

}  // namespace vellgard
